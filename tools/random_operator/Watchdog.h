#pragma once
// Watches the event loop from a second thread: every 100 ms it posts a question to
// the main thread and waits for the answer. What counts is the time the main thread
// was held, not the wall clock: the time it ran and the time it was blocked in a wait
// (a sleep, a lock, a file), but never the time it was ready and waiting for a
// processor. The kernel tells them apart: the thread's own clock gives its time on a
// processor; its state, read every 5 ms, says whether it sleeps in a wait or is ready
// to run (running or queued for a processor), and its schedstat gives the time it was
// queued, which the blocked time never exceeds. So a busy machine that keeps the
// program waiting for a core is never a hang:
// Qt paints large areas with threads of its pool ("Thread (pooled)"), and the loop waits
// for them: while the loop waits and one of them is ready to run, the loop counts as
// waiting for their work, so their processor time counts as the loop's and their waits
// for a processor do not.
// - a loop that does not answer in 2 s of held time is a hang; its processor time
//   counts a fifth in the sanitizers' build, which runs the same loop that much slower;
// - a loop that does not answer in a minute of held time is stuck for good, and the
//   program ends (exit 3) after saying during which action it stuck.
#include <pthread.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace randomop {

// The sanitizers make the same loop several times slower (every allocation is
// recorded), so their build counts its processor time that much less.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kBuildSlowness = 5;
#else
inline constexpr int kBuildSlowness = 1;
#endif

struct HangLimits {
  std::chrono::nanoseconds hang = std::chrono::seconds(2);
  std::chrono::nanoseconds stuck = std::chrono::seconds(60);
};

class Watchdog {
 public:
  // Made on the main thread, whose loop it watches. `doing` names the action under
  // way (read from the watching thread).
  explicit Watchdog(std::function<std::string()> doing, HangLimits limits = {});
  ~Watchdog();

  int hangs() const { return hangs_; }
  double longestAnswerMs() const { return longestNs_ / 1e6; }
  // The answer the loop was held longest for: how long, of it how long running (at the
  // build's pace) and blocked, and during which action.
  std::string longestHeld() const;

  // The main thread's times and state as the kernel keeps them, times in ns.
  struct Times {
    long long wall;
    long long running;
    long long queued;  // ready, waiting for a processor; -1 where the kernel keeps no figure
    char state;        // R running or ready, S asleep in a wait, D asleep on a disk, ...
    long long paintersRunning = 0;  // Qt's painting threads' time on a processor
    bool painterReady = false;      // one of them running or ready to run
    bool Asleep() const { return state == 'S' || state == 'D'; }
  };
  // The time between readings that found the thread asleep at both ends, and of it on a
  // disk; and the time of it that the painting threads it waits for were ready to run.
  struct Asleep {
    long long any = 0;
    long long onDisk = 0;
    long long onPainters = 0;
    void Add(const Times& last, const Times& now);
  };
  // How long the main thread was held between two readings of its times.
  struct Held {
    long long running;  // at the build's pace, the painting threads' while it waited for them
    long long blocked;
    long long onDisk;  // of the blocked time
    long long stuck;   // running in full, and blocked
    long long hang() const { return running + blocked; }
  };
  static Held HeldBetween(const Times& from, const Times& to, const Asleep& asleep);

 private:
  Times MainThreadTimes() const;
  void Watch();

  std::function<std::string()> doing_;
  HangLimits limits_;
  clockid_t mainClock_;
  std::string schedstat_, stat_;  // the main thread's scheduler figures and its state
  std::atomic<bool> stop_ = false;
  std::atomic<long> asked_ = 0, answered_ = 0;
  std::atomic<int> hangs_ = 0;
  std::atomic<long long> longestNs_ = 0;
  mutable std::mutex longestLock_;
  Held longestHeld_{};
  std::string longestDoing_;
  std::thread thread_;
};

}  // namespace randomop
