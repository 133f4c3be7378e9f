// The board states the three captions record (strip on air, strip hidden,
// commercial board, dead-time board), the fade they start, and full screen.
#include "framework/base/Ticks.h"
#include "framework/drawing/Picture.h"
#include "framework/drawing/TextFit.h"
#include "tests/consoles/ConsoleFixture.h"

namespace {

class BoardsTest : public ConsoleTest {
 protected:
  void TearDown() override {
    fw::testing::SetTicksSource(nullptr);
    ConsoleTest::TearDown();
  }
  static bool stripShown() {
    const bool strip = onAirCanvas("cvs_scoreboard").Visible();
    EXPECT_EQ(onAirCanvas("cvs_yardage").Visible(), strip);
    EXPECT_EQ(onAirCanvas("cvs_bar").Visible(), strip);
    return strip;
  }
  static QPoint placed() { return onAir().Handle()->normalGeometry().topLeft(); }
};

struct Step {
  const char* button;  // clicked
  const char* hideCaption;
  const char* fadeCaption;
  const char* deadCaption;
  int page;
  bool strip;
  int fade;  // -1: not looked at
};

// One walk through every transition, each undoing what conflicts with it.
TEST_F(BoardsTest, EachStateFirstUndoesTheStatesThatConflictWithIt) {
  const Step walk[] = {
      {"btn_fadescore", "Show Scoreboard", "Fade Out", "Dead-Time On", 2, false, 0},       // on air -> commercial
      {"btn_fadescore", "Show Scoreboard", "Fade In Score", "Dead-Time On", 2, false, 1},  // fades out where it stands
      {"btn_hidescoreboard", "Hide Scoreboard", "Fade In Score", "Dead-Time On", 0, true, 1},
      {"btn_deadtime", "Show Scoreboard", "Fade In Score", "Dead-Time Off", 1, false, 1},  // on air -> dead time
      {"btn_fadescore", "Show Scoreboard", "Fade Out", "Dead-Time On", 2, false, 0},       // dead time -> commercial
      {"btn_deadtime", "Show Scoreboard", "Fade In Score", "Dead-Time Off", 1, false, 1},  // commercial -> dead time
      {"btn_deadtime", "Show Scoreboard", "Fade In Score", "Dead-Time On", 0, false, -1},  // the strip stays hidden
      {"btn_hidescoreboard", "Hide Scoreboard", "Fade In Score", "Dead-Time On", 0, true, -1},
      {"btn_hidescoreboard", "Show Scoreboard", "Fade In Score", "Dead-Time On", 0, false, -1},
      {"btn_fadescore", "Show Scoreboard", "Fade Out", "Dead-Time On", 2, false, 0},           // hidden -> commercial
      {"btn_hidescoreboard", "Hide Scoreboard", "Fade In Score", "Dead-Time On", 0, true, 1},  // commercial -> on air
      {"btn_deadtime", "Show Scoreboard", "Fade In Score", "Dead-Time Off", 1, false, -1},
      {"btn_hidescoreboard", "Hide Scoreboard", "Fade In Score", "Dead-Time On", 0, true, -1},  // dead time -> on air
  };
  Open();
  for (const Step& s : walk) {
    SCOPED_TRACE(std::string(s.button) + " -> " + s.hideCaption + " / " + s.fadeCaption + " / " + s.deadCaption);
    click(s.button);
    EXPECT_EQ(caption("btn_hidescoreboard"), s.hideCaption);
    EXPECT_EQ(caption("btn_fadescore"), s.fadeCaption);
    EXPECT_EQ(caption("btn_deadtime"), s.deadCaption);
    EXPECT_EQ(page(), s.page);
    EXPECT_EQ(stripShown(), s.strip);
    if (s.fade >= 0) {
      EXPECT_EQ(onAir().fade, s.fade);
    }
  }
}

TEST_F(BoardsTest, AFadeLastsThirtyTicksOnTheCommercialTimer) {
  fw::testing::SetTicksSource([] { return int64_t(5000); });
  Open();
  click("btn_fadescore");
  EXPECT_EQ(Scripts::iDuration, 30);
  EXPECT_EQ(Scripts::iTargetTicks, 5030);
  auto& timer = onAir().Get<fw::Timer>("CommercialTimer");
  EXPECT_EQ(timer.Mode(), 2);

  // The timer ends the fade on its own; the page stays with the board.
  fw::testing::SetTicksSource([] { return int64_t(5015); });
  timer.Fire();
  EXPECT_EQ(timer.Mode(), 2);
  fw::testing::SetTicksSource([] { return int64_t(5031); });
  timer.Fire();
  EXPECT_EQ(timer.Mode(), 0);
  EXPECT_TRUE(onAirCanvas("cvs_commercial").Visible());
  EXPECT_EQ(page(), 2);
}

// The commercial board's first fade of a game is made ready just after the air's first
// picture: from the click to its first step on the air it composes no picture and fits
// no text that a later fade does not, so that the step reaches the air on time.
TEST_F(BoardsTest, TheFirstFadeDoesNoMoreWorkThanALaterOne) {
  int64_t now = 5000;
  fw::testing::SetTicksSource([&now] { return now; });
  Open();
  ASSERT_TRUE(ui::AwaitExposed(onAir().Handle())) << "the air on the screen";
  ui::Settle();  // what waits for the air's first picture
  auto& timer = onAir().Get<fw::Timer>("CommercialTimer");
  const auto fadeIn = [&] {
    const int composed = fw::testing::PicturesComposed(), fitted = fw::testing::TextsFitted();
    click("btn_fadescore");
    now += 2;
    timer.Fire();
    ui::Settle();
    ui::Grab(onAir());  // every control the step shows, drawn
    return std::pair(fw::testing::PicturesComposed() - composed, fw::testing::TextsFitted() - fitted);
  };
  const auto [firstComposed, firstFitted] = fadeIn();
  now += 30;
  timer.Fire();
  click("btn_hidescoreboard");  // the strip back on air
  const auto [laterComposed, laterFitted] = fadeIn();
  EXPECT_EQ(firstComposed, laterComposed) << "pictures composed by the first fade's start, and by a later one's";
  EXPECT_EQ(firstFitted, laterFitted) << "texts fitted by the first fade's start, and by a later one's";
}

TEST_F(BoardsTest, CaptionsAreReadWithoutRegardToLetterCase) {
  Open();
  console().Get<fw::PushButton>("btn_fadescore").SetCaption("FADE IN SCORE");
  click("btn_fadescore");
  EXPECT_EQ(caption("btn_fadescore"), "Fade Out");
  EXPECT_EQ(onAir().fade, 0);
  console().Get<fw::PushButton>("btn_deadtime").SetCaption("dead-time on");
  click("btn_deadtime");
  EXPECT_EQ(caption("btn_deadtime"), "Dead-Time Off");
  EXPECT_EQ(caption("btn_fadescore"), "Fade In Score");
}

// The toggle goes by the on-air window's own state; the caption follows it from
// the console's opening on (with one screen the air opens as a window).
TEST_F(BoardsTest, FullScreenOnOneScreen) {
  Open();
  ASSERT_FALSE(onAir().FullScreen());
  EXPECT_EQ(caption("btn_FullScreen"), "Full Screen");
  const QPoint before = placed();

  click("btn_FullScreen");
  EXPECT_TRUE(onAir().FullScreen());
  EXPECT_FALSE(onAir().MenuBarVisible());
  EXPECT_EQ(placed(), before);  // not moved with one screen
  EXPECT_EQ(caption("btn_FullScreen"), "Exit Full Screen");

  click("btn_FullScreen");
  EXPECT_FALSE(onAir().FullScreen());
  EXPECT_FALSE(onAir().MenuBarVisible());
  EXPECT_EQ(placed(), QPoint(100, 100));
  EXPECT_EQ(caption("btn_FullScreen"), "Full Screen");
}

TEST_F(BoardsTest, FullScreenGoesToTheSecondScreen) {
  fw::testing::SetScreens(2, 1440);
  Open();
  ASSERT_TRUE(onAir().FullScreen());
  click("btn_FullScreen");
  EXPECT_FALSE(onAir().FullScreen());
  EXPECT_EQ(caption("btn_FullScreen"), "Full Screen");
  click("btn_FullScreen");
  EXPECT_TRUE(onAir().FullScreen());
  EXPECT_EQ(placed(), QPoint(1540, 0));
  EXPECT_EQ(caption("btn_FullScreen"), "Exit Full Screen");
}

}  // namespace
