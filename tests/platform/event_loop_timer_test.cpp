#include "platform/EventLoopTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr qint64 nanosPerSecond = 1'000'000'000;

// What a timer did: when each call came (from just before installation) and what it was handed.
struct Firings {
  QElapsedTimer clock;
  EventLoopTimerRef timer = nullptr;
  std::vector<qint64> callNanos;
  std::vector<EventLoopTimerRef> handedTimers;
  int removeAtCall = 0;  // the callback removes its own timer at this call; 0: never

  int count() const { return static_cast<int>(callNanos.size()); }
};

void recordCall(EventLoopTimerRef timer, void* userData) {
  auto& firings = *static_cast<Firings*>(userData);
  firings.callNanos.push_back(firings.clock.nsecsElapsed());
  firings.handedTimers.push_back(timer);
  if (firings.count() == firings.removeAtCall) {
    EXPECT_EQ(RemoveEventLoopTimer(timer), noErr);
  }
}

qint64 nanos(double seconds) { return std::llround(seconds * nanosPerSecond); }

// Calls a timer that was never removed owes by this time.
int callsDue(qint64 elapsedNanos, double delay, double interval) {
  if (elapsedNanos < nanos(delay)) return 0;
  if (interval == 0) return 1;
  return static_cast<int>((elapsedNanos - nanos(delay)) / nanos(interval)) + 1;
}

class EventLoopTimerTest : public ::testing::Test {
 protected:
  void install(Firings& firings, double delay, double interval) {
    firings.clock.start();
    ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), delay, interval, NewEventLoopTimerUPP(recordCall), &firings,
                                    &firings.timer),
              noErr);
    ASSERT_NE(firings.timer, nullptr);
    installed.push_back(firings.timer);
  }

  // Removing what a test already removed is harmless, so every timer goes here.
  void TearDown() override {
    for (EventLoopTimerRef timer : installed) RemoveEventLoopTimer(timer);
  }

  std::vector<EventLoopTimerRef> installed;
};

struct Schedule {
  double delay;
  double interval;
  int runMillis;
};

class TimerScheduleTest : public EventLoopTimerTest, public ::testing::WithParamInterface<Schedule> {};

TEST_P(TimerScheduleTest, CallsComeNoEarlierThanDueAndKeepTheAverageRate) {
  const Schedule schedule = GetParam();
  Firings firings;
  install(firings, schedule.delay, schedule.interval);
  QTest::qWait(schedule.runMillis);

  const qint64 elapsed = firings.clock.nsecsElapsed();
  EXPECT_NEAR(firings.count(), callsDue(elapsed, schedule.delay, schedule.interval), 1);
  ASSERT_GE(firings.count(), 1);
  for (int call = 0; call < firings.count(); ++call) {
    EXPECT_GE(firings.callNanos[call], nanos(schedule.delay + call * schedule.interval)) << "call " << call;
    EXPECT_EQ(firings.handedTimers[call], firings.timer);
  }
}

INSTANTIATE_TEST_SUITE_P(Schedules, TimerScheduleTest,
                         ::testing::Values(Schedule{0.05, 0.02, 1000},  // 20 ms over a second
                                           Schedule{0.03, 0.0, 200}));  // interval 0 fires once

TEST_F(EventLoopTimerTest, CatchesUpEveryMissedCallAtTheFirstChanceAfterAStall) {
  Firings firings;
  install(firings, 0.02, 0.02);
  QTest::qWait(100);
  const int beforeStall = firings.count();

  QThread::msleep(200);
  QCoreApplication::processEvents();
  EXPECT_GE(firings.count() - beforeStall, 9);

  QTest::qWait(100);
  EXPECT_NEAR(firings.count(), callsDue(firings.clock.nsecsElapsed(), 0.02, 0.02), 1);
}

TEST_F(EventLoopTimerTest, ATimerRemovedByItsCallbackIsNeverCalledAgainEvenWhileCatchingUp) {
  for (const int stallMillis : {0, 200}) {
    SCOPED_TRACE(stallMillis);
    Firings firings;
    firings.removeAtCall = 3;
    install(firings, 0.02, 0.02);
    QThread::msleep(stallMillis);
    QTest::qWait(200);
    EXPECT_EQ(firings.count(), 3);
    EXPECT_NE(RemoveEventLoopTimer(firings.timer), noErr);
  }
}

TEST_F(EventLoopTimerTest, RemovingTwiceOrNothingIsHarmlessAndNeverReachesANewerTimer) {
  Firings first;
  install(first, 0.02, 0.02);
  EXPECT_EQ(RemoveEventLoopTimer(first.timer), noErr);
  EXPECT_NE(RemoveEventLoopTimer(first.timer), noErr);
  EXPECT_NE(RemoveEventLoopTimer(nullptr), noErr);

  Firings second;
  install(second, 0.02, 0.02);
  EXPECT_NE(second.timer, first.timer);
  EXPECT_NE(RemoveEventLoopTimer(first.timer), noErr);
  QTest::qWait(100);
  EXPECT_EQ(first.count(), 0);
  EXPECT_GE(second.count(), 3);
}

TEST_F(EventLoopTimerTest, ARefusedInstallAnswersTheStatusAndInstallsNothing) {
  constexpr OSStatus refusal = -108;
  platform::testing::FailNextTimerInstall(refusal);
  Firings refused;
  refused.timer = reinterpret_cast<EventLoopTimerRef>(&refused);
  EXPECT_EQ(
      InstallEventLoopTimer(GetMainEventLoop(), 0.01, 0.01, NewEventLoopTimerUPP(recordCall), &refused, &refused.timer),
      refusal);
  EXPECT_EQ(refused.timer, nullptr);

  Firings next;
  install(next, 0.01, 0.01);
  QTest::qWait(100);
  EXPECT_EQ(refused.count(), 0);
  EXPECT_GE(next.count(), 1);
}

}  // namespace
