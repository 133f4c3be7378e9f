// A job of the database's work thread holds the file only while it runs: however it
// ends (a failure thrown inside its transaction, a return with the transaction left
// open), a later statement of the event loop that meets another program's lock waits
// only its own busy timeout for that program, never for the job's work, long over.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "framework/Database.h"
#include "framework/WorkQueue.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using Then = fw::WorkQueue::Then;

TEST(WorkQueue, AJobsHoldOnTheFileEndsHoweverTheJobEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("test.db");
  sqlite3* other = nullptr;  // another program's connection
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE People (Name TEXT, Count INTEGER); INSERT INTO People VALUES ('Bob', 2)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);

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
      EXPECT_TRUE(job.SQLExecute("UPDATE People SET Count=7"));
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

    fw::Database after(path);
    ASSERT_TRUE(after.Connect());
    auto rows = after.SQLSelect("SELECT Count FROM People");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->IdxField(1).IntegerValue(), 2) << "the job's transaction was kept";
  }
  sqlite3_close(other);
}

}  // namespace
