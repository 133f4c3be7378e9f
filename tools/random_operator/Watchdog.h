#pragma once
// Watches the event loop from a second thread: every 100 ms it posts a question to
// the main thread and times the answer. An answer later than 2 s is a hang; a loop
// that does not answer for a minute is stuck for good, and the program ends (exit 3)
// after saying during which action it stuck.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace randomop {

class Watchdog {
 public:
  // `doing` names the action under way (read from the watching thread).
  explicit Watchdog(std::function<std::string()> doing);
  ~Watchdog();

  int hangs() const { return hangs_; }
  double longestAnswerMs() const { return longestNs_ / 1e6; }

 private:
  void Watch();

  std::function<std::string()> doing_;
  std::atomic<bool> stop_ = false;
  std::atomic<long> asked_ = 0, answered_ = 0;
  std::atomic<int> hangs_ = 0;
  std::atomic<long long> longestNs_ = 0;
  std::thread thread_;
};

}  // namespace randomop
