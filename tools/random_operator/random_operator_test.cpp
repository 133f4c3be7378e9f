// The random operator's clock and watchdog, on the same event loop as the operator's.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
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
