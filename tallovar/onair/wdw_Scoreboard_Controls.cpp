// The on-air window's controls as they are built: creation order is stacking
// order, so the score strip comes last on its page and lies above the bar,
// the yardage box and the lower third.
#include <vector>

#include "framework/controls/Controls.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

using fw::Kind;

// Colours used in the control specs below.
const QColor kWhite(0xFF, 0xFF, 0xFF);
// Used for the lower third's name and headings.
const QColor kNearWhite(0xFB, 0xFB, 0xFB);
const QColor kBlack(0x00, 0x00, 0x00);
// Same green as the window's back colour, so commercial texts in it do not show until a fade
// recolours them.
const QColor kKeyGreen(0x00, 0xFF, 0x00);

// TextAlign values as Text and alignLeft use them.
constexpr int kCentre = 2, kLeft = 1;
// Panel indices of pg_scoreboard; its Value of kStrip shows the strip page first.
constexpr int kStrip = 0, kDeadTime = 1, kCommercial = 2;

// Small property lists meant to be appended to others with operator+.
const fw::Props kBold = {{"Bold", true}};
const fw::Props kHidden = {{"Visible", false}};

// Takes the left list by value and appends the right one. Text(...) + kBold + kHidden therefore
// holds seven entries, the added ones last.
fw::Props operator+(fw::Props props, const fw::Props& more) {
  props.insert(props.end(), more.begin(), more.end());
  return props;
}

// An on-air text: the on-air face at a pixel size, centred.
fw::Props Text(const char* text, double size, const QColor& colour) {
  // The size is stored as given; on-air routines later refit it with ResizeText.
  return {
      {"TextFont", "Bank Gothic"}, {"Text", text}, {"TextSize", size}, {"TextColor", colour}, {"TextAlign", kCentre}};
}

// A canvas's backdrop comes first, before its other properties.
fw::Props Art(const fw::PicturePtr& backdrop) { return {{"Backdrop", QVariant::fromValue(backdrop)}}; }

// Each timer gets Mode 0 and its own period. CommercialTimer is 40 ms, SecondsTimer 100 ms, and
// the swipe, bar and dropdown timers 1 ms.
fw::Props Period(int milliseconds) { return {{"Period", milliseconds}, {"Mode", 0}}; }

// Each spec gives name, kind, left, top, width, height and properties, then optionally a parent
// and a page index. Creation follows list order.
std::vector<fw::ControlSpec> Controls0() {
  using namespace Pictures;
  // Positions are window pixels, not relative to the parent. txt_quartercom at 448 is the
  // commercial canvas's Left 62 plus the period offset 386. txt_h1 at 162 is the lowerthird
  // canvas's Left 82 plus the first column's 80.
  return {
      {"pg_scoreboard", Kind::PagePanel, 0, 0, 800, 600, {{"PanelCount", 3}, {"Value", kStrip}}},

      // Full-screen board, shown during dead time.
      {"cvs_FS", Kind::Canvas, 0, 0, 800, 600, Art(FS()), "pg_scoreboard", kDeadTime},
      {"cvs_fs_homecolor", Kind::Canvas, 91, 278, 518, 72, Art(mask_FS_team()), "cvs_FS"},
      {"cvs_fs_awaycolor", Kind::Canvas, 91, 199, 518, 72, Art(mask_FS_team()), "cvs_FS"},
      {"txt_timeFS", Kind::Label, 386, 410, 165, 60, Text("0:00", 45, kWhite) + kBold, "cvs_FS"},
      {"txt_HomeScoreFS", Kind::Label, 587, 279, 103, 69, Text("0", 47, kBlack) + kBold, "cvs_FS"},
      {"txt_homeFS", Kind::Label, 97, 280, 440, 68, Text("HOME", 50, kWhite) + kBold, "cvs_FS"},
      {"txt_awayscoreFS", Kind::Label, 587, 200, 103, 69, Text("0", 45, kBlack) + kBold, "cvs_FS"},
      {"txt_awayFS", Kind::Label, 97, 201, 440, 68, Text("AWAY", 50, kWhite) + kBold, "cvs_FS"},
      {"txt_quarterFS", Kind::Label, 595, 410, 95, 60, Text("1ST", 42, kBlack) + kBold, "cvs_FS"},
      {"txt_locationFS", Kind::Label, 98, 356, 591, 42, Text("Venue Location", 30, kWhite) + kBold, "cvs_FS"},
      {"txt_networkFS", Kind::Label, 97, 157, 591, 42, Text("Network", 30, kWhite) + kBold, "cvs_FS"},

      {"CommercialTimer", Kind::Timer, 0, 0, 0, 0, Period(40)},
      {"timer_swipe", Kind::Timer, 0, 0, 0, 0, Period(1)},

      // Yardage box and information bar, at rest behind the strip.
      {"cvs_yardage", Kind::Canvas, 516, 54, 180, 244, Art(yardage()), "pg_scoreboard", kStrip},
      {"txt_yardage", Kind::Label, 523, 61, 165, 21, Text("", 18, kWhite), "cvs_yardage"},
      {"cvs_yardageswipe", Kind::Canvas, 520, 58, 0, 232, Art(swipe()), "cvs_yardage"},
      {"cvs_bar", Kind::Canvas, 122, 55, 577, 30, Art(infobar()) + fw::Props{{"EraseBackground", false}},
       "pg_scoreboard", kStrip},
      {"txt_bar", Kind::Label, 125, 59, 562, 20, Text("", 24, kWhite), "cvs_bar"},

      // Commercial board: hidden canvases and key-green texts until the first fade in.
      {"cvs_commercial", Kind::Canvas, 62, 375, 473, 173, Art(commercial()) + kHidden, "pg_scoreboard", kCommercial},
      {"txt_timecom", Kind::Label, 336, 497, 90, 30, Text("0:00", 27, kKeyGreen), "cvs_commercial"},
      {"txt_homescorecom", Kind::Label, 448, 460, 67, 31, Text("0", 30, kKeyGreen), "cvs_commercial"},
      {"cvs_commercial_home", Kind::Canvas, 83, 460, 375, 34, Art(mask_commercial_team()) + kHidden, "cvs_commercial"},
      {"txt_homecom", Kind::Label, 89, 460, 328, 31, Text("HOME", 30, kKeyGreen), "cvs_commercial_home"},
      {"txt_quartercom", Kind::Label, 448, 497, 67, 30, Text("1ST", 27, kKeyGreen), "cvs_commercial"},
      {"txt_networkcom", Kind::Label, 89, 408, 420, 13, Text("Network", 21, kKeyGreen), "cvs_commercial"},
      {"cvs_commercial_away", Kind::Canvas, 83, 426, 375, 34, Art(mask_commercial_team()) + kHidden, "cvs_commercial"},
      {"txt_awaycom", Kind::Label, 89, 426, 328, 31, Text("AWAY", 30, kKeyGreen), "cvs_commercial_away"},
      {"txt_awayscorecom", Kind::Label, 448, 426, 67, 31, Text("0", 30, kKeyGreen), "cvs_commercial"},

      {"SecondsTimer", Kind::Timer, 0, 0, 0, 0, Period(100)},
      {"timer_bar", Kind::Timer, 0, 0, 0, 0, Period(1)},

      // Lower third, hidden until a console puts a player on air.
      {"lowerthird", Kind::Canvas, 82, 446, 608, 100, Art(lt_4()) + kHidden, "pg_scoreboard", kStrip},
      {"txt_pos", Kind::Label, 107, 455, 47, 20, Text("##", 24, kBlack) + kHidden, "lowerthird"},
      {"txt_team", Kind::Label, 613, 455, 62, 20, Text("TEAM", 20, kBlack) + kHidden, "lowerthird"},
      {"cvs_ltcolor", Kind::Canvas, 157, 449, 462, 34, Art(mask_lt_top()), "lowerthird"},
      {"txt_top", Kind::Label, 158, 454, 425, 24, Text("PLAYER NAME", 26, kNearWhite) + kBold + kHidden, "cvs_ltcolor"},
      {"txt_h4", Kind::Label, 454, 488, 91, 12, Text("REB", 18, kNearWhite) + kBold + kHidden, "lowerthird"},
      {"txt_h3", Kind::Label, 358, 488, 91, 12, Text("ASST", 18, kNearWhite) + kBold + kHidden, "lowerthird"},
      {"txt_h2", Kind::Label, 260, 488, 91, 12, Text("PTS", 18, kNearWhite) + kBold + kHidden, "lowerthird"},
      {"txt_h1", Kind::Label, 162, 488, 91, 12, Text("FGM-FGA", 18, kNearWhite) + kBold + kHidden, "lowerthird"},
      {"cvs_ltbotcolor", Kind::Canvas, 102, 502, 466, 34, Art(mask_lt_bot()), "lowerthird"},
      {"txt_s4", Kind::Label, 454, 504, 91, 29, Text("10", 24, kWhite) + kHidden, "cvs_ltbotcolor"},
      {"txt_s3", Kind::Label, 358, 504, 91, 29, Text("10", 24, kWhite) + kHidden, "cvs_ltbotcolor"},
      {"txt_s2", Kind::Label, 260, 504, 91, 29, Text("10", 24, kWhite) + kHidden, "cvs_ltbotcolor"},
      {"txt_s1", Kind::Label, 162, 504, 91, 29, Text("10", 24, kWhite) + kHidden, "cvs_ltbotcolor"},
      {"txt_bot", Kind::Label, 137, 508, 397, 23, Text("Info", 24, kWhite) + kHidden, "cvs_ltbotcolor"},

      {"timer_dropdown", Kind::Timer, 0, 0, 0, 0, Period(1)},

      // Score strip, 791 wide.
      {"cvs_scoreboard", Kind::Canvas, 0, 52, 791, 59, Art(scorebar()) + fw::Props{{"EraseBackground", false}},
       "pg_scoreboard", kStrip},
      {"txt_homescore", Kind::Label, 443, 57, 71, 29, Text("0", 30, kBlack), "cvs_scoreboard"},
  };
}

// Continues the stacking that Controls0 began: the rest of the strip's labels and tiles lie above
// txt_homescore.
std::vector<fw::ControlSpec> Controls1() {
  using namespace Pictures;
  // Appended after Text's own centred alignment, so the list holds both TextAlign entries with
  // kLeft last.
  const fw::Props alignLeft = {{"TextAlign", kLeft}};
  // The two strip colour tiles start without a backdrop; PresentTeamsOnAir hands them to ColorItem
  // with the strip's team mask. The commercial tiles have no parent or page and sit at 622 and
  // 660, below the 600-pixel window.
  return {
      {"txt_awayscore", Kind::Label, 246, 57, 69, 29, Text("0", 30, kBlack), "cvs_scoreboard"},
      // The colour tiles lie above the score labels where they overlap.
      {"cvs_awaycolor", Kind::Canvas, 121, 56, 136, 34, {}, "cvs_scoreboard"},
      {"txt_away", Kind::Label, 131, 57, 96, 29, Text("AWAY", 30, kWhite) + alignLeft, "cvs_scoreboard"},
      {"cvs_homecolor", Kind::Canvas, 318, 56, 136, 34, {}, "cvs_scoreboard"},
      {"txt_home", Kind::Label, 324, 57, 100, 29, Text("HOME", 30, kWhite) + alignLeft, "cvs_scoreboard"},
      {"txt_quarter", Kind::Label, 631, 58, 65, 29, Text("1ST", 26, kBlack), "cvs_scoreboard"},
      {"txt_time", Kind::Label, 514, 58, 104, 29, Text("0:00", 29, kWhite) + fw::Props{{"Multiline", true}},
       "cvs_scoreboard"},

      // The commercial board's colour tiles wait here, below the visible area, for the fade.
      {"cvs_commercial_awaycolor", Kind::Canvas, 132, 622, 375, 34, Art(mask_commercial_team()) + kHidden},
      {"cvs_commercial_homecolor", Kind::Canvas, 132, 660, 375, 34, Art(mask_commercial_team()) + kHidden},
  };
}

}  // namespace

// The order of the two calls is the stacking order, so Controls1's strip labels lie above
// everything in Controls0.
void wdw_Scoreboard::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void wdw_Scoreboard::_CreateControls0() {
  AddControls(Controls0());
  // Binds by name, so it must follow AddControls, which created these timers.
  Bind(&fw::Timer::Action, "CommercialTimer", this, &wdw_Scoreboard::CommercialTimer_Action);
  Bind(&fw::Timer::Action, "timer_swipe", this, &wdw_Scoreboard::timer_swipe_Action);
  Bind(&fw::Timer::Action, "SecondsTimer", this, &wdw_Scoreboard::SecondsTimer_Action);
  Bind(&fw::Timer::Action, "timer_bar", this, &wdw_Scoreboard::timer_bar_Action);
  Bind(&fw::Timer::Action, "timer_dropdown", this, &wdw_Scoreboard::timer_dropdown_Action);
}

// Controls1 holds no timers, so there is nothing to bind.
void wdw_Scoreboard::_CreateControls1() { AddControls(Controls1()); }
