// The information bar on the basketball console: timeouts counted on the
// preview and announced with their ordinal, the sponsor, and the strip's
// seats, which wait while any bar is out.
#include "tests/consoles/BasketballFixture.h"

namespace {

class BarTest : public BasketballTest {
 protected:
  void SetUp() override {
    BasketballTest::SetUp();
    Open();
    window().Get<fw::Label>("txt_Home").SetText("MARR");
    window().Get<fw::Label>("txt_Away").SetText("STO");
  }
  static QString bar() { return onAirText("txt_bar"); }
  static void timeout() {
    click("btn_to");
    finishSlides();
  }
};

// Five home timeouts in a row, each taken in again: the count goes down to 0
// and a sixth shows "Final" again.
TEST_F(BarTest, HomeTimeoutsCountDownWithTheirOrdinals) {
  const std::pair<const char*, const char*> presses[] = {{"4", "1st"}, {"3", "2nd"},   {"2", "3rd"},
                                                         {"1", "4th"}, {"0", "Final"}, {"0", "Final"}};
  for (const auto& [left, ordinal] : presses) {
    timeout();
    EXPECT_EQ(text("to_home"), left);
    EXPECT_EQ(bar(), QString("Marrowfield Comets: %1 Timeout").arg(ordinal));
    EXPECT_EQ(caption("btn_to"), "TO Off");
    EXPECT_TRUE(onAir().BarOn);
    timeout();  // taken in, not counted
    EXPECT_EQ(text("to_home"), left);
    EXPECT_EQ(caption("btn_to"), "TO On");
    EXPECT_FALSE(onAir().BarOn);
  }
  EXPECT_EQ(text("to_away"), "5");
}

TEST_F(BarTest, AwayAndBothTeams) {
  radio("rbtn_toaway").SetValue(true);
  timeout();
  EXPECT_EQ(bar(), "St. Orlan's Harriers: 1st Timeout");
  timeout();
  timeout();
  timeout();
  EXPECT_EQ(text("to_away"), "3");
  radio("rbtn_toboth").SetValue(true);
  timeout();
  EXPECT_EQ(bar(), "Timeouts Remaining: STO 3 | MARR 5");
  EXPECT_EQ(text("to_away"), "3");
}

TEST_F(BarTest, CountersStepWithinZeroToFiveAndReset) {
  click("PopupArrow2");
  EXPECT_EQ(text("to_home"), "5");
  for (int i = 0; i < 6; ++i) click("PopupArrow1");
  EXPECT_EQ(text("to_home"), "0");
  click("PopupArrow4");
  EXPECT_EQ(text("to_away"), "5");
  click("PopupArrow3");
  click("PopupArrow3");
  click("PopupArrow4");
  EXPECT_EQ(text("to_away"), "4");
  click("PopupArrow4");  // a mistaken down click taken back up to full
  EXPECT_EQ(text("to_away"), "5");
  click("BevelButton1");
  EXPECT_EQ(text("to_home"), "5");
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_bar").Mode(), 0);  // no bar was out
  // A count raised back to 5 starts again at the first timeout.
  timeout();
  EXPECT_EQ(bar(), "Marrowfield Comets: 1st Timeout");
  // A reset takes the timeouts bar in, whichever side it showed.
  click("BevelButton2");
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(text("to_away"), "5");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(text("to_home"), "4");
}

// A timeout brings the strip back, with its bar seen; during a fade or dead time it does nothing.
TEST_F(BarTest, ATimeoutShowsTheStripAndItsBar) {
  click("btn_hidescoreboard");
  timeout();
  EXPECT_EQ(caption("btn_hidescoreboard"), "Hide Scoreboard");
  for (const char* canvas : {"cvs_scoreboard", "cvs_yardage", "cvs_bar"}) EXPECT_TRUE(onAirCanvas(canvas).Visible());
  timeout();

  for (const char* board : {"btn_fadescore", "btn_deadtime"}) {
    click(board);
    const int before = page();
    click("btn_to");
    EXPECT_EQ(page(), before) << board;
    EXPECT_EQ(caption("btn_to"), "TO On") << board;
    EXPECT_EQ(text("to_home"), "4") << board;
    click("btn_hidescoreboard");
    EXPECT_TRUE(ui::Await([] { return onAir().Get<fw::Timer>("CommercialTimer").Mode() == 0; }));
  }
}

TEST_F(BarTest, TheSponsorBarComesAndGoes) {
  box("cbx_sponsor").SetListIndex(2);
  click("btn_sponsor");
  finishSlides();
  EXPECT_EQ(bar(), "Quillon's Pizza Barn");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  // While the sponsor is out a timeout only brings the strip back.
  click("btn_hidescoreboard");
  click("btn_to");
  EXPECT_EQ(caption("btn_hidescoreboard"), "Hide Scoreboard");
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(text("to_home"), "5");
  click("btn_sponsor");
  finishSlides();
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  EXPECT_FALSE(onAir().BarOn);
}

// With the timeouts in the bar, the first sponsor press takes them in; the second puts the sponsor out.
TEST_F(BarTest, TheSponsorTakesTheTimeoutsBarInFirst) {
  timeout();
  box("cbx_sponsor").SetText("Typed Sponsor");
  click("btn_sponsor");
  finishSlides();
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  EXPECT_FALSE(onAir().BarOn);
  click("btn_sponsor");
  finishSlides();
  EXPECT_EQ(bar(), "Typed Sponsor");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
}

// A lower third is no bar: the sponsor goes out beside it, and the lower third keeps its "Hide".
TEST_F(BarTest, ALowerThirdLeavesTheBarFree) {
  onAirCanvas("lowerthird").SetVisible(true);
  window().Get<fw::PushButton>("btn_stats").SetCaption("Hide");
  box("cbx_sponsor").SetListIndex(0);
  click("btn_sponsor");
  finishSlides();
  EXPECT_EQ(bar(), "Fenmoor Savings Bank");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  EXPECT_EQ(caption("btn_stats"), "Hide");
  click("btn_sponsor");
  finishSlides();
  timeout();
  EXPECT_EQ(bar(), "Marrowfield Comets: 1st Timeout");
}

// A statistic in the bar holds it: a timeout changes nothing, and the sponsor's first press takes it in.
TEST_F(BarTest, AStatisticInTheBarHoldsIt) {
  onAir().bartext = "#11 Desmond Achterberg (MARR): 0 Points";
  onAir().Get<fw::Timer>("timer_bar").SetMode(2);
  finishSlides();
  window().Get<fw::PushButton>("btn_stats").SetCaption("Hide");
  click("btn_to");
  EXPECT_EQ(caption("btn_to"), "TO On");
  EXPECT_EQ(text("to_home"), "5");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_bar").Mode(), 0);
  click("btn_sponsor");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
}

struct SeatCase {
  const char* name;
  const char* button;
  const char* caption;
};

// No seat while a statistic, the sponsor or the timeouts are out.
TEST_F(BarTest, SeatsWaitWhileABarIsOut) {
  const SeatCase cases[] = {
      {"statistic", "btn_stats", "Hide"}, {"sponsor", "btn_sponsor", "Hide"}, {"timeouts", "btn_to", "TO Off"}};
  for (const SeatCase& c : cases) {
    window().Get<fw::PushButton>(c.button).SetCaption(c.caption);
    for (const char* seat : {"btn_bottom", "btn_top", "btn_resetscoreboardpos"}) {
      onAirCanvas("cvs_scoreboard").SetLeft(7);
      click(seat);
      EXPECT_EQ(onAirCanvas("cvs_scoreboard").Left(), 7) << c.name << " " << seat;
    }
    window().Get<fw::PushButton>(c.button).SetCaption(c.button == QString("btn_to") ? "TO On" : "Show");
  }
  click("btn_bottom");
  EXPECT_EQ(onAir().ScoreboardPosition, 1);
}

TEST_F(BarTest, NudgesMoveTheStripAndBoxButNeverTheBar) {
  click("btn_bottom");
  EXPECT_EQ(onAirCanvas("cvs_scoreboard").Top(), 514);
  const int barTop = onAirCanvas("cvs_bar").Top();
  for (const char* arrow : {"arw_scoreboardup", "arw_scoreboardup", "arw_scoreboardleft", "arw_scoreboardright",
                            "arw_scoreboardleft", "arw_scoreboarddown"}) {
    click(arrow);
  }
  EXPECT_EQ(onAirCanvas("cvs_scoreboard").Top(), 512);
  EXPECT_EQ(onAirCanvas("cvs_scoreboard").Left(), -2);
  EXPECT_EQ(onAirCanvas("cvs_yardage").Top(), 512);
  EXPECT_EQ(onAirCanvas("cvs_bar").Top(), barTop);
  click("btn_resetscoreboardpos");
  EXPECT_EQ(QPoint(onAirCanvas("cvs_scoreboard").Left(), onAirCanvas("cvs_scoreboard").Top()), QPoint(0, 514));
  EXPECT_EQ(QPoint(onAirCanvas("cvs_yardage").Left(), onAirCanvas("cvs_yardage").Top()), QPoint(516, 514));
  EXPECT_EQ(QPoint(onAirCanvas("cvs_bar").Left(), onAirCanvas("cvs_bar").Top()), QPoint(122, 517));
  // The bottom waits while a lower third is up; the top does not.
  onAirCanvas("lowerthird").SetVisible(true);
  click("btn_top");
  EXPECT_EQ(onAir().ScoreboardPosition, 0);
  click("btn_bottom");
  EXPECT_EQ(onAir().ScoreboardPosition, 0);
}

}  // namespace
