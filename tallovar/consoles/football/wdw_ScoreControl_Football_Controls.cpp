// The football console's controls in creation order: later controls lie above
// earlier ones, and every container comes before what it holds. Positions are
// window coordinates, also inside containers.
#include <vector>

#include "tallovar/base/Pictures.h"
#include "tallovar/consoles/core/ControlTable.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"

namespace {

using fw::Kind;
using namespace control_table;

// This grey fills the strip preview rectangle and, through Oval, the away possession marker. At
// creation that marker matches the background, and only the home marker is coloured.
const QColor kPreviewGrey(0xF0, 0xF0, 0xF0);
// The fill of homepossession at creation. awaypossession starts in kPreviewGrey instead, so the
// table marks the home side as having the ball until a possession handler changes the fills.
const QColor kPossession(0x78, 0x41, 0x0F);

// Every radio choice in these tables goes through this wrapper, which passes 10 as
// control_table::Radio's third argument. Only rbtn_statshome and rbtn_statsaway call
// control_table::Radio directly, with 9.
fw::Props Radio(const char* caption, bool on) { return control_table::Radio(caption, on, 10); }
// A possession marker: the given fill inside a black border one unit wide. Controls0 uses it for
// both markers, and only the fill differs between them.
fw::Props Oval(const QColor& fill) { return {{"FillColor", fill}, {"BorderWidth", 1}, {"BorderColor", kBlack}}; }
// A group box with an empty caption and 0 as Group's second argument. It frames group_lt,
// GroupBox11 and group_ddoptions. group_ddoptions adds kHidden, so the bar options stay out of
// sight until rbtn_dropdown_Action shows them.
fw::Props Untitled() { return Group("", 0); }

// The flag and ball-on groups, the preview of the score strip with the
// possession and timeout counters, and the first score buttons.
std::vector<fw::ControlSpec> Controls0() {
  // These locals are parent ids for the rows below. Each must name a container row that comes
  // earlier, because a container has to exist before anything placed in it.
  const char* flag = "GroupBox6";
  // Holds the yard line field, its two arrows, btn_Refreshyardline and the Own and Opp. choices.
  // MoveBall writes cbx_yardline and sets one of these two choices to match the spot.
  const char* ballOn = "GroupBox5";
  // The preview's container is the grey rectangle, not a group box. Every row of the strip
  // preview, from scores and clock to timeout counters and possession markers, names it as parent.
  const char* preview = "rect_Scoreboard1";
  // Score Control holds the away column at x 570 and the home column at x 682. Its last five home
  // buttons follow in Controls1, which therefore has to be added after this list.
  const char* scores = "gbx_scorecontrol";
  // Each row gives id, kind, two window coordinates and a size, properties, and the parent id when
  // there is one. Rows need not follow screen order: btn_Awayp6 at y 221 comes before btn_Awayp3
  // at y 200, which only decides which control lies above which.
  return {
      {"GroupBox6", Kind::GroupBox, 454, 234, 91, 73, Group("Flag Control")},
      {"btn_flag", Kind::BevelButton, 460, 253, 79, 23, Caption("Flag On", 10), flag},
      {"btn_challenge", Kind::BevelButton, 460, 278, 79, 23, Caption("Chal. On", 10), flag},

      {"GroupBox5", Kind::GroupBox, 310, 234, 137, 73, Group("Ball on")},
      {"rbtn_ownyardline", Kind::RadioButton, 393, 256, 41, 20, Radio("Own", true), ballOn},
      {"rbtn_oppyardline", Kind::RadioButton, 393, 276, 46, 20, Radio("Opp.", false), ballOn},
      {"btn_Refreshyardline", Kind::BevelButton, 319, 278, 68, 22, Caption("Show", 10), ballOn},
      {"arw_yardlinedown", Kind::Arrow, 377, 266, 10, 10, Facing(kDown), ballOn},
      {"arw_yardlineup", Kind::Arrow, 377, 252, 10, 10, Facing(kUp), ballOn},
      {"cbx_yardline", Kind::ComboBox, 319, 253, 51, 20, Field(11), ballOn},

      {"rect_Scoreboard1",
       Kind::Rectangle,
       632,
       8,
       296,
       121,
       {{"FillColor", kPreviewGrey}, {"BorderWidth", 1}, {"BorderColor", kBlack}}},
      {"txt_Home", Kind::Label, 797, 15, 103, 20, Tinted("HOME", 14, kHomeBlue), preview},
      {"txt_Away", Kind::Label, 649, 15, 103, 20, Tinted("AWAY", 14, kAwayRed), preview},
      {"txt_Quarter", Kind::Label, 743, 48, 45, 28, Centred("1ST", 20), preview},
      {"txt_time", Kind::Label, 774, 95, 120, 26, Centred("15:00", 30), preview},
      // A label passes clicks through, so the clock arrows sit on the rectangle.
      {"btn_timeup", Kind::Arrow, 884, 98, 10, 10, Facing(kUp), preview},
      {"btn_timedown", Kind::Arrow, 884, 111, 10, 10, Facing(kDown), preview},
      {"Separator1", Kind::Separator, 638, 42, 278, 1, {}, preview},
      {"edit_minutes", Kind::EditField, 783, 95, 42, 28, TwoDigits(22) + kHiddenOff, preview},
      {"edit_seconds", Kind::EditField, 839, 96, 42, 28, TwoDigits(22) + kHiddenOff, preview},
      {"btn_edittime", Kind::BevelButton, 900, 101, 17, 18, Caption("X"), preview},
      {"txt_AwayScore", Kind::Label, 671, 44, 59, 27, Tinted("0", 30, kAwayRed), preview},
      {"txt_HomeScore", Kind::Label, 820, 44, 59, 27, Tinted("0", 30, kHomeBlue), preview},
      {"txt_distance", Kind::Label, 638, 103, 145, 20, Centred("", 0), preview},
      {"homepossession", Kind::Oval, 653, 53, 21, 11, Oval(kPossession), preview},
      {"awaypossession", Kind::Oval, 879, 52, 21, 11, Oval(kPreviewGrey), preview},
      {"arw_qtrup1", Kind::Arrow, 791, 51, 10, 10, Facing(kUp), preview},
      {"arw_qtrdown1", Kind::Arrow, 791, 64, 10, 10, Facing(kDown), preview},
      {"StaticText3", Kind::Label, 684, 76, 17, 13, Label("TO:", 10), preview},
      {"to_home", Kind::Label, 855, 76, 10, 13, Centred("3", 10), preview},
      {"StaticText5", Kind::Label, 834, 76, 17, 13, Label("TO:", 10), preview},
      {"PopupArrow1", Kind::Arrow, 716, 84, 10, 10, Facing(kDown), preview},
      {"PopupArrow2", Kind::Arrow, 716, 73, 10, 10, Facing(kUp), preview},
      {"PopupArrow3", Kind::Arrow, 867, 84, 10, 10, Facing(kDown), preview},
      {"PopupArrow4", Kind::Arrow, 867, 73, 10, 10, Facing(kUp), preview},
      {"BevelButton1", Kind::BevelButton, 671, 77, 10, 10, {}, preview},
      {"BevelButton2", Kind::BevelButton, 820, 77, 10, 10, {}, preview},
      {"to_away", Kind::Label, 705, 76, 10, 13, Centred("3", 10), preview},

      {"gbx_scorecontrol", Kind::GroupBox, 564, 137, 227, 196, Group("Score Control")},
      {"btn_Awayp1", Kind::BevelButton, 570, 158, 103, 20, Caption("Away+1", 13), scores},
      {"btn_Awayp2", Kind::BevelButton, 570, 179, 103, 20, Caption("Away+2"), scores},
      {"btn_Awayp6", Kind::BevelButton, 570, 221, 103, 20, Caption("Away+6"), scores},
      {"btn_Awaym1", Kind::BevelButton, 570, 243, 103, 20, Caption("Away-1"), scores},
      {"btn_Awayp3", Kind::BevelButton, 570, 200, 103, 20, Caption("Away+3"), scores},
      {"btn_Awaym2", Kind::BevelButton, 570, 264, 103, 20, Caption("Away-2"), scores},
      {"btn_Awaym3", Kind::BevelButton, 570, 283, 103, 20, Caption("Away-3"), scores},
      {"btn_Awaym6", Kind::BevelButton, 570, 304, 103, 20, Caption("Away-6"), scores},
      {"btn_homep1", Kind::BevelButton, 682, 158, 103, 20, Caption("Home+1"), scores},
      {"btn_homep2", Kind::BevelButton, 682, 179, 103, 20, Caption("Home+2"), scores},
      {"btn_homep3", Kind::BevelButton, 682, 200, 103, 20, Caption("Home+3"), scores},
  };
}

// The last score buttons, the strip's place, the boards, the master,
// quarter, play and timeouts controls, the preview timer and the sponsor group.
std::vector<fw::ControlSpec> Controls1() {
  // Names gbx_scorecontrol, made in Controls0. If this list were added first, the home buttons
  // below would have no container.
  const char* scores = "gbx_scorecontrol";
  // Holds the four strip arrows, with the reset button between them, and the Top and Bottom
  // buttons with their labels. It also holds btn_hidescoreboard, whose caption BarStats reads
  // before bringing the strip back.
  const char* strip = "gbx_movescoreboard";
  // Holds two buttons: btn_fadescore and btn_deadtime.
  const char* commercial = "gbx_commercialcontrol";
  // Master Control holds the clock and score resets, full screen, btn_turnover and Canvas1, whose
  // backdrop is Pictures::football(). btn_RunClock is the only PushButton in the three tables and
  // the only row with Default set.
  const char* master = "gbx_ClockControl";
  // Quarter Control: popm_qtr starts with the single row 1ST, and Event_Open appends 2ND, 3RD and
  // 4TH, so it lists four quarters. HALF and FINAL sit beside it.
  const char* quarter = "GroupBox2";
  // Play Control: popm_down holds only 1ST here and gets 2ND to 4TH in Event_Open. Pressing
  // NextDown on 4TH therefore returns it to 1ST and sets the distance to 10. cbx_distance is
  // filled in Event_Open too.
  const char* play = "GroupBox4";
  // TO Control starts with rbtn_tohome on, offers rbtn_toaway and rbtn_toboth beside it, and has
  // btn_to beneath them.
  const char* timeouts = "GroupBox8";
  // Timer1 has no parent and no size. GroupBox9 closes the list with nothing in it yet, because
  // its sponsor button and field are the first rows of Controls2.
  return {
      {"btn_homep6", Kind::BevelButton, 682, 220, 103, 20, Caption("Home+6"), scores},
      {"btn_homem1", Kind::BevelButton, 682, 243, 103, 20, Caption("Home-1"), scores},
      {"btn_homem2", Kind::BevelButton, 682, 264, 103, 20, Caption("Home-2"), scores},
      {"btn_homem3", Kind::BevelButton, 682, 285, 103, 20, Caption("Home-3"), scores},
      {"btn_homem6", Kind::BevelButton, 682, 306, 103, 20, Caption("Home-6"), scores},

      {"gbx_movescoreboard", Kind::GroupBox, 417, 9, 113, 101, Group("Scoreboard Control")},
      {"arw_scoreboardup", Kind::Arrow, 436, 36, 10, 10, Facing(kUp), strip},
      {"arw_scoreboardright", Kind::Arrow, 449, 47, 10, 10, Facing(kRight), strip},
      {"arw_scoreboarddown", Kind::Arrow, 436, 60, 10, 10, Facing(kDown), strip},
      {"arw_scoreboardleft", Kind::Arrow, 424, 47, 10, 10, Facing(kLeft), strip},
      {"btn_top", Kind::BevelButton, 461, 42, 9, 10, {}, strip},
      {"btn_bottom", Kind::BevelButton, 461, 54, 9, 10, {}, strip},
      {"StaticText1", Kind::Label, 471, 38, 28, 15, Centred("Top", 10), strip},
      {"StaticText2", Kind::Label, 474, 51, 39, 16, Centred("Bottom", 10), strip},
      {"btn_resetscoreboardpos", Kind::BevelButton, 436, 47, 9, 10, {}, strip},
      {"btn_hidescoreboard", Kind::BevelButton, 422, 77, 104, 28, Caption("Hide Scoreboard", 12), strip},

      {"gbx_commercialcontrol", Kind::GroupBox, 294, 9, 116, 101, Group("Commercial Control")},
      {"btn_fadescore", Kind::BevelButton, 297, 33, 110, 28, Caption("Fade In Score"), commercial},
      {"btn_deadtime", Kind::BevelButton, 297, 69, 110, 28, Caption("Dead-Time On"), commercial},

      {"gbx_ClockControl", Kind::GroupBox, 810, 137, 118, 287, Group("Master Control")},
      {"btn_RunClock", Kind::PushButton, 818, 156, 103, 22, Caption("Run Clock") + fw::Props{{"Default", true}},
       master},
      {"btn_resetscore", Kind::BevelButton, 824, 187, 93, 22, Caption("Reset Score"), master},
      {"btn_resetclock", Kind::BevelButton, 824, 213, 93, 22, Caption("Reset Clock"), master},
      {"btn_FullScreen", Kind::BevelButton, 818, 293, 103, 22, Caption("Exit Full Screen"), master},
      {"btn_turnover", Kind::BevelButton, 831, 253, 79, 23, Caption("Turnover"), master},
      {"Canvas1", Kind::Canvas, 842, 354, 59, 62, {{"Backdrop", QVariant::fromValue(Pictures::football())}}, master},

      {"GroupBox2", Kind::GroupBox, 564, 332, 227, 43, Group("Quarter Control")},
      {"btn_Half", Kind::BevelButton, 662, 353, 40, 16, Caption("HALF"), quarter},
      {"btn_Final", Kind::BevelButton, 708, 353, 42, 16, Caption("FINAL"), quarter},
      {"popm_qtr", Kind::PopupMenu, 574, 353, 51, 20, Rows("1ST", 9), quarter},
      {"arw_qtrup", Kind::Arrow, 633, 351, 10, 10, Facing(kUp), quarter},
      {"arw_qtrdown", Kind::Arrow, 633, 362, 10, 10, Facing(kDown), quarter},

      {"GroupBox4", Kind::GroupBox, 312, 136, 233, 93, Group("Play Control")},
      {"Down", Kind::Label, 355, 154, 45, 20, Centred("Down", 10), play},
      {"popm_down", Kind::PopupMenu, 354, 174, 63, 20, Rows("1ST", 11), play},
      {"arw_downdown", Kind::Arrow, 421, 186, 10, 10, Facing(kDown), play},
      {"Down1", Kind::Label, 430, 154, 71, 20, Centred("Distance to Go", 10), play},
      {"arw_distdown", Kind::Arrow, 494, 187, 14, 10, Facing(kDown), play},
      {"arw_distup", Kind::Arrow, 494, 173, 10, 10, Facing(kUp), play},
      {"btn_downrefresh", Kind::BevelButton, 418, 202, 91, 22, Caption("Show", 10), play},
      {"btn_firstdown", Kind::BevelButton, 357, 202, 51, 22, Caption("1 && 10", 10), play},
      {"cbx_distance", Kind::ComboBox, 438, 174, 51, 20, Field(11), play},
      {"arw_downup", Kind::Arrow, 421, 172, 10, 10, Facing(kUp), play},

      {"Timer1", Kind::Timer, 0, 0, 0, 0, {{"Period", 10}, {"Mode", 2}}},

      {"GroupBox8", Kind::GroupBox, 537, 9, 91, 101, Group("TO Control")},
      {"btn_to", Kind::BevelButton, 557, 88, 49, 18, Caption("TO On", 10), timeouts},
      {"rbtn_tohome", Kind::RadioButton, 543, 27, 77, 17, Radio("Home", true), timeouts},
      {"rbtn_toaway", Kind::RadioButton, 543, 46, 77, 17, Radio("Away", false), timeouts},
      {"rbtn_toboth", Kind::RadioButton, 543, 66, 77, 17, Radio("Display T.O.", false), timeouts},

      {"GroupBox9", Kind::GroupBox, 294, 369, 510, 55, Group("Sponsor Control")},
  };
}

// The sponsor's controls, the statistics group and the drop-down group.
std::vector<fw::ControlSpec> Controls2() {
  // Names GroupBox9, the last row of Controls1, so this list has to be added after that one.
  const char* sponsor = "GroupBox9";
  // Stat Control takes the left side of the window, 282 by 416. It holds the team choices, the
  // position list, the player field, the line preview txt_stats, btn_stats and the three inner
  // groups.
  const char* stats = "GroupBox10";
  // group_lt holds Game, Season, Bio and Custom; the Custom choice is rbtn_manual. Game starts on,
  // and rbtn_statshome_Action turns it back on while rbtn_lowerthird_Action reruns it.
  const char* lowerThird = "group_lt";
  // GroupBox11 holds the two forms, Lower Third (on at creation) and Stats Bar. Stats runs
  // LowerThirdStats or BarStats depending on whether rbtn_lowerthird is on.
  const char* form = "GroupBox11";
  // group_ddoptions is created hidden. Its rbtn_s1 to rbtn_s6 are the bar options that
  // BindStatistics wires to BarOption(1) to BarOption(6) through kBarOptions. rbtn_custom starts
  // on, and popm_position_Change recaptions rbtn_s1 as FGM-FGA for a kicker.
  const char* bar = "group_ddoptions";
  // txt_stats and the hidden edit_custom occupy the same place, and edit_custom, made later, lies
  // above it. LowerThirdLineChosen hides edit_custom so that the line shows.
  return {
      {"btn_sponsor", Kind::BevelButton, 697, 394, 100, 22, Caption("Show"), sponsor},
      {"cbx_sponsor", Kind::ComboBox, 310, 393, 375, 20, Field(10), sponsor},

      {"GroupBox10", Kind::GroupBox, 10, 8, 282, 416, Group("Stat Control")},
      {"group_lt", Kind::GroupBox, 125, 153, 70, 100, Untitled(), stats},
      {"rbtn_bio", Kind::RadioButton, 130, 205, 42, 20, Radio("Bio", false), lowerThird},
      {"rbtn_season", Kind::RadioButton, 130, 182, 61, 20, Radio("Season", false), lowerThird},
      {"rbtn_game", Kind::RadioButton, 130, 159, 52, 20, Radio("Game", true), lowerThird},
      {"rbtn_manual", Kind::RadioButton, 130, 228, 61, 20, Radio("Custom", false), lowerThird},
      {"btn_stats", Kind::BevelButton, 76, 323, 148, 22, Caption("Show", 12), stats},
      {"txt_statplayer", Kind::Label, 21, 86, 102, 16, Label("Player", 10), stats},
      {"rbtn_statshome", Kind::RadioButton, 98, 28, 72, 20, control_table::Radio("Home", true, 9), stats},
      {"rbtn_statsaway", Kind::RadioButton, 16, 28, 72, 20, control_table::Radio("Away", false, 9), stats},
      {"txt_stats", Kind::Label, 21, 125, 260, 22, Centred("", 9) + fw::Props{{"Multiline", true}}, stats},
      {"btn_editstats", Kind::BevelButton, 16, 393, 98, 23, Caption("Show Stats Editor", 10), stats},
      {"GroupBox11", Kind::GroupBox, 19, 153, 100, 49, Untitled(), stats},
      {"rbtn_lowerthird", Kind::RadioButton, 22, 154, 92, 20, Radio("Lower Third", true), form},
      {"rbtn_dropdown", Kind::RadioButton, 22, 176, 92, 20, Radio("Stats Bar", false), form},
      {"group_ddoptions", Kind::GroupBox, 201, 152, 87, 163, Untitled() + kHidden, stats},
      {"rbtn_s4", Kind::RadioButton, 204, 242, 76, 20, Radio("Fumbles", false), bar},
      {"rbtn_s3", Kind::RadioButton, 204, 220, 52, 20, Radio("TD", false), bar},
      {"rbtn_s6", Kind::RadioButton, 204, 286, 77, 20, Radio("Sacks", false), bar},
      {"rbtn_s5", Kind::RadioButton, 204, 264, 77, 20, Radio("INT", false), bar},
      {"rbtn_s1", Kind::RadioButton, 204, 174, 77, 21, Radio("Comp/YDS", false), bar},
      {"rbtn_s2", Kind::RadioButton, 204, 197, 52, 20, Radio("Yards", false), bar},
      {"rbtn_custom", Kind::RadioButton, 204, 153, 77, 21, Radio("Custom", true), bar},
      {"cbx_statsplayer", Kind::ComboBox, 21, 101, 259, 20, Field(10), stats},
      {"txt_statplayer1", Kind::Label, 19, 51, 102, 16, Label("Position", 10), stats},
      {"popm_position", Kind::PopupMenu, 18, 69, 70, 20, Field(10), stats},
      {"edit_custom", Kind::EditField, 21, 125, 259, 22, Field(10) + kHidden, stats},

      {"GroupBox1", Kind::GroupBox, 311, 308, 234, 53, Group("Drop-Down Control")},
      {"btn_ShowPlay", Kind::BevelButton, 357, 332, 152, 22, Caption("Show"), "GroupBox1"},
  };
}

}  // namespace

// CreateControls calls these three in this order, before the Bind steps. Controls1 and Controls2
// name containers made by the list before them, and BindStatistics sets the Action of rbtn_s1 to
// rbtn_s6 directly.
void wdw_ScoreControl_Football::_CreateControls0() { AddControls(Controls0()); }
// Adds its rows into gbx_scorecontrol from Controls0, and adds GroupBox9 for Controls2.
void wdw_ScoreControl_Football::_CreateControls1() { AddControls(Controls1()); }
// Adds the statistics and drop-down groups last, so their controls lie above all earlier ones.
void wdw_ScoreControl_Football::_CreateControls2() { AddControls(Controls2()); }
