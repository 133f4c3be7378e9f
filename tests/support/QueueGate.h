#pragma once
// Holds the database's work queue at a point: the jobs posted after the gate wait
// until the test opens it (or the gate goes), whatever the machine's speed.
#include <latch>
#include <memory>

#include "framework/database/WorkQueue.h"
#include "tests/support/Ui.h"

class QueueGate {
 public:
  QueueGate() {
    auto& queue = fw::WorkQueue::Database();
    queue.Post([reached = reached_] { return fw::WorkQueue::Then([reached] { *reached = true; }); });
    queue.Post([open = open_] {
      open->wait();
      return fw::WorkQueue::Then();
    });
  }
  ~QueueGate() { Open(); }
  QueueGate(const QueueGate&) = delete;
  QueueGate& operator=(const QueueGate&) = delete;

  // Returns once every job posted before the gate has run and been answered.
  bool AwaitReached() const {
    return ui::Await([reached = reached_] { return *reached; });
  }
  void Open() {
    if (!opened_) open_->count_down();
    opened_ = true;
  }

 private:
  std::shared_ptr<bool> reached_ = std::make_shared<bool>(false);
  std::shared_ptr<std::latch> open_ = std::make_shared<std::latch>(1);
  bool opened_ = false;
};
