// The random operator's clock and watchdog, on the same event loop as the operator's.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "tools/random_operator/ProgramTime.h"
#include "tools/random_operator/Watchdog.h"

namespace {

using namespace std::chrono_literals;
randomop::ProgramTime* programTime = nullptr;

TEST(ProgramTime, TimersFireByTheProgramsClockAloneInTheOrderTheyStarted) {
  const qint64 start = programTime->NowMs();
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  tick.start(100);
  QEventLoop loop;
  int ticksAtEnd = -1;
  QTimer::singleShot(1000, &loop, [&] {
    ticksAtEnd = ticks;
    loop.quit();
  });
  std::this_thread::sleep_for(300ms);  // the wall clock moves; the programs' clock does not
  loop.exec();
  EXPECT_EQ(ticksAtEnd, 10);
  EXPECT_EQ(programTime->NowMs() - start, 1000);
}

randomop::HangLimits Brief() { return {.hang = 200ms}; }

// A loop that spins without answering is caught, with the action it was doing.
TEST(Watchdog, ReportsALoopThatSpinsWithoutAnswering) {
  testing::internal::CaptureStderr();
  {
    randomop::Watchdog watchdog([] { return std::string("spinning"); }, Brief());
    const auto deadline = std::chrono::steady_clock::now() + 120s;  // bounds a broken watchdog only
    while (watchdog.hangs() == 0 && std::chrono::steady_clock::now() < deadline) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(watchdog.hangs(), 1);
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("HANG: the event loop has not answered in 200 ms of "
                                                        "processor time, during: spinning"),
            std::string::npos);
}

// Kept off the processor (as on a busy machine) the loop is slow to answer, not hung.
TEST(Watchdog, DoesNotCountTimeTheLoopWasNotGivenTheProcessor) {
  randomop::Watchdog watchdog([] { return std::string("waiting"); }, Brief());
  std::this_thread::sleep_for(700ms);
  QCoreApplication::processEvents();
  EXPECT_EQ(watchdog.hangs(), 0);
}

// A loop blocked in a wait that never ends is stuck for good: the program ends.
TEST(WatchdogDeathTest, EndsAProgramWhoseLoopIsStuckForGood) {
  EXPECT_EXIT(
      {
        randomop::Watchdog watchdog([] { return std::string("waiting forever"); }, {.hang = 200ms, .stuck = 1s});
        std::this_thread::sleep_for(600s);
      },
      testing::ExitedWithCode(3), "STUCK: no answer for 1 s, during: waiting forever");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  programTime = new randomop::ProgramTime;
  QCoreApplication::setEventDispatcher(programTime);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
