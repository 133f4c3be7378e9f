#include "common/DbAction.h"

#include "common/Escaping.h"
#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Paths.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <sqlite3.h>

using namespace common;

namespace {

// A temporary program folder; MakeDatabase puts a fresh Tallovar.rsd in it.
class DbActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    fw::SetProgramFolder(dir.path());
  }
  void TearDown() override { fw::SetProgramFolder(""); }

  void MakeDatabase() {
    const auto schema = fw::ReadTextFile(TALLOVAR_SOURCE_DIR "/database/schema.sql");
    ASSERT_TRUE(schema.has_value());
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(fw::ProgramFile(DatabaseFileName).toUtf8().constData(), &handle), SQLITE_OK);
    const QByteArray script = "BEGIN;" + schema->toUtf8() + ";COMMIT;";
    const int result = sqlite3_exec(handle, script.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    ASSERT_EQ(result, SQLITE_OK);
  }

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
};

// Told once, in one message that keeps the words and says which file was looked for
// where: the statements that then fail, checked or not, tell nothing more.
TEST_F(DbActionTest, MissingFileIsReportedOnceAndNotCreated) {
  {
    DbAction action;
    EXPECT_FALSE(action.Connected());
    EXPECT_EQ(action.Select("SELECT TeamName FROM Teams"), nullptr);
    EXPECT_FALSE(action.Check());
    EXPECT_FALSE(action.Execute("DELETE FROM Teams"));
    EXPECT_FALSE(action.Check());
  }
  EXPECT_EQ(dialogs.messages().join(" | ").toStdString(),
            "The Database is Not Connected: there is no file \"Tallovar.rsd\" in the folder \"" +
                dir.path().toStdString() + "\"");
  EXPECT_FALSE(QFile::exists(fw::ProgramFile(DatabaseFileName)));
}

// An action of the operator that makes several connections (a game's start opens a
// console, which lists the sponsors and the players) tells a file that cannot be
// opened once; the next action tells it again, and so does what runs on its own.
TEST_F(DbActionTest, AFileThatCannotBeOpenedIsToldOnceInEachAction) {
  LookupOutage outage;
  const auto connect = [&](bool lookUp) {
    auto action = lookUp ? std::make_unique<DbAction>(outage) : std::make_unique<DbAction>();
    action->Select("SELECT TeamName FROM Teams");
    action->Check();
  };
  for (int click = 1; click <= 2; ++click) {
    const fw::OperatorAction action;
    connect(false);
    connect(true);
    connect(false);
    EXPECT_EQ(dialogs.messages().size(), click);
  }
  connect(false);
  EXPECT_EQ(dialogs.messages().size(), 3) << "on its own";
  connect(true);
  EXPECT_EQ(dialogs.messages().size(), 3) << "the look-up's outage was told in a click";
}

// A look-up that runs at every keystroke tells an outage once; an action of the
// operator tells it once however many look-ups it makes, a row picked inside a click
// being part of the click.
TEST_F(DbActionTest, ALookupOutageIsToldOnceOnItsOwnAndOnceInEachAction) {
  LookupOutage outage;
  const auto lookUp = [&] {
    DbAction action(outage);
    EXPECT_EQ(action.Select("SELECT TeamName FROM Teams"), nullptr);
  };
  const QString told = NotConnectedMessage("there is no file \"Tallovar.rsd\" in the folder \"" + dir.path() + "\"");
  lookUp();  // typing
  lookUp();
  EXPECT_EQ(dialogs.messages(), QStringList({told}));
  {
    const fw::OperatorAction click;
    lookUp();
    {
      const fw::OperatorAction pick;
      lookUp();
    }
    lookUp();
  }
  EXPECT_EQ(dialogs.messages().size(), 2) << "once in the click";
  {
    const fw::OperatorAction nextClick;
    lookUp();
  }
  EXPECT_EQ(dialogs.messages().size(), 3) << "once in the next click";
}

// What runs from a timer or a queued call is no part of the operator's action, also
// while the action waits on a box and the event loop runs meanwhile: a look-up's
// outage told already stays untold there, as it does on its own.
TEST_F(DbActionTest, ALookUpFromATimerDuringAClicksWaitIsNoPartOfTheClick) {
  LookupOutage outage;
  int ran = 0;
  const auto lookUp = [&] {
    DbAction action(outage);
    action.Select("SELECT TeamName FROM Teams");
    action.Check();
    ++ran;
  };
  lookUp();
  ASSERT_EQ(dialogs.messages().size(), 1);
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, lookUp);
  QObject receiver;
  const std::function<void()> later[] = {[&] { timer.start(0); },
                                         [&] { QMetaObject::invokeMethod(&receiver, lookUp, Qt::QueuedConnection); }};
  for (const auto& runLater : later) {
    const fw::OperatorAction click;
    const int before = ran;
    runLater();
    ASSERT_TRUE(ui::Await([&] { return ran > before; }));  // as a box's wait runs the event loop
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join(" | ").toStdString();
  }
}

TEST_F(DbActionTest, CheckShowsTheDatabasesMessageAfterAFailingStatement) {
  MakeDatabase();
  DbAction action;
  EXPECT_TRUE(action.Connected());
  EXPECT_TRUE(action.Execute("DELETE FROM Network"));
  EXPECT_TRUE(action.Check());
  EXPECT_FALSE(action.Execute("Delete From Nowhere"));
  EXPECT_FALSE(action.Check());
  EXPECT_EQ(dialogs.messages(), QStringList({"no such table: Nowhere"}));
}

TEST_F(DbActionTest, MissingFileMakesEveryCheckedStatementFail) {
  DbAction action;
  action.Execute("DELETE FROM Teams");
  EXPECT_FALSE(action.Check());
  EXPECT_TRUE(action.Failed());
  EXPECT_EQ(dialogs.messages(), QStringList({action.FailureMessage()}));
}

TEST_F(DbActionTest, SchemaNamesAreTheDatabases) {
  MakeDatabase();
  DbAction action;
  const QStringList player = {column::FirstName, column::LastName, column::Number, column::Team,
                              column::Position,  column::Height,   column::Weight, column::Year,
                              column::City,      column::State,    column::School, column::Starter};
  QStringList sportColumns = player;
  for (const QString& name : GameStatColumns) sportColumns << name;
  for (const QString& name : SeasonColumns) sportColumns << name;
  const std::pair<QString, QStringList> tables[] = {
      {table::Teams, {column::TeamName, column::ShortName, column::HomeColor, column::AwayColor, column::DefaultTeam}},
      {table::Venues, {column::TeamName, column::Venue}},
      {table::Network, {column::NetworkName}},
      {table::Sponsor, {column::SponsorName}},
      {table::Basketball, sportColumns},
      {table::Football, sportColumns},
  };
  for (const auto& [name, columns] : tables)
    EXPECT_TRUE(action.Select("SELECT " + columns.join(',') + " FROM " + name))
        << action.FailureMessage().toStdString();
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(DbActionTest, TeamNameWithApostropheAndCaretFindsItsRowAgain) {
  MakeDatabase();
  const QString typed = "St. Orlan's ^Harriers";
  {
    DbAction action;
    ASSERT_TRUE(action.Insert(table::Teams, {{column::TeamName, typed}}));
  }
  DbAction action;
  auto rows = action.Select("Select TeamName from Teams");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->Stored(column::TeamName).StringValue(), "St. Orlan^s ^Harriers");
  const QString shown = rows->Text(column::TeamName);
  EXPECT_EQ(shown, "St. Orlan's 'Harriers");  // a typed caret shows as an apostrophe
  auto again = action.Select("Select TeamName from Teams Where TeamName=?", {shown});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Count(), 1);
}

TEST_F(DbActionTest, NewPlayerReadsZeroInEveryGameStatistic) {
  MakeDatabase();
  DbAction action;
  ASSERT_TRUE(action.Insert(*SportTable("basketball"),
                            {{column::FirstName, "Tomas"}, {column::Height, "74"}, {SeasonColumns[1], 12.7}}));
  auto rows = action.Select("Select * From Basketball");
  ASSERT_TRUE(rows);
  for (const QString& name : GameStatColumns) EXPECT_EQ(rows->Integer(name), 0) << name.toStdString();
  EXPECT_EQ(rows->Double(column::Height), 74);
  EXPECT_EQ(rows->Integer(SeasonColumns[1]), 12);
}

TEST_F(DbActionTest, TheConnectionEndsWithTheAction) {
  MakeDatabase();
  {
    DbAction action;
    ASSERT_TRUE(action.Begin());
    ASSERT_TRUE(action.Execute("INSERT INTO Network (NetworkName) VALUES (?)", {"Unfinished"}));
  }
  // The unfinished transaction is gone with its connection, and the file is free again.
  DbAction next;
  EXPECT_TRUE(next.Execute("INSERT INTO Network (NetworkName) VALUES (?)", {"Ridgeline"}));
  auto rows = next.Select("Select NetworkName from Network");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->Count(), 1);
  EXPECT_EQ(rows->Text(column::NetworkName), "Ridgeline");
}

}  // namespace

namespace {

// A file that is there but is not this system's database is told as such, by its
// name, where the database alone would name a table it lacks; it is left as it was.
TEST_F(DbActionTest, TheOneMessageSaysWhatIsWrongWithTheFile) {
  const QString file = fw::ProgramFile(DatabaseFileName);
  const struct {
    const char* what;
    bool anotherProgramsDatabase;  // else the bytes
    QByteArray bytes;
    const char* says;
  } cases[] = {
      {"zero bytes", false, QByteArray(), "is empty"},
      {"damaged", false, QByteArray(4096, 'x'), "is not this program's database"},
      {"another program's database", true, QByteArray(), "is not this program's database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(file);
    if (c.anotherProgramsDatabase) {
      sqlite3* handle = nullptr;
      ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(handle, "CREATE TABLE Recipes (Title TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(handle);
    } else {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(c.bytes);
    }
    const QByteArray before = [&] {
      QFile in(file);
      return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    dialogs.clear();
    {
      DbAction action;
      EXPECT_FALSE(action.Connected());
      action.Execute("DELETE FROM Teams");
      EXPECT_FALSE(action.Check());
    }
    const QString reason = "the file \"" + file + "\" " + c.says;
    EXPECT_EQ(dialogs.messages(), QStringList({NotConnectedMessage(reason)}));
    // Off the event loop the same message is the caller's to tell.
    {
      DbAction action(DbAction::Untold{});
      action.Select("Select TeamName from Teams");
      EXPECT_EQ(action.FailureMessage(), NotConnectedMessage(reason));
    }
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before) << "the file was changed";
  }
}

TEST_F(DbActionTest, TextValuesAreEscapedOnTheWayInAndUndoneOnTheWayOut) {
  MakeDatabase();
  DbAction action;
  ASSERT_TRUE(action.Execute("INSERT INTO Network (NetworkName) VALUES (?)", {"O'Malley's"}));
  auto rows = action.SelectRows(table::Network, {{column::NetworkName, "O'Malley's"}});
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->Count(), 1);
  EXPECT_EQ(rows->Stored(column::NetworkName).StringValue(), "O^Malley^s");
  EXPECT_EQ(rows->Text(column::NetworkName), "O'Malley's");
  rows->Edit();
  rows->Set(column::NetworkName, "Ridge's");
  ASSERT_TRUE(rows->Update());
  EXPECT_EQ(action.Select("Select NetworkName from Network")->Stored(column::NetworkName).StringValue(), "Ridge^s");
}

TEST_F(DbActionTest, AWriterHeldByAnotherConnectionIsToldAsBusyOnce) {
  MakeDatabase();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(fw::ProgramFile(DatabaseFileName).toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    DbAction action;
    EXPECT_FALSE(action.Execute("INSERT INTO Network (NetworkName) VALUES ('A')"));
    EXPECT_FALSE(action.Check());
    EXPECT_FALSE(action.Execute("INSERT INTO Network (NetworkName) VALUES ('B')"));
    EXPECT_FALSE(action.Check());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(dialogs.messages(), QStringList({DatabaseBusyMessage}));
}

TEST_F(DbActionTest, TheNthStatementCanBeMadeToFail) {
  MakeDatabase();
  DbAction action;
  fw::testing::FailNthStatement(2, "disk I/O error");
  EXPECT_TRUE(action.Execute("INSERT INTO Network (NetworkName) VALUES ('A')"));
  EXPECT_FALSE(action.Execute("INSERT INTO Network (NetworkName) VALUES ('B')"));
  EXPECT_EQ(action.FailureMessage(), "disk I/O error");
  EXPECT_TRUE(action.Execute("INSERT INTO Network (NetworkName) VALUES ('C')"));
  EXPECT_EQ(fw::testing::StatementsSince(), 3);
  fw::testing::FailNthStatement(0);
  EXPECT_EQ(action.Select("Select NetworkName from Network")->Count(), 2);
}

}  // namespace
