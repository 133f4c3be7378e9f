#include "tools/random_operator/Watchdog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <fstream>
#include <time.h>
#include <unistd.h>

namespace randomop {
namespace {
using Clock = std::chrono::steady_clock;

long long Ns(Clock::duration duration) { return std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count(); }
}  // namespace

Watchdog::Watchdog(std::function<std::string()> doing, HangLimits limits)
    : doing_(std::move(doing)),
      limits_(limits),
      schedstat_("/proc/self/task/" + std::to_string(gettid()) + "/schedstat") {
  pthread_getcpuclockid(pthread_self(), &mainClock_);
  thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
  stop_ = true;
  thread_.join();
}

long long Watchdog::ProcessorNs() const {
  timespec now{};
  clock_gettime(mainClock_, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The second figure of the thread's schedstat; none where the kernel keeps none
// (then every second of the wall clock counts toward stuck).
long long Watchdog::WaitingForCoreNs() const {
  std::ifstream stat(schedstat_);
  long long running = 0, waiting = 0;
  return stat >> running >> waiting ? waiting : 0;
}

void Watchdog::Watch() {
  while (!stop_) {
    const long question = ++asked_;
    const auto askedAt = Clock::now();
    const long long cpuAt = ProcessorNs(), waitingAt = WaitingForCoreNs();
    QMetaObject::invokeMethod(
        qApp, [this, question] { answered_ = question; }, Qt::QueuedConnection);
    bool counted = false;
    while (!stop_ && answered_ < question) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (!counted && ProcessorNs() - cpuAt > limits_.hang.count()) {
        counted = true;
        ++hangs_;
        std::fprintf(stderr, "HANG: the event loop has not answered in %lld ms of processor time, during: %s\n",
                     (long long)(limits_.hang.count() / 1'000'000), doing_().c_str());
      }
      if (Ns(Clock::now() - askedAt) - (WaitingForCoreNs() - waitingAt) > limits_.stuck.count()) {
        std::fprintf(stderr, "STUCK: no answer for %lld s, during: %s\n",
                     (long long)(limits_.stuck.count() / 1'000'000'000), doing_().c_str());
        std::fflush(stderr);
        _exit(3);
      }
    }
    const long long took = Ns(Clock::now() - askedAt), cpu = ProcessorNs() - cpuAt;
    if (!stop_ && took > longestNs_) longestNs_ = took;
    if (!stop_ && cpu > longestCpuNs_) longestCpuNs_ = cpu;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace randomop
