#include "tools/random_operator/Watchdog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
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
  if (MainThreadTimes().queued < 0)
    std::fprintf(stderr, "The kernel keeps no waits for a processor: only processor time counts toward a hang.\n");
  thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
  stop_ = true;
  thread_.join();
}

// The processor time from the thread's own clock, which is exact; the wait for a
// processor from the second figure of its schedstat.
Watchdog::Times Watchdog::MainThreadTimes() const {
  Times times{Ns(Clock::now().time_since_epoch()), 0, -1};
  timespec running{};
  clock_gettime(mainClock_, &running);
  times.running = running.tv_sec * 1'000'000'000LL + running.tv_nsec;
  std::ifstream stat(schedstat_);
  long long onProcessor = 0, queued = 0;
  if (stat >> onProcessor >> queued) times.queued = queued;
  return times;
}

// What is neither running nor queued for a processor was blocked in a wait. The
// kernel adds a wait for a processor to its figure once the wait ends, so one
// still going on counts as blocked until then: a few scheduler slices at most.
Watchdog::Held Watchdog::HeldBetween(const Times& from, const Times& to) {
  const long long wall = to.wall - from.wall, running = to.running - from.running;
  if (from.queued < 0 || to.queued < 0) return {running / kBuildSlowness, wall};
  const long long blocked = std::max(0LL, wall - running - (to.queued - from.queued));
  return {running / kBuildSlowness + blocked, running + blocked};
}

void Watchdog::Watch() {
  while (!stop_) {
    const long question = ++asked_;
    const Times askedAt = MainThreadTimes();
    QMetaObject::invokeMethod(
        qApp, [this, question] { answered_ = question; }, Qt::QueuedConnection);
    bool counted = false;
    while (!stop_ && answered_ < question) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const Held held = HeldBetween(askedAt, MainThreadTimes());
      if (!counted && held.hang > limits_.hang.count()) {
        counted = true;
        ++hangs_;
        std::fprintf(stderr,
                     "HANG: the event loop has not answered in %lld ms, waits for a processor not counted, during: %s\n",
                     (long long)(limits_.hang.count() / 1'000'000), doing_().c_str());
      }
      if (held.stuck > limits_.stuck.count()) {
        std::fprintf(stderr, "STUCK: no answer for %lld s, during: %s\n",
                     (long long)(limits_.stuck.count() / 1'000'000'000), doing_().c_str());
        std::fflush(stderr);
        _exit(3);
      }
    }
    const Times answeredAt = MainThreadTimes();
    const long long took = answeredAt.wall - askedAt.wall, held = HeldBetween(askedAt, answeredAt).hang;
    if (!stop_ && took > longestNs_) longestNs_ = took;
    if (!stop_ && held > longestHeldNs_) longestHeldNs_ = held;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace randomop
