// The database used from the event loop and from the program's own database work
// thread at once: statements counted on both, the event loop's wait for that thread's
// work (bounded), a job's hold on the file ending however the job ends, and the
// database thread's wait for its turn past its busy timeout.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "framework/database/BusyWait.h"
#include "framework/database/Database.h"
#include "framework/database/WorkQueue.h"
#include "tests/framework/DatabaseFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// The event loop and the database's work thread run statements at once: every
// statement of both is counted, and the one a test asks to fail fails once.
TEST_F(DatabaseTest, StatementsOfTwoThreadsAtOnceAreEachCounted) {
  constexpr int kEach = 50000;
  fw::testing::FailNthStatement(kEach);
  std::atomic<bool> go{false};
  std::atomic<int> failed{0};
  const auto run = [&] {
    Database db(path);
    EXPECT_TRUE(db.Connect());
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kEach; ++i)
      if (!db.SQLExecute("SELECT 1")) ++failed;
  };
  std::thread other(run);
  go = true;
  run();
  other.join();
  EXPECT_EQ(fw::testing::StatementsSince(), 2 * kEach);
  EXPECT_EQ(failed, 1);
  fw::testing::FailNthStatement(0);
}

// A file held by the program's own database thread is waited for, however short the
// statement's busy timeout: the holder is this program. That wait has its own bound,
// past which the statement fails as held by the program's own work. Held by anyone
// else, the file is waited for only the busy timeout, then the statement fails as
// busy; also while the program's own database thread waits for that holder too.
TEST_F(DatabaseTest, TheProgramsOwnDatabaseWorkIsWaitedForAndAnotherHolderOnlyForTheTimeout) {
  using namespace std::chrono_literals;
  constexpr auto kOwnWorkWait = 100ms;  // the programs' bound: a few frames
  enum class Holder { OwnWork, OwnWorkPastItsWait, Another, AnotherWhileOwnWorkWaits };
  for (const Holder holding :
       {Holder::OwnWork, Holder::OwnWorkPastItsWait, Holder::Another, Holder::AnotherWhileOwnWorkWaits}) {
    SCOPED_TRACE(holding == Holder::OwnWork              ? "the program's own database thread holds the file"
                 : holding == Holder::OwnWorkPastItsWait ? "the program's own database thread holds it past the wait"
                 : holding == Holder::Another            ? "another holds the file"
                                              : "another holds the file, the program's own thread waits for it");
    const bool ownWork = holding == Holder::OwnWork || holding == Holder::OwnWorkPastItsWait;
    // Long enough that only a hang would end it, where the holder lets go once met.
    fw::testing::SetOwnWorkWait(holding == Holder::OwnWork ? 60'000 : -1);
    // Past the wait for its own work, the program's bound is all that ends the reader's
    // wait: the waits' clock moves by that bound alone, and the holder keeps the file
    // until the reader has answered.
    fw::testing::DriveWaitClock(holding == Holder::OwnWorkPastItsWait);
    std::atomic<bool> held{false}, readerDone{false};
    const int waitsBefore = fw::testing::BusyWaits();
    const auto bound = std::chrono::steady_clock::now() + 60s;  // only a hang ends at it
    std::thread holder([&] {
      if (ownWork) fw::MarkDatabaseWorkThread();
      Database own(path);
      EXPECT_TRUE(own.Connect());
      EXPECT_TRUE(own.SQLExecute("BEGIN EXCLUSIVE"));
      EXPECT_TRUE(own.SQLExecute("UPDATE People SET Count=7 WHERE Name='Bob'"));
      held = true;
      // Until the reader has met the lock, and well past its own timeout: or, held by
      // another or past the reader's wait for own work, until the reader has given up.
      while (fw::testing::BusyWaits() == waitsBefore && std::chrono::steady_clock::now() < bound)
        std::this_thread::yield();
      if (holding == Holder::OwnWork) std::this_thread::sleep_for(200ms);
      if (holding == Holder::OwnWorkPastItsWait) fw::testing::MoveWaitClock(kOwnWorkWait);
      while (holding != Holder::OwnWork && !readerDone && std::chrono::steady_clock::now() < bound)
        std::this_thread::yield();
      EXPECT_TRUE(own.Commit());
      fw::OwnWorkEnded();
    });
    while (!held) std::this_thread::yield();
    std::thread ownWaiter;
    if (holding == Holder::AnotherWhileOwnWorkWaits) {
      ownWaiter = std::thread([&] {
        fw::MarkDatabaseWorkThread();
        Database own(path);
        own.SetBusyTimeout(int(std::chrono::milliseconds(60s).count()));
        EXPECT_TRUE(own.Connect()) << "once the holder has let go";
        fw::OwnWorkEnded();
      });
      while (fw::testing::BusyWaits() == waitsBefore && std::chrono::steady_clock::now() < bound)
        std::this_thread::yield();
    }
    Database reader(path);
    reader.SetBusyTimeout(10);
    const bool connected = reader.Connect();
    auto rows = connected ? reader.SQLSelect("SELECT Count FROM People WHERE Name='Bob'") : nullptr;
    readerDone = true;
    holder.join();
    if (ownWaiter.joinable()) ownWaiter.join();
    fw::testing::SetOwnWorkWait(-1);
    fw::testing::DriveWaitClock(false);
    if (holding == Holder::OwnWork) {
      ASSERT_TRUE(rows) << reader.ErrorMessage().toStdString();
      EXPECT_EQ(rows->IdxField(1).IntegerValue(), 7);  // read once the holder had committed
    } else {
      EXPECT_FALSE(connected);
      EXPECT_TRUE(reader.Busy());
      EXPECT_EQ(reader.FailureCause(), ownWork ? Database::Cause::OwnWork : Database::Cause::Busy);
    }
  }
}

// However a job of the database's work thread ends (a failure thrown inside its
// transaction, a return with the transaction left open), its hold on the file ends
// with it: a later statement of the event loop that meets another program's lock
// waits only its own busy timeout for that program, never for the job's work.
TEST_F(DatabaseTest, AJobsHoldOnTheFileEndsHoweverTheJobEnds) {
  using Then = fw::WorkQueue::Then;
  sqlite3* other = nullptr;  // another program's connection
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);

  const struct {
    const char* name;
    std::function<Then()> end;  // how the job ends, inside its transaction
    QStringList told;
  } cases[] = {
      {"a job that throws", []() -> Then { throw std::runtime_error("the job broke"); },
       {"An unexpected problem occurred:\nthe job broke"}},
      {"a job that returns", [] { return Then(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    fw::WorkQueue queue;
    queue.Post([&] {
      fw::Database job(path);
      EXPECT_TRUE(job.Connect());
      EXPECT_TRUE(job.Begin());
      EXPECT_TRUE(job.SQLExecute("UPDATE People SET Count=7 WHERE Name='Bob'"));
      return c.end();
    });
    queue.Finish();
    EXPECT_EQ(dialogs.messages(), c.told);

    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    fw::Database reader(path);
    reader.SetBusyTimeout(10);
    EXPECT_FALSE(reader.Connect());
    EXPECT_EQ(reader.FailureCause(), fw::Database::Cause::Busy) << "it waited for the job's work";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);

    EXPECT_EQ(counts("Bob"), std::vector<int>({2})) << "the job's transaction was kept";
  }
  sqlite3_close(other);
}

// A statement that waits for its turn outlasts its busy timeout (here none at all):
// it gets in once the holder lets go; and it waits no longer than the waits' end.
TEST_F(DatabaseTest, AStatementWaitingForItsTurnGetsInOnceFreeOrFailsAtTheWaitsEnd) {
  using namespace std::chrono_literals;
  for (const bool freed : {true, false}) {
    SCOPED_TRACE(freed ? "the holder lets go" : "the waits end first");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int waitsBefore = fw::testing::BusyWaits();
    std::atomic<bool> done{false};
    bool connected = false, busy = false;
    std::thread waiter([&] {
      const fw::WaitForTurn turn(60s);  // only a hang lasts this long
      Database database(path);
      database.SetBusyTimeout(0);
      connected = database.Connect();
      busy = database.Busy();
      done = true;
    });
    const auto bound = std::chrono::steady_clock::now() + 60s;
    while (fw::testing::BusyWaits() < waitsBefore + 5 && !done && std::chrono::steady_clock::now() < bound)
      std::this_thread::yield();
    EXPECT_FALSE(done) << "it gave up at its busy timeout";
    if (freed) {
      sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
      waiter.join();
    } else {
      const fw::WaitsEndBy end(0ms);
      waiter.join();
      sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(holder);
    EXPECT_EQ(connected, freed);
    EXPECT_EQ(busy, !freed);
  }
}

}  // namespace
