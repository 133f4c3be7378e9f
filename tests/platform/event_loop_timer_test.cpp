#include "platform/EventLoopTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "tests/support/Ui.h"

#include <algorithm>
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

// Holds the loop up for a while, then gives it one chance; answers when the stall
// ended. Every call due by then is owed in that chance, however slowly the machine
// came back: the timer's wake-up was due long before, so the chance cannot miss it.
qint64 stallThenOneChance(const Firings& firings, int stallMillis) {
  QThread::msleep(stallMillis);
  const qint64 stalledUntil = firings.clock.nsecsElapsed();
  QCoreApplication::processEvents();
  return stalledUntil;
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

// No call comes before it is due, and none is missed: at any chance the loop
// gets, every call due by then is made. Which chances a busy machine gives is
// its own business, so the count is read after a stall, not after a wait.
TEST_P(TimerScheduleTest, CallsComeNoEarlierThanDueAndKeepTheAverageRate) {
  const Schedule schedule = GetParam();
  Firings firings;
  install(firings, schedule.delay, schedule.interval);
  QTest::qWait(schedule.runMillis);

  const int stallMillis = static_cast<int>(std::max(schedule.delay, schedule.interval) * 2000);
  const qint64 stalledUntil = stallThenOneChance(firings, stallMillis);
  EXPECT_GE(firings.count(), callsDue(stalledUntil, schedule.delay, schedule.interval));
  EXPECT_LE(firings.count(), callsDue(firings.clock.nsecsElapsed(), schedule.delay, schedule.interval));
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

  const qint64 stalledUntil = stallThenOneChance(firings, 200);
  EXPECT_GE(firings.count(), callsDue(stalledUntil, 0.02, 0.02));
  EXPECT_GE(firings.count() - beforeStall, 9);

  // And after catching up, the calls keep their due times.
  QTest::qWait(100);
  EXPECT_GE(firings.count(), callsDue(stallThenOneChance(firings, 50), 0.02, 0.02));
  for (int call = 0; call < firings.count(); ++call)
    EXPECT_GE(firings.callNanos[call], nanos(0.02 + call * 0.02)) << "call " << call;
}

TEST_F(EventLoopTimerTest, ATimerRemovedByItsCallbackIsNeverCalledAgainEvenWhileCatchingUp) {
  for (const int stallMillis : {0, 200}) {
    SCOPED_TRACE(stallMillis);
    Firings firings;
    firings.removeAtCall = 3;
    install(firings, 0.02, 0.02);
    QThread::msleep(stallMillis);
    EXPECT_TRUE(ui::Await([&] { return firings.count() >= 3; }));
    stallThenOneChance(firings, 100);  // five more calls would be due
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
  EXPECT_TRUE(ui::Await([&] { return second.count() >= 3; }));
  EXPECT_EQ(first.count(), 0);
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
  EXPECT_TRUE(ui::Await([&] { return next.count() >= 1; }));
  EXPECT_EQ(refused.count(), 0);
}

}  // namespace
