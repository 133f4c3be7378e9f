// The score strip's place (nudges, top, bottom, re-seat) and the sponsor bar.
#include "tests/consoles/ConsoleFixture.h"

namespace {

class StripTest : public ConsoleTest {
 protected:
  static QPoint at(const char* canvas) { return {onAirCanvas(canvas).Left(), onAirCanvas(canvas).Top()}; }
  // Runs the bar's slide to its end, as its 1 ms timer would.
  static void finishSlide() {
    auto& timer = onAir().Get<fw::Timer>("timer_bar");
    for (int step = 0; step < 200 && timer.Mode() == 2; ++step) timer.Fire();
    ASSERT_EQ(timer.Mode(), 0);
  }
};

TEST_F(StripTest, NudgesMoveTheStripByTwoPixels) {
  Open();
  const QPoint box = at("cvs_yardage"), bar = at("cvs_bar");
  for (int i = 0; i < 10; ++i) click("arw_scoreboardup");
  EXPECT_EQ(at("cvs_scoreboard"), QPoint(0, 32));
  EXPECT_EQ(at("cvs_yardage"), box - QPoint(0, 20));
  EXPECT_EQ(at("cvs_bar"), bar - QPoint(0, 20));

  // The other arrows leave the information bar where it is.
  struct Case {
    const char* arrow;
    QPoint step;
  } cases[] = {{"arw_scoreboardright", {2, 0}}, {"arw_scoreboarddown", {0, 2}}, {"arw_scoreboardleft", {-2, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    const QPoint strip = at("cvs_scoreboard"), boxNow = at("cvs_yardage"), barNow = at("cvs_bar");
    click(c.arrow);
    EXPECT_EQ(at("cvs_scoreboard"), strip + c.step);
    EXPECT_EQ(at("cvs_yardage"), boxNow + c.step);
    EXPECT_EQ(at("cvs_bar"), barNow);
  }

  // Re-seating undoes every nudge and re-attaches box and bar.
  click("btn_resetscoreboardpos");
  EXPECT_EQ(at("cvs_scoreboard"), QPoint(0, 52));
  EXPECT_EQ(at("cvs_yardage"), QPoint(516, 52));
  EXPECT_EQ(at("cvs_bar"), QPoint(122, 55));
}

TEST_F(StripTest, TopBottomAndReseatPutTheStripOnItsSeats) {
  Open();
  click("btn_bottom");
  EXPECT_EQ(at("cvs_scoreboard"), QPoint(0, 514));
  EXPECT_EQ(onAir().ScoreboardPosition, 1);
  click("arw_scoreboardright");
  click("btn_resetscoreboardpos");
  EXPECT_EQ(at("cvs_scoreboard"), QPoint(0, 514));
  click("btn_top");
  EXPECT_EQ(at("cvs_scoreboard"), QPoint(0, 52));
  EXPECT_EQ(onAir().ScoreboardPosition, 0);
}

// The seats take the bar in at once, so they wait while a sponsor is out.
TEST_F(StripTest, SeatsWaitWhileASponsorIsOut) {
  Open();
  for (const char* sponsorCaption : {"Hide", "anything"}) {
    console().Get<fw::PushButton>("btn_sponsor").SetCaption(sponsorCaption);
    for (const char* seat : {"btn_bottom", "btn_top", "btn_resetscoreboardpos"}) {
      click("arw_scoreboarddown");
      const QPoint before = at("cvs_scoreboard");
      click(seat);
      EXPECT_EQ(at("cvs_scoreboard"), before) << seat << " with " << sponsorCaption;
    }
  }
  // "show" in any letter case is "Show".
  console().Get<fw::PushButton>("btn_sponsor").SetCaption("SHOW");
  click("btn_stats");   // the lower third goes up
  click("btn_bottom");  // refused: the strip would cover it
  EXPECT_EQ(onAir().ScoreboardPosition, 0);
  click("btn_resetscoreboardpos");
  EXPECT_EQ(at("cvs_scoreboard"), QPoint(0, 52));
  click("btn_stats");  // down again
  console().Get<fw::PushButton>("btn_stats").SetCaption("Hide");
  click("btn_bottom");
  EXPECT_EQ(onAir().ScoreboardPosition, 1);
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  EXPECT_EQ(caption("btn_stats"), "Show");
}

TEST_F(StripTest, TheSponsorBarSlidesOutAndBack) {
  Open();
  auto& sponsors = console().Get<fw::ComboBox>("cbx_sponsor");
  sponsors.SetListIndex(2);
  click("btn_sponsor");
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  EXPECT_EQ(onAir().bartext, "Quillon's Pizza Barn");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_bar").Mode(), 2);
  finishSlide();
  EXPECT_TRUE(onAir().BarOn);
  EXPECT_EQ(onAirText("txt_bar"), "Quillon's Pizza Barn");
  EXPECT_LT(onAirCanvas("cvs_bar").Top(), onAirCanvas("cvs_scoreboard").Top());

  sponsors.SetText("Typed Sponsor");
  click("btn_sponsor");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  EXPECT_EQ(onAir().bartext, "Quillon's Pizza Barn");  // going in, the text stays
  finishSlide();
  EXPECT_FALSE(onAir().BarOn);

  // While the typed lower third is on air the button does nothing.
  console().Get<fw::PushButton>("btn_stats").SetCaption("Hide");
  click("btn_sponsor");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_bar").Mode(), 0);
}

}  // namespace
