#include "framework/database/WorkQueue.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <exception>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"
#include "framework/database/BusyWait.h"

namespace fw {

namespace {
WorkQueue* databaseQueue = nullptr;  // once made: only a program that stores has the thread
}

WorkQueue& WorkQueue::Database() {
  static WorkQueue queue;
  databaseQueue = &queue;
  return queue;
}

void WorkQueue::FinishDatabase() {
  if (databaseQueue) databaseQueue->Finish();
}

WorkQueue::WorkQueue() : thread_([this] { Run(); }) {}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace_back();  // no job: the thread ends there, once the jobs before it have run
  }
  wake_.notify_one();
  thread_.join();
  delete home_;
}

void WorkQueue::Post(Job job) {
  if (!home_) home_ = new QObject;
  ++outstanding_;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkQueue::Finish() {
  while (!Drained()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WorkQueue::Run() {
  MarkDatabaseWorkThread();
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !jobs_.empty(); });
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    if (!job) return;
    Then then;
    {
      // However the job ends, its statements have ended, and a transaction it left open
      // was rolled back as its connection closed: the event loop waits for it no more.
      struct OwnWork {
        ~OwnWork() { OwnWorkEnded(); }
      } const ends;
      try {
        then = job();
      } catch (const std::exception& failure) {
        // Told on the event loop, as a failure of a handler is.
        then = [text = QString::fromUtf8(failure.what())] { throw Failure(text); };
      } catch (...) {
        then = [] { throw Failure("unknown failure"); };
      }
    }
    QMetaObject::invokeMethod(
        home_,
        [this, then = std::move(then)] {
          --outstanding_;
          if (then) Guard(then);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace fw
