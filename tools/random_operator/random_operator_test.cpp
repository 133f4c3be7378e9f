// The random operator's clock and watchdog, on the same event loop as the operator's.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "tests/support/TestRun.h"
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
constexpr auto kBoundsABrokenWatchdog = 120s;

long long NsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// This thread's time waiting for a processor, as the kernel counts it.
long long QueuedNs() {
  std::ifstream stat("/proc/self/task/" + std::to_string(gettid()) + "/schedstat");
  long long running = 0, queued = -1;
  stat >> running >> queued;
  return queued;
}

// A loop that spins without answering is caught, with the action it was doing.
TEST(Watchdog, ReportsALoopThatSpinsWithoutAnswering) {
  testing::internal::CaptureStderr();
  {
    randomop::Watchdog watchdog([] { return std::string("spinning"); }, Brief());
    const auto deadline = std::chrono::steady_clock::now() + kBoundsABrokenWatchdog;
    while (watchdog.hangs() == 0 && std::chrono::steady_clock::now() < deadline) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(watchdog.hangs(), 1);
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("HANG: the event loop has not answered in 200 ms, waits for "
                                                        "a processor not counted, during: spinning"),
            std::string::npos);
}

// A loop frozen in a wait is caught too, though it spends no processor time.
TEST(Watchdog, ReportsALoopFrozenInAWait) {
  ASSERT_GE(QueuedNs(), 0) << "the kernel keeps no waits for a processor here";
  const long long processorAt = NsOf(CLOCK_THREAD_CPUTIME_ID);
  testing::internal::CaptureStderr();
  {
    randomop::Watchdog watchdog([] { return std::string("sleeping"); }, Brief());
    const auto deadline = std::chrono::steady_clock::now() + kBoundsABrokenWatchdog;
    while (watchdog.hangs() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(watchdog.hangs(), 1);
  }
  EXPECT_LT(NsOf(CLOCK_THREAD_CPUTIME_ID) - processorAt, 200'000'000) << "the loop was not frozen in a wait";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("HANG: the event loop has not answered in 200 ms, waits for "
                                                        "a processor not counted, during: sleeping"),
            std::string::npos);
}

// Programs that keep this thread's core busy: each spins on it until killed.
class BusyCore {
 public:
  explicit BusyCore(int programs) {
    sched_getaffinity(0, sizeof all_, &all_);
    int core = 0;
    while (!CPU_ISSET(core, &all_)) ++core;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    sched_setaffinity(0, sizeof one, &one);  // this thread, and the children it forks
    for (int i = 0; i < programs; ++i)
      if (const pid_t pid = fork(); pid == 0)
        for (std::atomic<unsigned> spins = 0;;) spins.fetch_add(1, std::memory_order_relaxed);
      else
        busy_.push_back(pid);
  }
  ~BusyCore() {
    for (pid_t pid : busy_) kill(pid, SIGKILL);
    for (pid_t pid : busy_) waitpid(pid, nullptr, 0);
    sched_setaffinity(0, sizeof all_, &all_);
  }

 private:
  cpu_set_t all_;
  std::vector<pid_t> busy_;
};

// Kept off the processor by programs on its core, as on a busy machine, the loop is
// slow to answer, not hung: by the kernel's own figures it waited for the core well
// past the limit, while it ran and waited for nothing else far less than the limit.
// The watching ends before the busy programs do: ending them is no part of the load.
TEST(Watchdog, DoesNotCountTimeTheLoopWaitedForAProcessor) {
  const long long queuedAt = QueuedNs();
  ASSERT_GE(queuedAt, 0) << "the kernel keeps no waits for a processor here";
  std::optional<randomop::Watchdog> watchdog(
      std::in_place, [] { return std::string("kept waiting"); }, Brief());
  long long queued = 0, processor = 0;
  int hangs = -1;
  {
    const BusyCore busy(8);
    const long long processorAt = NsOf(CLOCK_THREAD_CPUTIME_ID);  // starting the busy programs is no part of it
    const auto deadline = std::chrono::steady_clock::now() + kBoundsABrokenWatchdog;
    do {
      queued = QueuedNs() - queuedAt;
      processor = NsOf(CLOCK_THREAD_CPUTIME_ID) - processorAt;
    } while (queued < 3 * 200'000'000 && processor < 100'000'000 && std::chrono::steady_clock::now() < deadline);
    QCoreApplication::processEvents();
    hangs = watchdog->hangs();
    watchdog.reset();
  }
  ASSERT_GE(queued, 3 * 200'000'000) << "the programs did not keep the core busy";
  EXPECT_EQ(hangs, 0);
}

// Qt paints large areas with threads of its pool while the loop waits for them: kept
// off their core, they are slow and the loop with them, not hung. By the kernel's
// figures the painter waited for the core well past the limit, and ran far less.
TEST(Watchdog, DoesNotCountTimeQtsPaintingThreadsWaitedForAProcessor) {
  ASSERT_GE(QueuedNs(), 0) << "the kernel keeps no waits for a processor here";
  std::optional<randomop::Watchdog> watchdog(
      std::in_place, [] { return std::string("painting"); }, Brief());
  std::atomic<long long> queued = 0, processor = 0;
  int hangs = -1;
  {
    const BusyCore busy(8);
    QThreadPool painters;  // its thread starts on the busy core, as Qt's pool does
    QSemaphore painted;
    painters.start([&] {
      const long long queuedAt = QueuedNs(), processorAt = NsOf(CLOCK_THREAD_CPUTIME_ID);
      const auto deadline = std::chrono::steady_clock::now() + kBoundsABrokenWatchdog;
      do {
        queued = QueuedNs() - queuedAt;
        processor = NsOf(CLOCK_THREAD_CPUTIME_ID) - processorAt;
      } while (queued < 3 * 200'000'000 && processor < 100'000'000 && std::chrono::steady_clock::now() < deadline);
      painted.release();
    });
    painted.acquire();  // as Qt's raster engine waits for its fills
    QCoreApplication::processEvents();
    hangs = watchdog->hangs();
    watchdog.reset();
  }
  ASSERT_GE(queued, 3 * 200'000'000) << "the programs did not keep the core busy";
  EXPECT_EQ(hangs, 0);
}

// What the loop was held for, from the kernel's figures between two readings: its
// time on a processor, and the time found asleep at both ends of a reading's interval
// less any of it the kernel counts as a wait for a processor.
TEST(Watchdog, CountsAsBlockedOnlyWhatWasNeitherRunningNorWaitingForAProcessor) {
  using W = randomop::Watchdog;
  constexpr long long ms = 1'000'000;
  // Each over one second, in ms: the state both readings found, the kernel's figures,
  // the time the readings found it asleep (and on a disk), and the time it was blocked.
  const struct {
    const char* what;
    char state;
    long long running, queued, asleep, onDisk;  // queued -1: the kernel keeps no figure
    long long blocked;
  } cases[] = {
      {"spinning, kept off its core half the time", 'R', 500, 500, 0, 0, 0},
      {"asleep in a wait", 'S', 0, 0, 1000, 0, 1000},
      {"asleep at each reading, woken and kept waiting for a processor between", 'S', 10, 600, 1000, 0, 390},
      {"asleep on a disk", 'D', 0, 0, 1000, 1000, 1000},
      {"no figure of the waits for a processor", 'S', 10, -1, 700, 0, 700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const long long queuedAtStart = c.queued < 0 ? -1 : 0;
    const W::Times from{0, 0, queuedAtStart, c.state};
    const W::Times to{1000 * ms, c.running * ms, c.queued < 0 ? -1 : c.queued * ms, c.state};
    const W::Held held = W::HeldBetween(from, to, {c.asleep * ms, c.onDisk * ms});
    EXPECT_EQ(held.running, c.running * ms / randomop::kBuildSlowness);
    EXPECT_EQ(held.blocked, c.blocked * ms);
    EXPECT_EQ(held.onDisk, c.onDisk * ms);
    EXPECT_EQ(held.stuck, (c.running + c.blocked) * ms);
  }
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
  return RunTests();
}
