// The general console's controls in creation order: later controls lie above
// earlier ones, and every container comes before what it holds. Positions are
// window coordinates, also inside containers.
#include <vector>

#include "tallovar/base/Pictures.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/core/ControlTable.h"

namespace {

using fw::Kind;
using namespace control_table;

// Builds a preview label that starts invisible: Label's properties with kHidden added. The header
// and statistic previews use it, and popm_graphictype_Change makes them visible only for the 3
// Stats and 4 Stats types.
fw::Props Hidden(const char* text, double size) { return Label(text, size) + kHidden; }
// Fixes the third argument at 9 for the two team radio buttons. The call is qualified because this
// overload hides control_table's Radio from unqualified lookup inside the anonymous namespace. An
// unqualified three-argument call would find only this two-argument one and fail to compile.
fw::Props Radio(const char* caption, bool on) { return control_table::Radio(caption, on, 9); }

// The preview of the score strip, the score buttons, the master and quarter
// controls, and the start of the lower-third group.
std::vector<fw::ControlSpec> Controls0() {
  // Each parent name below must equal the name of a container entry placed earlier in the list, so
  // renaming a group means changing both. The preview rectangle holds the clock label with its
  // minute and second fields, the team and score labels, and the period label with its arrows.
  const char* preview = "rect_Scoreboard1";
  // Sixteen score buttons in two columns, away at x 271 and home at x 384. The plus buttons run
  // from y 148 to 211 in steps of 21, and the minus buttons start at 234 after a slightly wider
  // gap.
  const char* scores = "gbx_scorecontrol";
  // The master group holds the run, reset and full-screen buttons and a canvas with the logo
  // picture. btn_RunClock is the only push button in this console and the only entry with the
  // Default property.
  const char* master = "gbx_ClockControl";
  // popm_qtr starts with the single row 1ST, and Event_Open adds 2ND, 3RD, 4TH and OT, so the
  // period list is complete only once the window has opened. Here the quarter group's arrows carry
  // the 1 suffix and the preview's do not, the reverse of the basketball console.
  const char* quarter = "GroupBox3";
  // group_stats sits inside GroupBox4 and starts invisible. Its first header field, edit_h1,
  // closes this list and the rest of its fields open Controls1, so the two lists must be added in
  // that order.
  const char* stats = "GroupBox4";
  // The order of this list is the creation and stacking order. Names such as popm_qtr,
  // popm_graphictype, btn_stats and the edit fields are read by name in Event_Open, Stats and the
  // lower-third bindings, so renaming one here means renaming its lookups.
  return {
      {"rect_Scoreboard1",
       Kind::Rectangle,
       482,
       3,
       180,
       107,
       {{"FillColor", QColor(0xF0, 0xF0, 0xF0)}, {"BorderWidth", 1}, {"BorderColor", kBlack}}},
      {"txt_time", Kind::Label, 507, 72, 120, 26, Centred("20:00", 30), preview},
      // A label passes clicks through, so the clock arrows sit on the rectangle.
      {"btn_timeup", Kind::Arrow, 617, 77, 10, 10, Facing(kUp), preview},
      {"btn_timedown", Kind::Arrow, 617, 90, 10, 10, Facing(kDown), preview},
      {"txt_Home", Kind::Label, 601, 12, 59, 20, Tinted("HOME", 0, kHomeBlue), preview},
      {"txt_Away", Kind::Label, 486, 12, 59, 20, Tinted("AWAY", 0, kAwayRed), preview},
      {"txt_HomeScore", Kind::Label, 601, 40, 59, 27, Tinted("0", 25, kHomeBlue), preview},
      {"txt_AwayScore", Kind::Label, 486, 40, 59, 27, Tinted("0", 25, kAwayRed), preview},
      {"txt_Quarter", Kind::Label, 543, 40, 47, 28, Centred("1ST", 20), preview},
      {"Separator1", Kind::Separator, 485, 38, 175, 3, {}, preview},
      {"edit_minutes", Kind::EditField, 520, 72, 42, 28, TwoDigits(22) + kHiddenOff, preview},
      {"edit_seconds", Kind::EditField, 572, 72, 42, 28, TwoDigits(22) + kHiddenOff, preview},
      {"btn_edittime", Kind::BevelButton, 634, 82, 15, 15, Caption("X"), preview},
      {"arw_qtrup", Kind::Arrow, 590, 43, 10, 10, Facing(kUp), preview},
      {"arw_qtrdown", Kind::Arrow, 590, 56, 10, 10, Facing(kDown), preview},

      {"gbx_scorecontrol", Kind::GroupBox, 260, 125, 237, 196, Group("Score Control")},
      {"btn_homep1", Kind::BevelButton, 384, 148, 103, 20, Caption("Home+1"), scores},
      {"btn_homep2", Kind::BevelButton, 384, 169, 103, 20, Caption("Home+2"), scores},
      {"btn_homep3", Kind::BevelButton, 384, 190, 103, 20, Caption("Home+3"), scores},
      {"btn_homep6", Kind::BevelButton, 384, 211, 103, 20, Caption("Home+6"), scores},
      {"btn_homem1", Kind::BevelButton, 384, 234, 103, 20, Caption("Home-1"), scores},
      {"btn_homem2", Kind::BevelButton, 384, 255, 103, 20, Caption("Home-2"), scores},
      {"btn_homem3", Kind::BevelButton, 384, 276, 103, 20, Caption("Home-3"), scores},
      {"btn_homem6", Kind::BevelButton, 384, 297, 103, 20, Caption("Home-6"), scores},
      {"btn_Awayp1", Kind::BevelButton, 271, 148, 103, 20, Caption("Away+1"), scores},
      {"btn_Awayp2", Kind::BevelButton, 271, 169, 103, 20, Caption("Away+2"), scores},
      {"btn_Awayp3", Kind::BevelButton, 271, 190, 103, 20, Caption("Away+3"), scores},
      {"btn_Awayp6", Kind::BevelButton, 271, 211, 103, 20, Caption("Away+6"), scores},
      {"btn_Awaym1", Kind::BevelButton, 271, 234, 103, 20, Caption("Away-1"), scores},
      {"btn_Awaym2", Kind::BevelButton, 271, 255, 103, 20, Caption("Away-2"), scores},
      {"btn_Awaym3", Kind::BevelButton, 271, 276, 103, 20, Caption("Away-3"), scores},
      {"btn_Awaym6", Kind::BevelButton, 271, 297, 103, 20, Caption("Away-6"), scores},

      {"gbx_ClockControl", Kind::GroupBox, 525, 125, 118, 241, Group("Master Control")},
      {"btn_RunClock", Kind::PushButton, 533, 150, 103, 22, Caption("Run Clock") + fw::Props{{"Default", true}},
       master},
      {"btn_resetscore", Kind::BevelButton, 536, 188, 93, 22, Caption("Reset Score"), master},
      {"btn_resetclock", Kind::BevelButton, 536, 214, 93, 22, Caption("Reset Clock"), master},
      {"btn_FullScreen", Kind::BevelButton, 533, 251, 103, 22, Caption("Exit Full Screen"), master},
      {"Canvas1", Kind::Canvas, 527, 286, 113, 76, {{"Backdrop", QVariant::fromValue(Pictures::logo())}}, master},

      // Never seen: both lie outside the window.
      {"cbx_home11", Kind::ComboBox, 971, -32, 77, 20, Field(0)},
      {"Timer1", Kind::Timer, 0, 0, 0, 0, {{"Period", 10}, {"Mode", 2}}},
      {"StaticText4", Kind::Label, 277, 779, 132, 18, Centred("Basic Scoreboard", 10)},

      {"GroupBox3", Kind::GroupBox, 266, 323, 227, 43, Group("Quarter Control")},
      {"btn_half", Kind::BevelButton, 364, 344, 40, 16, Caption("HALF"), quarter},
      {"popm_qtr", Kind::PopupMenu, 276, 344, 51, 20, Rows("1ST", 9), quarter},
      {"arw_qtrup1", Kind::Arrow, 331, 341, 10, 10, Facing(kUp), quarter},
      {"arw_qtrdown1", Kind::Arrow, 331, 352, 10, 10, Facing(kDown), quarter},
      {"btn_final", Kind::BevelButton, 410, 344, 42, 16, Caption("FINAL"), quarter},

      {"GroupBox4", Kind::GroupBox, 6, 8, 221, 364, Group("Stats Control")},
      {"group_stats", Kind::GroupBox, 10, 155, 212, 82, {{"TextSize", 0}, {"Visible", false}}, stats},
      {"edit_h1", Kind::EditField, 15, 172, 40, 17, Field(), "group_stats"},
  };
}

// The rest of the lower-third group, then the strip's place, the sponsor and
// the commercial controls.
std::vector<fw::ControlSpec> Controls1() {
  // GroupBox4 and group_stats are both created by Controls0, so this list works only when it is
  // added after that one.
  const char* stats = "GroupBox4";
  // The headers sit at y 172 and the statistics at y 209, in four columns at x of about 15, 66,
  // 119 and 177. Only the fourth column, edit_h4 and edit_stat4, is hidden for the 3 Stats type.
  const char* boxes = "group_stats";
  // The preview group mirrors the typed inputs through CopyToPreview. txt_prebot covers the place
  // of the first header preview and is created after the eight header and statistic previews, so
  // it lies above them. popm_graphictype_Change shows either it or them.
  const char* preview = "GroupBox5";
  // The strip group holds four direction arrows around btn_resetscoreboardpos at their centre, top
  // and bottom buttons with their labels, and the hide button whose caption Stats reads.
  const char* strip = "gbx_movescoreboard";
  // The sponsor combo box is filled by FillSponsors in Event_Open. btn_sponsor beside it starts
  // with the caption Show.
  const char* sponsor = "GroupBox6";
  // Stats decides whether to bring the strip page back by reading the captions of btn_fadescore,
  // btn_deadtime and btn_hidescoreboard. The captions set here are therefore state, not just
  // labels.
  const char* commercial = "GroupBox1";
  // The lower-third inputs edit_numpos, cbx_toprow, edit_bottom and the header and statistic
  // fields are created here. Their tab order comes from SetTabOrder by name in CreateControls, not
  // from their place in this list.
  return {
      {"edit_h2", Kind::EditField, 66, 172, 40, 17, Field(), boxes},
      {"edit_h3", Kind::EditField, 119, 172, 40, 17, Field(), boxes},
      {"StaticText7", Kind::Label, 15, 155, 51, 14, Label("Headers", 10), boxes},
      {"edit_h4", Kind::EditField, 177, 172, 40, 17, Field(), boxes},
      {"edit_stat1", Kind::EditField, 15, 209, 40, 17, Field(), boxes},
      {"StaticText8", Kind::Label, 15, 192, 53, 14, Label("Stat Boxes", 10), boxes},
      {"edit_stat2", Kind::EditField, 65, 209, 40, 17, Field(), boxes},
      {"edit_stat3", Kind::EditField, 119, 209, 40, 17, Field(), boxes},
      {"edit_stat4", Kind::EditField, 177, 209, 40, 17, Field(), boxes},
      {"edit_numpos", Kind::EditField, 12, 84, 32, 22, TwoDigits(10), stats},
      {"btn_stats", Kind::BevelButton, 62, 341, 109, 25, Caption("Show", 10), stats},
      {"StaticText5", Kind::Label, 14, 26, 78, 20, Label("Graphic Type", 10), stats},
      {"cbx_toprow", Kind::ComboBox, 62, 84, 156, 20, Field(), stats},
      {"edit_bottom", Kind::EditField, 11, 130, 207, 17, Field(), stats},
      {"txt_bottomrow", Kind::Label, 12, 114, 100, 14, Label("Bottom Row", 10), stats},
      {"txt_numpos", Kind::Label, 9, 68, 49, 20, Label("Num/Pos.", 10), stats},
      {"txt_player", Kind::Label, 64, 71, 100, 14, Label("Player", 10), stats},
      {"popm_graphictype", Kind::PopupMenu, 12, 46, 126, 20, Rows("Blank", 10), stats},
      {"GroupBox5", Kind::GroupBox, 11, 244, 211, 85, Group("Preview"), stats},
      {"txt_prename", Kind::Label, 50, 267, 161, 20, Label("Top Text", 10), preview},
      {"txt_prepos", Kind::Label, 21, 267, 17, 20, Label("#", 10), preview},
      {"txt_preh1", Kind::Label, 21, 283, 40, 20, Hidden("H1", 9), preview},
      {"txt_preh2", Kind::Label, 68, 283, 40, 20, Hidden("H2", 9), preview},
      {"txt_preh3", Kind::Label, 114, 282, 40, 20, Hidden("H3", 9), preview},
      {"txt_preh4", Kind::Label, 160, 282, 40, 20, Hidden("H4", 9), preview},
      {"txt_pres1", Kind::Label, 21, 302, 40, 20, Hidden("S1", 10), preview},
      {"txt_pres2", Kind::Label, 68, 301, 40, 20, Hidden("S2", 10), preview},
      {"txt_pres3", Kind::Label, 114, 301, 40, 20, Hidden("S3", 10), preview},
      {"txt_pres4", Kind::Label, 161, 302, 40, 20, Hidden("S4", 10), preview},
      {"txt_prebot", Kind::Label, 21, 283, 182, 38, Centred("Bottom Text", 9) + fw::Props{{"Multiline", true}},
       preview},
      {"rbtn_statshome", Kind::RadioButton, 148, 28, 72, 20, Radio("Home", true), stats},
      {"rbtn_statsaway", Kind::RadioButton, 148, 53, 72, 20, Radio("Away", false), stats},

      {"gbx_movescoreboard", Kind::GroupBox, 356, 9, 113, 101, Group("Scoreboard Control")},
      {"arw_scoreboardup", Kind::Arrow, 375, 36, 10, 10, Facing(kUp), strip},
      {"arw_scoreboardright", Kind::Arrow, 388, 47, 10, 10, Facing(kRight), strip},
      {"arw_scoreboarddown", Kind::Arrow, 375, 60, 10, 10, Facing(kDown), strip},
      {"arw_scoreboardleft", Kind::Arrow, 363, 47, 10, 10, Facing(kLeft), strip},
      {"btn_top", Kind::BevelButton, 400, 42, 9, 10, {}, strip},
      {"btn_bottom", Kind::BevelButton, 400, 54, 9, 10, {}, strip},
      {"StaticText1", Kind::Label, 410, 38, 28, 15, Centred("Top", 10), strip},
      {"StaticText2", Kind::Label, 413, 51, 39, 16, Centred("Bottom", 10), strip},
      {"btn_resetscoreboardpos", Kind::BevelButton, 375, 47, 9, 10, {}, strip},
      {"btn_hidescoreboard", Kind::BevelButton, 361, 77, 104, 28, Caption("Hide Scoreboard", 12), strip},

      {"GroupBox6", Kind::GroupBox, 9, 375, 586, 52, Group("Sponsor Control")},
      {"btn_sponsor", Kind::BevelButton, 475, 398, 100, 22, Caption("Show"), sponsor},
      {"cbx_sponsor", Kind::ComboBox, 22, 398, 443, 20, Field(), sponsor},

      {"GroupBox1", Kind::GroupBox, 231, 9, 116, 101, Group("Commercial Control")},
      {"btn_fadescore", Kind::BevelButton, 236, 28, 104, 28, Caption("Fade In Score"), commercial},
      {"btn_deadtime", Kind::BevelButton, 237, 63, 104, 28, Caption("Dead-Time On"), commercial},
  };
}

}  // namespace

// CreateControls runs this before _CreateControls1. That order matters because Controls1 places
// children into GroupBox4 and group_stats, which this list creates.
void wdw_ScoreControl::_CreateControls0() { AddControls(Controls0()); }
// Adds the second list. After it, SetTabOrder and the bindings that follow in CreateControls can
// find every control they name.
void wdw_ScoreControl::_CreateControls1() { AddControls(Controls1()); }
