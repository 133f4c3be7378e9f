/*
 * Checks the on-air clock two ways: Scripts::Clock called by hand, one tick at a time, against the
 * minutes and seconds held on the on-air window and its three clock labels; and timers attached
 * through CarbonEventTimerModule that call it while the test awaits. Scripts::ResetTime reads the
 * caption of ClockButtonWindow's Run Clock button, so startClock sets Stop Clock with each
 * attachment. Scripts::TimerRef is shared between the tests' starts and the fixture's teardown,
 * which removes it.
 */
#include <QTest>
#include <stdexcept>

#include "platform/EventLoopTimer.h"
#include "tallovar/base/CarbonEventTimerModule.h"
#include "tallovar/onair/Clock.h"
#include "tests/onair/OnAirFixture.h"

namespace {

// Stands in for a console: its Run Clock button is all the clock needs.
class ClockButtonWindow : public fw::Window {
 protected:
  void CreateControls() override {
    static const fw::ControlSpec kControls[] = {
        {"btn_RunClock", fw::Kind::PushButton, 10, 10, 100, 22, {{"Caption", "Run Clock"}}}};
    AddControls(kControls);
  }
};

class ClockTest : public OnAirTest {
 protected:
  // Removes the attached timer before the base teardown closes the windows and checks dialog
  // messages, so no tick runs in between; removing reference 0 is allowed.
  void TearDown() override {
    CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
    Scripts::TimerRef = 0;
    OnAirTest::TearDown();
  }
  static fw::PushButton& runClock() { return fw::Single<ClockButtonWindow>().Get<fw::PushButton>("btn_RunClock"); }
  static void expectThreeClocks(const QString& shown) {
    EXPECT_EQ(text("txt_time"), shown);
    EXPECT_EQ(text("txt_timecom"), shown);
    EXPECT_EQ(text("txt_timeFS"), shown);
  }
  static void startClock() {
    Scripts::TimerRef = CarbonEventTimerModule::AttachTimer(0.1, Scripts::Clock);
    runClock().SetCaption("Stop Clock");
  }
};

// One Scripts::Clock call: the minutes and seconds held before it, the text all three labels show
// after it, and the values left.
struct TickCase {
  int minutes;
  double seconds;
  const char* before;  // txt_time before the tick
  const char* shown;
  int minutesAfter;
  double secondsAfter;
};

TEST_F(ClockTest, OneTickShowsTheSecondsBeforeItsTenth) {
  // Each tick shows the whole seconds held before it, then takes a tenth: 9.9 shows 9:09 and
  // leaves 9.8; a negative value first borrows a minute, so 20 and -0.1 become 19 and 59.9, shown
  // as 19:59, leaving 59.8.
  const TickCase cases[] = {
      {20, 0.0, "20:00", "20:00", 20, -0.1},                                     // first tick after a reset
      {20, -0.1, "20:00", "19:59", 19, 59.8},                                    // borrows a minute
      {9, 10.0, "9:10", "9:10", 9, 9.9},      {9, 9.9, "9:10", "9:09", 9, 9.8},  // leading zero below ten
      {0, 0.9, "0:01", "0:00", 0, 0.8},       {0, 0.0, "0:01", "0:00", 0, -0.1},
      {0, -0.1, "0:00", "0:00", 0, 0.0},   // holds without borrowing
      {5, 75.5, "5:75", "5:75", 5, 75.4},  // an edited time above 59 counts down
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.shown);
    onAir().Minutes = c.minutes;
    onAir().Seconds = c.seconds;
    label("txt_time").SetText(c.before);
    Scripts::Clock();
    expectThreeClocks(c.shown);
    EXPECT_EQ(onAir().Minutes, c.minutesAfter);
    EXPECT_DOUBLE_EQ(onAir().Seconds, c.secondsAfter);
  }
}

TEST_F(ClockTest, APeriodCountsExactTenthsAndHoldsAtZero) {
  Scripts::ResetTime(runClock(), 20);
  timer("SecondsTimer").SetMode(2);
  QMap<QString, int> firstTick;  // shown text -> the tick that first showed it
  int tick = 0;
  while (text("txt_time") != "0:00" && tick < 20000) {
    Scripts::Clock();
    ++tick;
    if (!firstTick.contains(text("txt_time"))) firstTick[text("txt_time")] = tick;
  }
  EXPECT_EQ(firstTick["20:00"], 1);
  // Minute 0's first 0:59 comes at tick 11402 holding 59.9; 590 tenths later it holds 0.9, shown
  // as 0:00, at tick 11992.
  EXPECT_EQ(firstTick["0:00"], 11992);
  for (int minute = 19; minute >= 0; --minute)  // every minute lasts 600 ticks
    EXPECT_EQ(firstTick[QString("%1:59").arg(minute)], 2 + (19 - minute) * 600) << minute;
  EXPECT_EQ(firstTick["7:30"], firstTick["7:31"] + 10);

  Scripts::Clock();  // at zero the clock holds and stops the window's own clock timer
  expectThreeClocks("0:00");
  EXPECT_EQ(onAir().Minutes, 0);
  EXPECT_EQ(onAir().Seconds, 0.0);
  EXPECT_EQ(timer("SecondsTimer").Mode(), 0);
}

// From 30.5 down to 30.0 are six values that all show 5:30; the seventh tick holds 29.9 and shows
// 5:29.
TEST_F(ClockTest, AnEditedHalfSecondShowsSixTicksBeforeItsNextSecond) {
  onAir().Minutes = 5;
  onAir().Seconds = 30.5;
  label("txt_time").SetText("5:30");  // as the clock editor leaves it
  QStringList shown;
  for (int tick = 0; tick < 7; ++tick) {
    Scripts::Clock();
    shown << text("txt_time");
  }
  EXPECT_EQ(shown.join(' ').toStdString(), "5:30 5:30 5:30 5:30 5:30 5:30 5:29");
}

TEST_F(ClockTest, ResetSetsWholeMinutesAndReadsRunClock) {
  onAir().Seconds = 12.3;
  runClock().SetCaption("Stop Clock");
  timer("SecondsTimer").SetMode(2);
  Scripts::ResetTime(runClock(), 15);
  expectThreeClocks("15:00");
  EXPECT_EQ(onAir().Minutes, 15);
  EXPECT_EQ(onAir().Seconds, 0.0);
  EXPECT_EQ(runClock().Caption(), "Run Clock");
  EXPECT_EQ(timer("SecondsTimer").Mode(), 0);
}

TEST_F(ClockTest, RunningClockTicksEveryTenthUntilRemovedTwice) {
  Scripts::ResetTime(runClock(), 20);
  startClock();
  ASSERT_GT(Scripts::TimerRef, 0);
  EXPECT_TRUE(ui::Await([&] { return text("txt_time") != "20:00"; }));
  expectThreeClocks(Scripts::ClockText(onAir().Minutes, onAir().Seconds));

  const int32_t removed = Scripts::TimerRef;
  // Removing the same reference twice, and reference 0, must show no dialog; the wait that follows
  // spans about three tenths, and Seconds must not move.
  CarbonEventTimerModule::RemoveTimer(removed);
  CarbonEventTimerModule::RemoveTimer(removed);
  CarbonEventTimerModule::RemoveTimer(0);
  const double stoppedAt = onAir().Seconds;
  QTest::qWait(350);
  EXPECT_EQ(onAir().Seconds, stoppedAt);
}

TEST_F(ClockTest, ResetRemovesARunningClockOnly) {
  Scripts::ResetTime(runClock(), 20);
  startClock();
  Scripts::ResetTime(runClock(), 20);  // reads "Stop Clock": the timer goes
  QTest::qWait(350);
  expectThreeClocks("20:00");
  EXPECT_EQ(onAir().Seconds, 0.0);

  startClock();
  runClock().SetCaption("Run Clock");  // a stopped clock's reset removes nothing
  Scripts::ResetTime(runClock(), 20);
  EXPECT_TRUE(ui::Await([&] { return text("txt_time") != "20:00"; }));
}

TEST_F(ClockTest, AFailedInstallationShowsTheStatusAndGivesNoReference) {
  platform::testing::FailNextTimerInstall(-108);
  // The failure status goes to a dialog and no reference comes back; the messages are cleared so
  // the teardown check passes.
  EXPECT_EQ(CarbonEventTimerModule::AttachTimer(0.1, Scripts::Clock), 0);
  EXPECT_EQ(dialogs.messages(), QStringList({"AttachTimer error -108"}));
  dialogs.clear();
}

int failingCalls = 0;
// Throws only on its first call, so a second call proves the timer kept firing after the reported
// failure.
void FailFirstTime() {
  if (++failingCalls == 1) throw std::runtime_error("clock failure");
}

TEST_F(ClockTest, AFailingTickIsReportedAndTheTimerGoesOn) {
  failingCalls = 0;
  Scripts::TimerRef = CarbonEventTimerModule::AttachTimer(0.1, FailFirstTime);
  EXPECT_TRUE(ui::Await([] { return failingCalls >= 2; }));
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages().first().contains("clock failure"));
  dialogs.clear();
}

}  // namespace
