// Timer controls: modes, periods shorter than a frame, and stopping with their window.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "framework/base/Ticks.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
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

// The k-th firing (from 0) comes no earlier than k + 1 periods after the start:
// a timer may be late on a busy machine, never early.
void ExpectNoFiringEarly(int period) {
  for (size_t k = 0; k < fired.size(); ++k) EXPECT_GE(fired[k], qint64(k + 1) * period - 2) << "firing " << k;
}

TEST_F(TimersTest, ModeZeroStopsOneFiresOnceTwoRepeats) {
  fired.clear();
  Start(20, 0);
  ui::Settle(200);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(window->timer().Mode(), 0);

  Start(30, 1);
  EXPECT_TRUE(ui::Await([] { return !fired.empty(); }));
  ui::Settle(150);  // five periods more
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(window->timer().Mode(), 0);
  ExpectNoFiringEarly(30);

  fired.clear();
  Start(50, 2);
  EXPECT_TRUE(ui::Await([] { return fired.size() >= 4; }));
  EXPECT_EQ(window->timer().Mode(), 2);
  window->timer().SetMode(0);
  ExpectNoFiringEarly(50);
}

// Restarting would put the next firing a whole period away again. The loop is
// not run between the start and the change, so the timer cannot have fired.
TEST_F(TimersTest, SettingModeTwoOnARunningTimerKeepsItRunning) {
  for (int first : {2, 1}) {
    SCOPED_TRACE(first);
    fired.clear();
    Start(300, first);
    QThread::msleep(20);
    const int remaining = window->timer().RemainingMs();
    ASSERT_LE(remaining, 280);
    window->timer().SetMode(2);
    EXPECT_LE(window->timer().RemainingMs(), remaining);
    EXPECT_TRUE(ui::Await([] { return fired.size() >= 2; })) << "and it goes on repeating";
    ExpectNoFiringEarly(300);
    window->timer().SetMode(0);
  }
}

TEST_F(TimersTest, PeriodsShorterThanAFrameFireOnceAFrame) {
  for (int period : {1, 5, 15}) {
    SCOPED_TRACE(period);
    fired.clear();
    Start(period, 2);
    EXPECT_TRUE(ui::Await([] { return fired.size() >= 8; }));
    window->timer().SetMode(0);
    ExpectNoFiringEarly(16);
  }
}

TEST_F(TimersTest, ATimerStopsWhenItsWindowCloses) {
  fired.clear();
  Start(20, 2);
  ASSERT_TRUE(ui::Await([] { return !fired.empty(); }));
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
  EXPECT_TRUE(ui::Await([] { return !fired.empty(); }));
  ui::Settle(100);  // five periods more
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_FALSE(weak);
  EXPECT_EQ(fw::IfOpen<TimerWindow>(), nullptr);
}

// The ticks are read between two clocks started before and after the first
// reading and read before and after the last, so a preemption between the
// readings cannot put them apart.
TEST(Ticks, CountSixtiethsOfASecondUnlessATestSetsThem) {
  QElapsedTimer outer;
  outer.start();
  const int64_t start = fw::Ticks();
  QElapsedTimer inner;
  inner.start();
  ui::Settle(500);
  const double innerTicks = inner.elapsed() * 60 / 1000.0;
  const double ticks = double(fw::Ticks() - start);
  const double outerTicks = outer.elapsed() * 60 / 1000.0;
  EXPECT_GE(ticks, innerTicks - 1.5);
  EXPECT_LE(ticks, outerTicks + 1.5);

  fw::testing::SetTicksSource([] { return int64_t(7); });
  EXPECT_EQ(fw::Ticks(), 7);
  fw::testing::SetTicksSource(nullptr);
  EXPECT_GE(fw::Ticks(), start + 28);
}

}  // namespace
