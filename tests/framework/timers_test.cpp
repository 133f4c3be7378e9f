// Timer controls: modes, periods shorter than a frame, and stopping with their window.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "framework/Controls.h"
#include "framework/Ticks.h"
#include "framework/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// Kept outside the window, which the event loop deletes after it closes.
std::vector<qint64> fired;  // ms since `clock` started, one per firing
QElapsedTimer clock;

class TimerWindow : public fw::Window {
 public:
  bool closeOnFire = false;

  fw::Timer& timer() { return Get<fw::Timer>("tmr_tick"); }

 protected:
  void Layout() override { ApplyRecord({.title = "Timers", .width = 100, .height = 40}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {{"tmr_tick", Kind::Timer, 0, 0, 0, 0, {{"Period", 1000}, {"Mode", 0}}}};
    AddControls(controls);
    timer().Action = [this] {
      fired.push_back(clock.elapsed());
      if (closeOnFire) Close();
    };
  }
};

class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<TimerWindow>();
    ui::Settle();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  void Start(int period, int mode) {
    window->timer().SetPeriod(period);
    clock.start();
    window->timer().SetMode(mode);
  }

  TimerWindow* window = nullptr;
};

TEST_F(TimersTest, ModeZeroStopsOneFiresOnceTwoRepeats) {
  struct Case {
    int mode, period, waitMs;
    size_t fewest, most;
    int modeAfter;
  };
  const Case cases[] = {
      {0, 20, 200, 0, 0, 0},
      {1, 30, 250, 1, 1, 0},
      {2, 50, 330, 4, 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    fired.clear();
    Start(c.period, c.mode);
    ui::Settle(c.waitMs);
    EXPECT_GE(fired.size(), c.fewest);
    EXPECT_LE(fired.size(), c.most);
    if (!fired.empty()) {
      EXPECT_GE(fired.front(), c.period - 2) << "the first firing waits a period";
    }
    EXPECT_EQ(window->timer().Mode(), c.modeAfter);
    window->timer().SetMode(0);
  }
}

TEST_F(TimersTest, SettingModeTwoOnARunningTimerKeepsItRunning) {
  // Restarting at 200 ms would put the first firing at 500 ms or later.
  for (int first : {2, 1}) {
    SCOPED_TRACE(first);
    fired.clear();
    Start(300, first);
    ui::Settle(200);
    window->timer().SetMode(2);
    ui::Settle(250);
    ASSERT_FALSE(fired.empty());
    EXPECT_LT(fired.front(), 440);
    ui::Settle(300);
    EXPECT_GE(fired.size(), 2u) << "and it goes on repeating";
    window->timer().SetMode(0);
  }
}

TEST_F(TimersTest, PeriodsShorterThanAFrameFireOnceAFrame) {
  for (int period : {1, 5, 15}) {
    SCOPED_TRACE(period);
    fired.clear();
    Start(period, 2);
    ui::Settle(400);
    window->timer().SetMode(0);
    EXPECT_LE(fired.size(), 400u / 16 + 2);
    EXPECT_GE(fired.size(), 8u);
  }
}

TEST_F(TimersTest, ATimerStopsWhenItsWindowCloses) {
  fired.clear();
  Start(20, 2);
  ui::Settle(70);
  ASSERT_FALSE(fired.empty());
  window->Close();
  EXPECT_EQ(window->timer().Mode(), 0);
  const size_t before = fired.size();
  ui::Settle(100);
  EXPECT_EQ(fired.size(), before);
}

TEST_F(TimersTest, ATimerThatClosesItsWindowFiresOnce) {
  fired.clear();
  const fw::WeakWindow weak(window);
  window->closeOnFire = true;
  Start(20, 2);
  ui::Settle(150);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_FALSE(weak);
  EXPECT_EQ(fw::IfOpen<TimerWindow>(), nullptr);
}

TEST(Ticks, CountSixtiethsOfASecondUnlessATestSetsThem) {
  QElapsedTimer elapsed;
  elapsed.start();
  const int64_t start = fw::Ticks();
  ui::Settle(500);
  EXPECT_NEAR(double(fw::Ticks() - start), elapsed.elapsed() * 60 / 1000.0, 1.5);

  fw::testing::SetTicksSource([] { return int64_t(7); });
  EXPECT_EQ(fw::Ticks(), 7);
  fw::testing::SetTicksSource(nullptr);
  EXPECT_GE(fw::Ticks(), start + 28);
}

}  // namespace
