// The information bar's users on the football console (timeouts, sponsor,
// a statistic), the yardage box they share the bottom with, and the strip's
// seats and nudges.
#include "tests/consoles/ConsoleFixture.h"

namespace {

// Each test starts with the console open and the teams presented, so the expected bar texts carry
// the team abbreviations such as MARR and STO.
class BarTest : public FootballTest {
 protected:
  void SetUp() override {
    FootballTest::SetUp();
    Open();
    presentTeams();
  }
  // press clicks and then lets every slide run to its end, so the next assertion sees the settled
  // state; a bare click leaves the slide moving, which ABarPressDuringTheBarsSlideDoesNothing
  // relies on.
  static void press(const char* button) {
    click(button);
    finishSlides();
  }
  // barOut and boxOut read the on-air window's own flags rather than any caption, so a test can
  // compare what is on air with what the buttons say.
  static bool barOut() { return onAir().BarOn; }
  static bool boxOut() { return onAir().DropDownOn; }
  // Writes the caption directly without a click, so the button's recorded state changes but its
  // handler never runs.
  static void setCaption(const char* button, const char* text) {
    console().Get<fw::PushButton>(button).SetCaption(text);
  }
  // A statistic in the bar, as its button records it.
  static void statisticInBar() {
    // Puts the text in by hand, sets the bar timer to mode 2 and lets finishSlides run it, then
    // sets the caption a real press of the stats button would leave.
    onAir().bartext = "QB Brody Keswick (MARR): 0-0, 0 Yards";
    onAir().Get<fw::Timer>("timer_bar").SetMode(2);
    finishSlides();
    setCaption("btn_stats", "Hide");
  }
  // Shows the lower-third canvas and sets the stats caption to "Hide" but leaves the bar
  // untouched, so the statistic is up without being in the bar.
  static void lowerThirdUp() {
    onAirCanvas("lowerthird").SetVisible(true);
    setCaption("btn_stats", "Hide");
  }
  // Joins eight captions in a fixed order with " / ", so one comparison checks all of them; every
  // expected string in these tests must follow this order.
  static QString captions() {
    return QStringList{caption("btn_ShowPlay"), caption("btn_downrefresh"), caption("btn_Refreshyardline"),
                       caption("btn_flag"),     caption("btn_challenge"),   caption("btn_sponsor"),
                       caption("btn_stats"),    caption("btn_to")}
        .join(" / ");
  }
};

// Each row picks a team and both counters, then shows and hides the timeouts. For example, home at
// 3 shows "2 Timeouts Remaining" and the home counter drops to 2. Home at 1 reads "No Timeouts"
// and drops to 0, and home at 0 stays at 0.
TEST_F(BarTest, TimeoutsTexts) {
  struct Row {
    const char* team;  // "rbtn_tohome", "rbtn_toaway" or "rbtn_toboth"
    const char* home;
    const char* away;
    const char* bar;
    const char* homeAfter;
    const char* awayAfter;
  } rows[] = {
      {"rbtn_tohome", "3", "3", "MARR: 2 Timeouts Remaining", "2", "3"},
      {"rbtn_tohome", "2", "3", "MARR: 1 Timeout Remaining", "1", "3"},
      {"rbtn_tohome", "1", "3", "MARR: No Timeouts Remaining", "0", "3"},
      {"rbtn_tohome", "0", "3", "MARR: No Timeouts Remaining", "0", "3"},
      {"rbtn_toaway", "1", "3", "STO: 2 Timeouts Remaining", "1", "2"},
      {"rbtn_toboth", "0", "2", "Timeouts Remaining: STO 2 | MARR 0", "0", "2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bar);
    // The chosen radio button decides which counter drops. The "both" row changes neither counter
    // and lists the away team first.
    console().Get<fw::RadioButton>(r.team).SetValue(true);
    console().Get<fw::Label>("to_home").SetText(r.home);
    console().Get<fw::Label>("to_away").SetText(r.away);
    press("btn_to");
    EXPECT_EQ(caption("btn_to"), "TO Off");
    EXPECT_TRUE(barOut());
    EXPECT_EQ(onAirText("txt_bar"), r.bar);
    EXPECT_EQ(text("to_home"), r.homeAfter);
    EXPECT_EQ(text("to_away"), r.awayAfter);
    press("btn_to");
    EXPECT_EQ(caption("btn_to"), "TO On");
    EXPECT_FALSE(barOut());
    EXPECT_EQ(text("to_home"), r.homeAfter);  // taking the bar in counts nothing
  }
}

// Arrows 1 and 3 count home and away down, and arrows 2 and 4 count them up, within 0 to 3. For
// example, home 2 goes to 1 on arrow 1 but 0 stays 0. BevelButton1 refills home from 0 to 3, and
// BevelButton2 leaves away at 3.
TEST_F(BarTest, TimeoutCountersStayWithinNoneAndThree) {
  struct Row {
    const char* control;
    const char* counter;
    const char* before;
    const char* after;
  } rows[] = {
      {"PopupArrow1", "to_home", "0", "0"},  {"PopupArrow1", "to_home", "2", "1"},
      {"PopupArrow2", "to_home", "3", "3"},  {"PopupArrow2", "to_home", "1", "2"},
      {"PopupArrow3", "to_away", "1", "0"},  {"PopupArrow4", "to_away", "3", "3"},
      {"PopupArrow4", "to_away", "0", "1"},  {"PopupArrow2", "to_home", "2", "3"},
      {"PopupArrow4", "to_away", "2", "3"},  {"BevelButton1", "to_home", "0", "3"},
      {"BevelButton2", "to_away", "3", "3"},
  };
  for (const Row& r : rows) {
    // Both counters start at 2 on every row, so the check on the last line of the loop can prove
    // the other team's counter was not touched.
    console().Get<fw::Label>("to_home").SetText("2");
    console().Get<fw::Label>("to_away").SetText("2");
    console().Get<fw::Label>(r.counter).SetText(r.before);
    click(r.control);
    EXPECT_EQ(text(r.counter), r.after) << r.control << " on " << r.before;
    EXPECT_EQ(text(QString(r.counter) == "to_home" ? "to_away" : "to_home"), "2") << r.control;
  }
}

// One text in the bar at a time: the timeouts wait while a sponsor or a
// statistic is in it, but not for a lower third.
TEST_F(BarTest, TheTimeoutsWaitWhileAnotherTextIsInTheBar) {
  // With the sponsor in the bar, the timeouts press is refused, and the home counter stays at 3,
  // so no timeout was used.
  press("btn_sponsor");
  press("btn_to");
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(text("to_home"), "3");
  press("btn_sponsor");

  statisticInBar();
  press("btn_to");
  EXPECT_EQ(caption("btn_to"), "TO On");
  // Takes the statistic in the same way statisticInBar put it in: the caption goes back to "Show",
  // and the bar timer is set to mode 2 again and finished.
  setCaption("btn_stats", "Show");
  onAir().Get<fw::Timer>("timer_bar").SetMode(2);
  finishSlides();

  // A lower third is not in the bar, so the timeouts go out and the stats caption keeps its
  // "Hide".
  lowerThirdUp();
  press("btn_to");
  EXPECT_EQ(caption("btn_to"), "TO Off");
  EXPECT_EQ(onAirText("txt_bar"), "MARR: 2 Timeouts Remaining");
  EXPECT_EQ(caption("btn_stats"), "Hide");
}

TEST_F(BarTest, TheSponsorTakesAnotherBarInFirst) {
  auto& sponsors = console().Get<fw::ComboBox>("cbx_sponsor");
  // Index 2 of the sponsor list holds the text checked once the sponsor is out.
  sponsors.SetListIndex(2);
  press("btn_to");
  press("btn_sponsor");  // the timeouts go back; the sponsor waits for the next press
  EXPECT_FALSE(barOut());
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  press("btn_sponsor");
  EXPECT_TRUE(barOut());
  EXPECT_EQ(onAirText("txt_bar"), "Quillon's Pizza Barn");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  press("btn_sponsor");
  EXPECT_FALSE(barOut());

  statisticInBar();
  // With a statistic in the bar, the sponsor press takes it in and resets both captions to "Show",
  // but does not put the sponsor out.
  press("btn_sponsor");
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  EXPECT_FALSE(barOut());

  // A lower third is not in the bar: the sponsor goes out and the lower third keeps its "Hide".
  lowerThirdUp();
  press("btn_sponsor");
  EXPECT_TRUE(barOut());
  EXPECT_EQ(caption("btn_stats"), "Hide");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
}

// The clicks are not finished: the second sponsor click and the timeouts click land while the bar
// is still sliding, so only the first click counts.
TEST_F(BarTest, ABarPressDuringTheBarsSlideDoesNothing) {
  click("btn_sponsor");
  click("btn_sponsor");
  click("btn_to");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  EXPECT_EQ(caption("btn_to"), "TO On");
  finishSlides();
  EXPECT_TRUE(barOut());
}

// At the bottom the box and the bar share the room above the strip.
TEST_F(BarTest, AtTheBottomTheBoxAndTheBarTakeEachOtherIn) {
  // btn_bottom sets ScoreboardPosition to 1. stripTop is read after that seat, so the box is
  // compared against the strip at the bottom.
  press("btn_bottom");
  EXPECT_EQ(onAir().ScoreboardPosition, 1);
  const int stripTop = onAirCanvas("cvs_scoreboard").Top();
  press("btn_ShowPlay");
  EXPECT_LT(onAirCanvas("cvs_yardage").Top(), stripTop);  // above the strip

  // The timeouts take the box in as they go out.
  press("btn_to");
  EXPECT_FALSE(boxOut());
  EXPECT_TRUE(barOut());
  EXPECT_EQ(captions(), "Show / Show / Show / Flag On / Chal. On / Show / Show / TO Off");

  // A drop takes the timeouts in.
  press("btn_flag");
  EXPECT_TRUE(boxOut());
  EXPECT_FALSE(barOut());
  EXPECT_EQ(captions(), "Hide / Refresh / Refresh / Flag Off / Chal. On / Show / Show / TO On");

  // The sponsor does the same with the box, and waits with its own text.
  press("btn_sponsor");
  EXPECT_FALSE(boxOut());
  EXPECT_TRUE(barOut());
  EXPECT_EQ(captions(), "Show / Show / Show / Flag On / Chal. On / Hide / Show / TO On");
  // Dropping the box takes the sponsor in, and the sponsor caption goes back to "Show".
  press("btn_Refreshyardline");
  EXPECT_TRUE(boxOut());
  EXPECT_FALSE(barOut());
  EXPECT_EQ(caption("btn_sponsor"), "Show");

  // A statistic in the bar goes in for the box as well.
  press("btn_ShowPlay");
  statisticInBar();
  press("btn_downrefresh");
  EXPECT_TRUE(boxOut());
  EXPECT_FALSE(barOut());
  EXPECT_EQ(caption("btn_stats"), "Show");
}

// At the top, the box and the bar are out together; the timeouts still wait for the sponsor, but
// not for the box.
TEST_F(BarTest, AtTheTopTheBoxAndTheBarStandSideBySide) {
  press("btn_sponsor");
  press("btn_flag");
  EXPECT_TRUE(boxOut());
  EXPECT_TRUE(barOut());
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  press("btn_to");  // refused: the sponsor is in the bar
  press("btn_sponsor");
  press("btn_to");
  EXPECT_TRUE(boxOut());
  EXPECT_TRUE(barOut());
  EXPECT_EQ(caption("btn_ShowPlay"), "Hide");
}

// Top, bottom and re-seat take the bar and the box in at once: no slide runs
// on, and every caption says the graphic is in.
TEST_F(BarTest, SeatsLeaveCaptionsThatSayWhatIsOnAir) {
  // Each row runs its setup, clicks a seat and compares the captions and the side. Rows with click
  // instead of press catch a slide partway through. The "refused" rows skip the in-checks only
  // because their name ends that way, so renaming such a row changes what it tests.
  struct Row {
    const char* name;
    void (*before)();
    const char* seat;
    int side;
    const char* captions;
  } rows[] = {
      {"box out, top", [] { press("btn_flag"); }, "btn_top", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO On"},
      {"box dropping, re-seat", [] { click("btn_downrefresh"); }, "btn_resetscoreboardpos", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO On"},
      {"sponsor out, top", [] { press("btn_sponsor"); }, "btn_top", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO On"},
      {"timeouts sliding out, re-seat", [] { click("btn_to"); }, "btn_resetscoreboardpos", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO On"},
      {"statistic in the bar, top", statisticInBar, "btn_top", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO On"},
      {"lower third up, top", lowerThirdUp, "btn_top", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Hide / TO On"},
      {"box out, bottom", [] { press("btn_challenge"); }, "btn_bottom", 1,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO On"},
      {"sponsor out, bottom refused", [] { press("btn_sponsor"); }, "btn_bottom", 0,
       "Show / Show / Show / Flag On / Chal. On / Hide / Show / TO On"},
      {"timeouts out, bottom refused", [] { press("btn_to"); }, "btn_bottom", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Show / TO Off"},
      {"statistic in the bar, bottom refused", statisticInBar, "btn_bottom", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Hide / TO On"},
      {"lower third up, bottom refused", lowerThirdUp, "btn_bottom", 0,
       "Show / Show / Show / Flag On / Chal. On / Show / Hide / TO On"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row reopens the console and closes all windows at its end, so no row inherits another
    // row's state.
    Open();
    r.before();
    click(r.seat);
    EXPECT_EQ(captions(), r.captions);
    EXPECT_EQ(onAir().ScoreboardPosition, r.side);
    const bool refused = QString(r.name).endsWith("refused");
    if (!refused) {
      // Both timers at mode 0 and both flags false show that no slide keeps running after the
      // seat.
      for (const char* slide : {"timer_bar", "timer_dropdown"}) EXPECT_EQ(onAir().Get<fw::Timer>(slide).Mode(), 0);
      EXPECT_FALSE(barOut());
      EXPECT_FALSE(boxOut());
      // The strip's top is 514 when seated at the bottom (side 1) and 52 at the top.
      EXPECT_EQ(onAirCanvas("cvs_scoreboard").Top(), r.side == 1 ? 514 : 52);
    }
    ui::CloseAllWindows();
  }
}

// Each arrow moves all three canvases by the same 2-pixel step. Three more ups then lift the bar 6
// above the seat, and a re-seat returns all three canvases to the spots first recorded.
TEST_F(BarTest, NudgesMoveStripBoxAndBarTogether) {
  const auto spots = [] {
    QList<QPoint> at;
    for (const char* canvas : {"cvs_scoreboard", "cvs_yardage", "cvs_bar"})
      at << QPoint(onAirCanvas(canvas).Left(), onAirCanvas(canvas).Top());
    return at;
  };
  // Re-seats first, so seat is a known reference for the final comparison.
  click("btn_resetscoreboardpos");
  const QList<QPoint> seat = spots();
  const std::pair<const char*, QPoint> arrows[] = {{"arw_scoreboardup", {0, -2}},
                                                   {"arw_scoreboardright", {2, 0}},
                                                   {"arw_scoreboarddown", {0, 2}},
                                                   {"arw_scoreboardleft", {-2, 0}}};
  for (const auto& [arrow, step] : arrows) {
    const QList<QPoint> before = spots();
    click(arrow);
    const QList<QPoint> after = spots();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i] - before[i], step) << arrow << " canvas " << i;
  }
  for (int i = 0; i < 3; ++i) click("arw_scoreboardup");
  EXPECT_EQ(spots()[2].y(), seat[2].y() - 6);
  click("btn_resetscoreboardpos");
  EXPECT_EQ(spots(), seat);
}

}  // namespace
