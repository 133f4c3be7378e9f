#include "framework/database/BusyWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <iterator>
#include <limits>
#include <mutex>
#include <utility>

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

// The steps of a wait, in ms, as SQLite's own busy timeout takes them: short at first,
// so a lock held for a moment costs a moment.
constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

// How long a statement off the database thread waits for the program's own work, in
// all: a store holds the file for a moment, but an export of a season's roster holds
// it for seconds, while the window must go on painting.
constexpr int kOwnWorkWaitMs = 100;
std::atomic<int> ownWorkWaitMs{kOwnWorkWaitMs};  // set by tests

std::mutex gate;
std::condition_variable passed;
bool ownStatementRunning = false;  // guarded by gate
std::atomic<int> busyWaits{0};
std::atomic<int> longestWaitOffWorkThread{0};  // the longest wait asked by a statement that met a held file there
// No wait goes past it; read on every thread.
std::atomic<Clock::rep> waitsEnd{Clock::time_point::max().time_since_epoch().count()};
// The waits' clock: the steady clock, or one a test moves by hand (moved under the gate).
std::atomic<bool> clockDriven{false};
std::atomic<Clock::rep> drivenNow{0};

Clock::time_point Now() { return clockDriven ? Clock::time_point(Clock::duration(drivenNow.load())) : Clock::now(); }

thread_local bool onWorkThread = false;
// The current wait of this thread's statement: the ms counted so far and the steps
// taken, when its wait for the program's own work ends, and whether it gave up on it.
thread_local int countedMs = 0;
thread_local int stepsTaken = 0;
thread_local Clock::time_point ownWorkWaitEnds;
thread_local bool gaveUpOnOwnWork = false;
// Until then this thread's statements wait past their busy timeout.
thread_local Clock::time_point patientUntil = Clock::time_point::min();

// Whole ms from now to `then`, at least 1.
int MsUntil(Clock::time_point then, Clock::time_point now) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(then - now).count();
  return int(std::clamp<int64_t>(ms, 1, std::numeric_limits<int>::max()));
}

void markOwnStatement(bool running) {
  {
    std::lock_guard lock(gate);
    ownStatementRunning = running;
  }
  if (!running) passed.notify_all();
}

enum class OwnWork { None, Ended, StillHeld };

// Waits while the database thread runs a statement, until the statement's wait for it
// ends. A driven clock wakes the wait each time it is moved.
OwnWork waitForOwnStatement() {
  std::unique_lock lock(gate);
  if (!ownStatementRunning) return OwnWork::None;
  while (ownStatementRunning) {
    if (Now() >= ownWorkWaitEnds) return OwnWork::StillHeld;
    if (clockDriven)
      passed.wait(lock);
    else
      passed.wait_until(lock, ownWorkWaitEnds);
  }
  return OwnWork::Ended;
}

int waitWhenBusy(void* timeout, int timesCalled) {
  const int limit = int(reinterpret_cast<intptr_t>(timeout));
  if (timesCalled == 0) {
    if (!onWorkThread && limit > longestWaitOffWorkThread) longestWaitOffWorkThread = limit;
    countedMs = stepsTaken = 0;
    ownWorkWaitEnds = Now() + std::chrono::milliseconds(ownWorkWaitMs);
    gaveUpOnOwnWork = false;
  }
  ++busyWaits;  // counted once the wait's end is set: a test that sees it may move the clock
  // The holder is the program's own statement: try again once it has ended, nothing
  // counted against the timeout; fail as busy once the wait for it has run out.
  if (!onWorkThread) {
    switch (waitForOwnStatement()) {
      case OwnWork::Ended:
        return 1;
      case OwnWork::StillHeld:
        gaveUpOnOwnWork = true;
        return 0;
      case OwnWork::None:
        break;
    }
  }
  const auto now = Now();
  const auto end = Clock::time_point(Clock::duration(waitsEnd.load()));
  if (now >= end) return 0;
  const bool patient = now < patientUntil;
  if (countedMs >= limit && !patient) return 0;
  int step = std::min(kSteps[std::min(stepsTaken, int(std::size(kSteps)) - 1)],
                      MsUntil(patient ? std::min(patientUntil, end) : end, now));
  if (!patient) step = std::min(step, limit - countedMs);
  ++stepsTaken;
  countedMs += step;
  // While the database thread waits for another program, the event loop's statements go on.
  if (onWorkThread) markOwnStatement(false);
  sqlite3_sleep(step);
  if (onWorkThread) markOwnStatement(true);
  return 1;
}

}  // namespace

void MarkDatabaseWorkThread() { onWorkThread = true; }

void OwnWorkEnded() {
  if (onWorkThread) markOwnStatement(false);
}

RunningStatement::RunningStatement(sqlite3* handle) : handle_(handle), marked_(onWorkThread) {
  if (marked_) markOwnStatement(true);
}

RunningStatement::~RunningStatement() {
  if (marked_) markOwnStatement(!sqlite3_get_autocommit(handle_));
}

void WaitWhenBusy(sqlite3* handle, int timeoutMs) {
  sqlite3_busy_handler(handle, waitWhenBusy, reinterpret_cast<void*>(intptr_t(std::max(timeoutMs, 0))));
}

bool GaveUpOnOwnWork() { return std::exchange(gaveUpOnOwnWork, false); }

WaitForTurn::WaitForTurn(std::chrono::milliseconds patience) : before_(patientUntil) {
  patientUntil = Now() + patience;
}

WaitForTurn::~WaitForTurn() { patientUntil = before_; }

WaitsEndBy::WaitsEndBy(std::chrono::milliseconds within) : before_(Clock::duration(waitsEnd.load())) {
  waitsEnd = std::min(Now() + within, before_).time_since_epoch().count();
}

WaitsEndBy::~WaitsEndBy() { waitsEnd = before_.time_since_epoch().count(); }

int testing::BusyWaits() { return busyWaits; }

int testing::LongestWaitOffWorkThread() { return longestWaitOffWorkThread.exchange(0); }

void testing::SetOwnWorkWait(int milliseconds) { ownWorkWaitMs = milliseconds < 0 ? kOwnWorkWaitMs : milliseconds; }

void testing::DriveWaitClock(bool driven) {
  {
    std::lock_guard lock(gate);
    drivenNow = Clock::now().time_since_epoch().count();
    clockDriven = driven;
  }
  passed.notify_all();
}

void testing::MoveWaitClock(std::chrono::milliseconds by) {
  {
    std::lock_guard lock(gate);
    drivenNow += Clock::duration(by).count();
  }
  passed.notify_all();
}

}  // namespace fw
