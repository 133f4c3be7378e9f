#include "tools/random_operator/Watchdog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <time.h>
#include <unistd.h>

namespace randomop {
namespace {
using Clock = std::chrono::steady_clock;

long long Ns(Clock::duration duration) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
}

// The state letter after the name in a thread's stat; '?' when it cannot be read.
char StateOf(const std::string& stat) {
  std::ifstream file(stat);
  std::string line;
  std::getline(file, line);
  const size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
}

// Qt's pool threads, which paint large areas for the loop: their time on a processor,
// and whether one of them is running or ready to run.
void AddPainters(Watchdog::Times& times) {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || name != "Thread (pooled)") continue;
    std::ifstream schedstat(task.path() / "schedstat");
    long long onProcessor = 0;
    if (schedstat >> onProcessor) times.paintersRunning += onProcessor;
    if (StateOf(task.path() / "stat") == 'R') times.painterReady = true;
  }
}
}  // namespace

Watchdog::Watchdog(std::function<std::string()> doing, HangLimits limits)
    : doing_(std::move(doing)),
      limits_(limits),
      schedstat_("/proc/self/task/" + std::to_string(gettid()) + "/schedstat"),
      stat_("/proc/self/task/" + std::to_string(gettid()) + "/stat") {
  pthread_getcpuclockid(pthread_self(), &mainClock_);
  thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
  stop_ = true;
  thread_.join();
}

// The processor time from the thread's own clock, which is exact; the wait for a
// processor from the second figure of its schedstat; the state from the letter after
// the name in its stat.
Watchdog::Times Watchdog::MainThreadTimes() const {
  Times times{Ns(Clock::now().time_since_epoch()), 0, -1, '?'};
  timespec running{};
  clock_gettime(mainClock_, &running);
  times.running = running.tv_sec * 1'000'000'000LL + running.tv_nsec;
  std::ifstream schedstat(schedstat_);
  long long onProcessor = 0, queued = 0;
  if (schedstat >> onProcessor >> queued) times.queued = queued;
  times.state = StateOf(stat_);
  AddPainters(times);
  return times;
}

void Watchdog::Asleep::Add(const Times& last, const Times& now) {
  if (!last.Asleep() || !now.Asleep()) return;
  const long long interval = now.wall - last.wall;
  if (last.painterReady || now.painterReady)
    onPainters += interval;
  else
    any += interval;
  if (last.state == 'D' && now.state == 'D') onDisk += interval;
}

// Blocked is what was found asleep, and never more than what the kernel counts as
// neither running nor queued for a processor.
// The painting threads' processor time counts while the loop waited for them.
Watchdog::Held Watchdog::HeldBetween(const Times& from, const Times& to, const Asleep& asleep) {
  const long long wall = to.wall - from.wall, running = to.running - from.running;
  long long blocked = asleep.any;
  if (from.queued >= 0 && to.queued >= 0)
    blocked = std::clamp(wall - running - (to.queued - from.queued), 0LL, blocked);
  const long long painting =
      asleep.onPainters > 0 ? std::min(to.paintersRunning - from.paintersRunning, asleep.onPainters) : 0;
  return {(running + painting) / kBuildSlowness, blocked, std::min(asleep.onDisk, blocked),
          running + painting + blocked};
}

std::string Watchdog::longestHeld() const {
  std::lock_guard lock(longestLock_);
  char text[160];
  std::snprintf(
      text, sizeof text,
      "%lld ms held (%lld ms running at the build's pace, %lld ms blocked, %lld ms of it on a disk), during: ",
      longestHeld_.hang() / 1'000'000, longestHeld_.running / 1'000'000, longestHeld_.blocked / 1'000'000,
      longestHeld_.onDisk / 1'000'000);
  return text + longestDoing_;
}

void Watchdog::Watch() {
  while (!stop_) {
    const long question = ++asked_;
    const Times askedAt = MainThreadTimes();
    QMetaObject::invokeMethod(
        qApp, [this, question] { answered_ = question; }, Qt::QueuedConnection);
    bool counted = false;
    Times last = askedAt;
    Asleep asleep;
    while (!stop_ && answered_ < question) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const Times now = MainThreadTimes();
      asleep.Add(last, now);
      last = now;
      const Held held = HeldBetween(askedAt, now, asleep);
      if (!counted && held.hang() > limits_.hang.count()) {
        counted = true;
        ++hangs_;
        std::fprintf(
            stderr, "HANG: the event loop has not answered in %lld ms, waits for a processor not counted, during: %s\n",
            (long long)(limits_.hang.count() / 1'000'000), doing_().c_str());
      }
      if (held.stuck > limits_.stuck.count()) {
        std::fprintf(stderr, "STUCK: no answer for %lld s, during: %s\n",
                     (long long)(limits_.stuck.count() / 1'000'000'000), doing_().c_str());
        std::fflush(stderr);
        _exit(3);
      }
    }
    const long long took = last.wall - askedAt.wall;
    if (!stop_ && took > longestNs_) longestNs_ = took;
    if (const Held held = HeldBetween(askedAt, last, asleep); !stop_ && held.hang() > longestHeld_.hang()) {
      const std::string doing = doing_();
      std::lock_guard lock(longestLock_);
      longestHeld_ = held;
      longestDoing_ = doing;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace randomop
