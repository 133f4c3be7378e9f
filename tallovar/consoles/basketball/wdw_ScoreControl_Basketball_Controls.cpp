// The basketball console's controls in creation order: later controls lie
// above earlier ones, and every container comes before what it holds.
// Positions are window coordinates, also inside containers.
#include <vector>

#include "tallovar/base/Pictures.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/core/ControlTable.h"

namespace {

using fw::Kind;
using namespace control_table;

// Caption with 10 as its second argument, used for the stats editor and timeout buttons.
fw::Props Small(const char* caption) { return Caption(caption, 10); }
// Label properties plus left alignment, used for the two TO: labels and the Player label above the
// player list.
fw::Props LeftAligned(const char* text, double size) {
  return Label(text, size) + fw::Props{{"TextAlign", kLeftAligned}};
}

// The preview of the score strip with its clock, period and timeout tools,
// the score buttons, and the strip's place and visibility.
std::vector<fw::ControlSpec> Controls0() {
  // Besides the clock and scores, the preview rectangle carries the timeout counters to_home and
  // to_away, both starting at 5 to match TimeoutsPerTeam. BindOwnBoards binds BevelButton1 and
  // BevelButton2 beside them to refill the home and away counters. btn_edittime_Action shows or
  // hides btn_timeup and btn_timedown along with txt_time.
  const char* preview = "rect_Scoreboard1";
  // Twelve score buttons moving a score by one to three points either way, with no six-point row;
  // the arrow keys move a score by 2 in OnKeyDown. The entries are out of visual order, which
  // affects only their stacking.
  const char* scores = "gbx_scorecontrol";
  // btn_hidescoreboard's caption is state. btn_hidescoreboard_Action, btn_deadtime_Action,
  // btn_to_Action and ClearRoomForBar read or set it to decide what the strip does next.
  const char* strip = "gbx_movescoreboard";
  // Every parent named in this list is created earlier in the same list, so this list does not
  // depend on Controls1.
  return {
      {"rect_Scoreboard1",
       Kind::Rectangle,
       339,
       5,
       296,
       121,
       {{"FillColor", QColor(0xF0, 0xF0, 0xF0)}, {"BorderWidth", 1}, {"BorderColor", kBlack}}},
      {"txt_Home", Kind::Label, 512, 12, 103, 20, Tinted("HOME", 14, kHomeBlue), preview},
      {"txt_Away", Kind::Label, 353, 12, 103, 20, Tinted("AWAY", 14, kAwayRed), preview},
      {"txt_Quarter", Kind::Label, 450, 45, 45, 28, Centred("1ST", 20), preview},
      {"txt_time", Kind::Label, 481, 92, 120, 26, Centred("15:00", 30), preview},
      // A label passes clicks through, so the clock arrows sit on the rectangle
      // and hide with the clock label (ShowPreviewClock).
      {"btn_timeup", Kind::Arrow, 591, 95, 10, 10, Facing(kUp), preview},
      {"btn_timedown", Kind::Arrow, 591, 108, 10, 10, Facing(kDown), preview},
      {"Separator1", Kind::Separator, 345, 39, 278, 1, {}, preview},
      {"edit_seconds", Kind::EditField, 546, 93, 42, 28, TwoDigits(22) + kHiddenOff, preview},
      {"edit_minutes", Kind::EditField, 490, 92, 42, 28, TwoDigits(22) + kHiddenOff, preview},
      {"btn_edittime", Kind::BevelButton, 607, 98, 17, 18, Caption("X"), preview},
      {"txt_AwayScore", Kind::Label, 376, 41, 59, 27, Tinted("0", 30, kAwayRed), preview},
      {"txt_HomeScore", Kind::Label, 534, 41, 59, 27, Tinted("0", 30, kHomeBlue), preview},
      {"txt_distance", Kind::Label, 345, 100, 145, 20, Centred("", 10), preview},
      {"arw_qtrup1", Kind::Arrow, 498, 48, 10, 10, Facing(kUp), preview},
      {"arw_qtrdown1", Kind::Arrow, 498, 61, 10, 10, Facing(kDown), preview},
      {"StaticText3", Kind::Label, 547, 73, 17, 13, LeftAligned("TO:", 10), preview},
      {"to_home", Kind::Label, 568, 73, 10, 13, Centred("5", 10), preview},
      {"StaticText5", Kind::Label, 390, 73, 17, 13, LeftAligned("TO:", 10), preview},
      {"to_away", Kind::Label, 411, 73, 10, 13, Centred("5", 10), preview},
      {"PopupArrow1", Kind::Arrow, 579, 81, 10, 10, Facing(kDown), preview},
      {"PopupArrow2", Kind::Arrow, 579, 70, 10, 10, Facing(kUp), preview},
      {"PopupArrow3", Kind::Arrow, 423, 81, 10, 10, Facing(kDown), preview},
      {"PopupArrow4", Kind::Arrow, 423, 70, 10, 10, Facing(kUp), preview},
      {"BevelButton1", Kind::BevelButton, 534, 74, 10, 10, {}, preview},
      {"BevelButton2", Kind::BevelButton, 376, 74, 10, 10, {}, preview},

      {"gbx_scorecontrol", Kind::GroupBox, 287, 138, 227, 169, Group("Score Control")},
      {"btn_homep1", Kind::BevelButton, 403, 161, 103, 20, Caption("Home+1"), scores},
      {"btn_homep2", Kind::BevelButton, 403, 182, 103, 20, Caption("Home+2"), scores},
      {"btn_homep3", Kind::BevelButton, 403, 203, 103, 20, Caption("Home+3"), scores},
      {"btn_homem1", Kind::BevelButton, 403, 238, 103, 20, Caption("Home-1"), scores},
      {"btn_Awayp1", Kind::BevelButton, 293, 161, 103, 20, Caption("Away+1", 13), scores},
      {"btn_homem2", Kind::BevelButton, 403, 259, 103, 20, Caption("Home-2"), scores},
      {"btn_Awayp2", Kind::BevelButton, 293, 182, 103, 20, Caption("Away+2"), scores},
      {"btn_Awaym1", Kind::BevelButton, 293, 238, 103, 20, Caption("Away-1"), scores},
      {"btn_Awayp3", Kind::BevelButton, 293, 203, 103, 20, Caption("Away+3"), scores},
      {"btn_Awaym2", Kind::BevelButton, 293, 259, 103, 20, Caption("Away-2"), scores},
      {"btn_Awaym3", Kind::BevelButton, 293, 280, 103, 20, Caption("Away-3"), scores},
      {"btn_homem3", Kind::BevelButton, 403, 280, 103, 20, Caption("Home-3"), scores},

      {"gbx_movescoreboard", Kind::GroupBox, 131, 5, 113, 101, Group("Scoreboard Control")},
      {"arw_scoreboardup", Kind::Arrow, 150, 32, 10, 10, Facing(kUp), strip},
      {"arw_scoreboardright", Kind::Arrow, 163, 43, 10, 10, Facing(kRight), strip},
      {"arw_scoreboarddown", Kind::Arrow, 150, 56, 10, 10, Facing(kDown), strip},
      {"arw_scoreboardleft", Kind::Arrow, 138, 43, 10, 10, Facing(kLeft), strip},
      {"btn_top", Kind::BevelButton, 175, 38, 9, 10, {}, strip},
      {"btn_bottom", Kind::BevelButton, 175, 50, 9, 10, {}, strip},
      {"StaticText1", Kind::Label, 185, 34, 28, 15, Centred("Top", 10), strip},
      {"StaticText2", Kind::Label, 188, 47, 39, 16, Centred("Bottom", 10), strip},
      {"btn_resetscoreboardpos", Kind::BevelButton, 150, 43, 9, 10, {}, strip},
      {"btn_hidescoreboard", Kind::BevelButton, 136, 73, 104, 28, Caption("Hide Scoreboard", 12), strip},
  };
}

// The boards, the master clock, the period, the player statistics, the
// preview timer, the timeouts and the sponsor.
std::vector<fw::ControlSpec> Controls1() {
  // btn_to_Action does nothing unless btn_fadescore reads caption::FadeInScore and btn_deadtime
  // reads caption::DeadTimeOn. btn_deadtime_Action switches the dead-time caption between
  // DeadTimeOn and DeadTimeOff.
  const char* commercial = "gbx_commercialcontrol";
  // The master group mirrors the basic console's, with the basketball picture in Canvas1.
  // btn_RunClock is again the only push button.
  const char* master = "gbx_ClockControl";
  // popm_qtr starts with 1ST and gets 2ND to OT in Event_Open. Here the quarter group's arrows are
  // arw_qtrup and arw_qtrdown and the preview's carry the 1 suffix, the reverse of the basic
  // console's naming.
  const char* quarter = "GroupBox2";
  // edit_custom is created after txt_stats and covers the same spot, so while shown it lies over
  // the preview line; it starts hidden. cbx_statsplayer is third in the tab order, after the two
  // clock fields.
  const char* stats = "GroupBox4";
  // Game starts selected among the four lower-third options. The Custom option is named
  // rbtn_manual.
  const char* lowerThird = "group_lt";
  // The form group chooses between a lower third and the stats bar, with Lower Third selected at
  // start. The bar's own options wait in group_ddoptions, which starts hidden.
  const char* form = "GroupBox1";
  // rbtn_s1 to rbtn_s6 carry the captions of BarStatistic's enumerators in the same order, Points
  // to 3PT, and rbtn_custom starts selected.
  const char* bar = "group_ddoptions";
  // btn_to starts captioned TO On and is bound to btn_to_Action in BindOwnBoards. Home starts
  // selected among the three timeout radio buttons.
  const char* timeouts = "GroupBox8";
  // cbx_sponsor is last in the tab order and is filled by FillSponsors at open. In this console
  // SponsorMayAct returns true without any check.
  const char* sponsor = "GroupBox9";
  // Timer1 has no parent and zero size, so its place in the list does not matter. Every other
  // entry follows the rule that a container comes before its contents.
  return {
      {"gbx_commercialcontrol", Kind::GroupBox, 6, 5, 116, 93, Group("Commercial Control")},
      {"btn_fadescore", Kind::BevelButton, 9, 29, 110, 28, Caption("Fade In Score"), commercial},
      {"btn_deadtime", Kind::BevelButton, 9, 65, 110, 28, Caption("Dead-Time On"), commercial},

      {"gbx_ClockControl", Kind::GroupBox, 517, 138, 118, 220, Group("Master Control")},
      {"btn_RunClock", Kind::PushButton, 525, 159, 103, 22, Caption("Run Clock") + fw::Props{{"Default", true}},
       master},
      {"btn_resetscore", Kind::BevelButton, 531, 196, 93, 22, Caption("Reset Score"), master},
      {"btn_resetclock", Kind::BevelButton, 531, 222, 93, 22, Caption("Reset Clock"), master},
      {"btn_FullScreen", Kind::BevelButton, 525, 255, 103, 22, Caption("Exit Full Screen"), master},
      {"Canvas1", Kind::Canvas, 546, 287, 59, 62, {{"Backdrop", QVariant::fromValue(Pictures::basketball())}}, master},

      {"GroupBox2", Kind::GroupBox, 287, 315, 227, 43, Group("Quarter Control")},
      {"btn_Half", Kind::BevelButton, 385, 336, 40, 16, Caption("HALF"), quarter},
      {"btn_Final", Kind::BevelButton, 431, 336, 42, 16, Caption("FINAL"), quarter},
      {"popm_qtr", Kind::PopupMenu, 297, 336, 51, 20, Rows("1ST", 9), quarter},
      {"arw_qtrup", Kind::Arrow, 356, 334, 10, 10, Facing(kUp), quarter},
      {"arw_qtrdown", Kind::Arrow, 356, 345, 10, 10, Facing(kDown), quarter},

      {"GroupBox4", Kind::GroupBox, 6, 105, 279, 253, Group("Stat Control")},
      {"group_lt", Kind::GroupBox, 118, 190, 70, 100, Caption(""), stats},
      {"rbtn_bio", Kind::RadioButton, 123, 242, 42, 20, Radio("Bio", false, 10), lowerThird},
      {"rbtn_season", Kind::RadioButton, 123, 219, 61, 20, Radio("Season", false, 10), lowerThird},
      {"rbtn_game", Kind::RadioButton, 123, 196, 52, 20, Radio("Game", true, 10), lowerThird},
      {"rbtn_manual", Kind::RadioButton, 123, 265, 61, 20, Radio("Custom", false, 10), lowerThird},
      {"btn_stats", Kind::BevelButton, 109, 297, 80, 22, Caption("Show", 12), stats},
      {"txt_statplayer", Kind::Label, 91, 122, 80, 12, LeftAligned("Player", 10), stats},
      {"rbtn_statshome", Kind::RadioButton, 12, 124, 72, 20, Radio("Home", true, 9), stats},
      {"rbtn_statsaway", Kind::RadioButton, 12, 149, 72, 20, Radio("Away", false, 9), stats},
      {"txt_stats", Kind::Label, 70, 161, 205, 22, Centred("", 9) + fw::Props{{"Multiline", true}}, stats},
      {"btn_editstats", Kind::BevelButton, 9, 330, 98, 23, Small("Show Stats Editor"), stats},
      {"GroupBox1", Kind::GroupBox, 12, 190, 100, 49, Caption(""), stats},
      {"rbtn_lowerthird", Kind::RadioButton, 15, 191, 92, 20, Radio("Lower Third", true, 10), form},
      {"rbtn_dropdown", Kind::RadioButton, 15, 213, 92, 20, Radio("Stats Bar", false, 10), form},
      {"group_ddoptions", Kind::GroupBox, 194, 189, 87, 163, Caption("") + kHidden, stats},
      {"rbtn_s4", Kind::RadioButton, 197, 279, 52, 20, Radio("Assists", false, 10), bar},
      {"rbtn_s3", Kind::RadioButton, 197, 257, 39, 20, Radio("FT", false, 10), bar},
      {"rbtn_s6", Kind::RadioButton, 197, 323, 77, 20, Radio("3PTM-3PTA", false, 10), bar},
      {"rbtn_s5", Kind::RadioButton, 197, 301, 77, 20, Radio("Rebounds", false, 10), bar},
      {"rbtn_s1", Kind::RadioButton, 197, 211, 77, 21, Radio("Points", false, 10), bar},
      {"rbtn_s2", Kind::RadioButton, 197, 234, 52, 20, Radio("Fouls", false, 10), bar},
      {"rbtn_custom", Kind::RadioButton, 197, 190, 77, 21, Radio("Custom", true, 10), bar},
      {"edit_custom", Kind::EditField, 89, 160, 186, 22, Field() + kHidden, stats},
      {"cbx_statsplayer", Kind::ComboBox, 89, 136, 186, 20, Field(), stats},

      {"Timer1", Kind::Timer, 0, 0, 0, 0, {{"Period", 10}, {"Mode", 2}}},

      {"GroupBox8", Kind::GroupBox, 246, 5, 88, 101, Group("TO Control")},
      {"btn_to", Kind::BevelButton, 268, 82, 49, 18, Small("TO On"), timeouts},
      {"rbtn_tohome", Kind::RadioButton, 248, 21, 81, 17, Radio("Home", true, 10), timeouts},
      {"rbtn_toaway", Kind::RadioButton, 248, 41, 81, 17, Radio("Away", false, 10), timeouts},
      {"rbtn_toboth", Kind::RadioButton, 248, 60, 81, 17, Radio("Display T.O.", false, 10), timeouts},

      {"GroupBox9", Kind::GroupBox, 7, 362, 628, 69, Group("Sponsor Control")},
      {"btn_sponsor", Kind::BevelButton, 517, 392, 100, 22, Caption("Show"), sponsor},
      {"cbx_sponsor", Kind::ComboBox, 17, 392, 478, 20, Field(), sponsor},
  };
}

}  // namespace

// Adds the preview, score and strip controls; CreateControls calls it first.
void wdw_ScoreControl_Basketball::_CreateControls0() { AddControls(Controls0()); }
// Adds the remaining groups. Both lists must be added before SetTabOrder and the Bind calls in
// CreateControls, which look controls up by name.
void wdw_ScoreControl_Basketball::_CreateControls1() { AddControls(Controls1()); }
