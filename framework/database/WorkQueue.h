#pragma once
// Work that may wait (on a file another program holds, on a disk) runs here
// rather than on the event loop: one thread takes the jobs in the order they
// were posted, and what each job found is handed back to the event loop.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

namespace fw {

class WorkQueue {
 public:
  // What runs on the event loop once a job is done.
  using Then = std::function<void()>;
  // Runs on the queue's thread; must not touch windows or controls.
  using Job = std::function<Then()>;

  // The program's one queue for database work: one writer, statements in the order made.
  static WorkQueue& Database();

  WorkQueue();
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Call on the event loop. The job runs after every job posted before it; what it
  // gives back runs on the event loop, inside the failure guard.
  void Post(Job job);
  // On the event loop: no job waits, runs, or has its result still to be handed back.
  bool Drained() const { return outstanding_ == 0; }
  // On the event loop's thread once the loop has ended, before the application
  // object goes: runs every job still posted and hands back what each found
  // (a failure to tell, say), including the jobs those answers post.
  void Finish();
  // Finish on the program's database queue, if the program ever made it.
  static void FinishDatabase();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;     // an empty job last: the queue is going
  int outstanding_ = 0;      // read and written on the event loop only
  QObject* home_ = nullptr;  // lives on the event loop; results are posted to it
  std::thread thread_;
};

}  // namespace fw
