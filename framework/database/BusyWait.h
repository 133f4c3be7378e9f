#pragma once
// How a statement waits for a database file that another connection holds.
//
// The program's own database thread (the work queue's) stores and loads while the
// event loop reads. When a statement of the event loop finds the file held while
// that thread runs a statement, the holder is most likely this program, not another
// one: the statement waits for that statement to end, and that wait is not counted
// against its busy timeout, which bounds the wait for another program. It has a bound
// of its own, a few frames: past it (the program's own export holds the file, say)
// the statement fails as busy, so the event loop is never held for long. Whenever
// the database thread itself waits for a held file, the others go on counting.
#include <chrono>

struct sqlite3;

namespace fw {

// Marks the calling thread, for its life, as the one that does the program's own
// database work.
void MarkDatabaseWorkThread();
// On that thread, between two pieces of work: no statement of it runs, nor any
// transaction it left open.
void OwnWorkEnded();

// Held around each running of a statement on the connection: on the database work
// thread it marks that thread's statement as running, and afterwards as long as the
// connection stays inside a transaction, whose locks last until it ends; elsewhere it
// does nothing.
class RunningStatement {
 public:
  explicit RunningStatement(sqlite3* handle);
  ~RunningStatement();
  RunningStatement(const RunningStatement&) = delete;
  RunningStatement& operator=(const RunningStatement&) = delete;

 private:
  sqlite3* handle_;
  bool marked_;
};

// A held file makes the connection's statements wait as above: at most `timeoutMs` of
// waiting not spent on the program's own database work, then they fail as busy.
void WaitWhenBusy(sqlite3* handle, int timeoutMs);
// Whether the calling thread's statement that just failed as busy gave up waiting for
// the program's own database work rather than for another holder; asking forgets it.
bool GaveUpOnOwnWork();

// For the scope's life, on the calling thread (the database work thread): a statement
// that finds the file held waits on past its busy timeout, in the same short steps,
// until `patience` has passed since the scope began. It gets in whenever the other
// program lets go, however long that program goes on writing in turns.
class WaitForTurn {
 public:
  explicit WaitForTurn(std::chrono::milliseconds patience);
  ~WaitForTurn();
  WaitForTurn(const WaitForTurn&) = delete;
  WaitForTurn& operator=(const WaitForTurn&) = delete;

 private:
  std::chrono::steady_clock::time_point before_;
};

// For the scope's life, on every thread: no statement waits for a held file past
// `within` from now, whatever its busy timeout or patience (the program is ending, say).
class WaitsEndBy {
 public:
  explicit WaitsEndBy(std::chrono::milliseconds within);
  ~WaitsEndBy();
  WaitsEndBy(const WaitsEndBy&) = delete;
  WaitsEndBy& operator=(const WaitsEndBy&) = delete;

 private:
  std::chrono::steady_clock::time_point before_;
};

namespace testing {
// How many times a statement of any connection has found the file held.
int BusyWaits();
// The longest wait for a held file (its busy timeout, in ms) asked by a statement off
// the database work thread (the event loop's) that found the file held, since the last
// call; 0 when none found it held.
int LongestWaitOffWorkThread();
// How long a statement off the database thread waits for the program's own work, in
// ms; below 0 puts back the programs' own bound.
void SetOwnWorkWait(int milliseconds);
// The clock the waits above end by stands still from now on, and moves only when
// moved: a test drives how long a wait has lasted, whatever the machine's speed.
// False gives back the steady clock.
void DriveWaitClock(bool driven);
void MoveWaitClock(std::chrono::milliseconds by);
}  // namespace testing

}  // namespace fw
