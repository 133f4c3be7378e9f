#pragma once
// Watches the event loop from a second thread: every 100 ms it posts a question to
// the main thread and waits for the answer. What counts is the time the main thread
// was given the processor meanwhile, not the wall clock, so a busy machine that
// keeps the program waiting for a core is never a hang:
// - a loop that spends 2 s of processor time without answering is a hang (10 s in
//   the sanitizers' build);
// - a loop that does not answer for a minute while it was not waiting for a core
//   (running, or blocked in a wait that never ends) is stuck for good, and the
//   program ends (exit 3) after saying during which action it stuck.
#include <pthread.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace randomop {

// The sanitizers make the same loop several times slower (every allocation is
// recorded), so their build allows it that much more processor time.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kBuildSlowness = 5;
#else
inline constexpr int kBuildSlowness = 1;
#endif

struct HangLimits {
  std::chrono::nanoseconds hang = std::chrono::seconds(2) * kBuildSlowness;  // of the main thread's processor time
  std::chrono::nanoseconds stuck = std::chrono::seconds(60);  // not counting waits for a core
};

class Watchdog {
 public:
  // Made on the main thread, whose loop it watches. `doing` names the action under
  // way (read from the watching thread).
  explicit Watchdog(std::function<std::string()> doing, HangLimits limits = {});
  ~Watchdog();

  int hangs() const { return hangs_; }
  double longestAnswerMs() const { return longestNs_ / 1e6; }
  double longestProcessorMs() const { return longestCpuNs_ / 1e6; }

 private:
  void Watch();
  long long ProcessorNs() const;
  long long WaitingForCoreNs() const;

  std::function<std::string()> doing_;
  HangLimits limits_;
  clockid_t mainClock_;
  std::string schedstat_;  // the main thread's scheduler figures, for its waits for a core
  std::atomic<bool> stop_ = false;
  std::atomic<long> asked_ = 0, answered_ = 0;
  std::atomic<int> hangs_ = 0;
  std::atomic<long long> longestNs_ = 0, longestCpuNs_ = 0;
  std::thread thread_;
};

}  // namespace randomop
