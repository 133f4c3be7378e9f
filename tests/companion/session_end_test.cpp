// Rostavel's export when its window goes while another program holds the database
// file: the operator quits (Ctrl+Q), the session ends (SIGTERM), or the window is
// closed and the program goes on. The queue is stored once the file is let go within
// the last wait (at quit, the program's own of 5 s). Held past it, the players are
// written out as a roster file beside the database, which "Import CSV" reads as it
// stands into the same players, and where it is is told: in a box, or on standard
// error at the session's end. The waits' clock moves only when the test moves it.
#include <signal.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

#include "framework/app/SessionEnd.h"
#include "framework/database/BusyWait.h"
#include "framework/database/Database.h"
#include "tests/companion/CsvImportFixture.h"
#include "tests/support/FileFaults.h"
#include "tests/support/FileHolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QueueGate.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/StandardError.h"

namespace {

using namespace std::chrono_literals;

const QString kBasketballHeading =
    "First Name,Last Name,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,GP,Points,Assists,"
    "Rebounds\n";
const QString kQueuedLines =
    "Ann,Lee,7,Kestwood Pines,C,70,150,Fr.,Vale,AL,\"St. Ives, Kent\",,,,,\n"
    "Bo,Ng,8,Kestwood Pines,F,,,,,,,,,,,\n";
const QString kNotStored = "The queue of 2 players was not stored.\n";
const QString kHeld = "Another program held the database file.\n";

QString WrittenTo(const QString& file) {
  return "Its players are in the roster file \"" + file + "\", which \"Import CSV\" reads as it is.";
}

struct Ending {
  const char* what;
  enum How { Quit, Signal, Close } how;
  std::chrono::seconds lastWait;  // how long a last try waits for the file
};
const Ending kQuit{"the operator quits", Ending::Quit, 5s};
const Ending kSignal{"the session ends", Ending::Signal, 5s};
const Ending kClose{"the window is closed, the program going on", Ending::Close, 30s};
const Ending kEndings[] = {kQuit, kSignal, kClose};

class SessionEnd : public CsvImport {
 protected:
  void SetUp() override {
    CsvImport::SetUp();
    fw::testing::DriveWaitClock(true);
  }
  void TearDown() override {
    fw::testing::SetBusyTimeout(-1);
    fw::testing::DriveWaitClock(false);
    fw::testing::ResumeSession();
    CsvImport::TearDown();
  }
  // A queue of two players, one with a comma in his school.
  rostavel::wdw_export& Queued() {
    auto& entry = OpenEntry();
    auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
    queue.AddRow({"Ann", "Lee", "7", "Kestwood Pines", "C", "70", "150", "Fr.", "Vale", "AL", "St. Ives, Kent"});
    queue.AddRow({"Bo", "Ng", "8", "Kestwood Pines", "F"});
    return entry;
  }
  // The queue exported, then its window gone so; `afterEnd` runs once the program's
  // event loop has ended (or the window has closed), and the program ends with 0.
  static void ExportThenEnd(rostavel::wdw_export& entry, const Ending& ending, std::function<void()> afterEnd) {
    ui::Click(entry.Get<fw::PushButton>("btn_import"));
    if (ending.how == Ending::Close) {
      entry.Close();
      afterEnd();
      ui::AwaitDatabase();
      return;
    }
    const auto end = [&entry, ending] {
      if (ending.how == Ending::Signal)
        raise(SIGTERM);
      else
        ui::Key(entry, Qt::Key_Q, Qt::ControlModifier);
    };
    EXPECT_EQ(RunThenEnd(RostavelApp(), end, std::move(afterEnd)), 0);
  }
  // The export, held back until its window has gone, finds the file held and fails at
  // once; `meanwhile` runs once a last try waits for the file.
  static void EndWhileHeld(rostavel::wdw_export& entry, const Ending& ending, const std::function<void()>& meanwhile) {
    fw::testing::SetBusyTimeout(0);
    QueueGate gate;
    const int waits = fw::testing::BusyWaits();
    ExportThenEnd(entry, ending, [&gate, waits, meanwhile] {
      gate.Open();
      EXPECT_TRUE(ui::Await([waits] { return fw::testing::BusyWaits() > waits + 1; })) << "no last try waited";
      meanwhile();
    });
  }
  // The roster files written out in the program folder, named for what they hold and when.
  QStringList WrittenOut() const {
    QStringList files;
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList({"*.csv"}, QDir::Files)) {
      EXPECT_TRUE(QRegularExpression(R"(^Basketball queue not stored \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.csv$)")
                      .match(file.fileName())
                      .hasMatch())
          << file.fileName().toStdString();
      files << file.filePath();
    }
    return files;
  }
  static QString Contents(const QString& file) {
    QFile read(file);
    EXPECT_TRUE(read.open(QIODevice::ReadOnly));
    return QString::fromUtf8(read.readAll());
  }
  QString Exported() const { return folder.value("SELECT count(*) FROM Basketball WHERE Team='Kestwood Pines'"); }
};

TEST_F(SessionEnd, AnExportUnderWayIsFinishedAsItsWindowGoes) {
  fw::testing::SetBusyTimeout(600'000);  // the export waits for the file as long as the test holds it
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.what);
    const QString before = Exported();
    auto& entry = Queued();
    FileHolder holder(folder.databasePath());
    StandardError standardError;
    ExportThenEnd(entry, ending, [&holder] { holder.Release(); });
    EXPECT_EQ(Exported().toInt(), before.toInt() + 2);
    EXPECT_EQ(fw::WindowCount(), 0);
    EXPECT_EQ(standardError.Written(), "") << "told when all was stored";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(WrittenOut().isEmpty());
    fw::testing::ResumeSession();
  }
}

// The export failed on the held file as its window went: its last try gets in once the
// file is let go (its wait all but over: 30 s with the window closed, the program going
// on), or, held past its wait, the players are written out and the operator is told
// where, with no advice to try again.
TEST_F(SessionEnd, AnExportOfAHeldFileIsStoredOnceItIsFreeOrWrittenOutAndToldWhere) {
  for (const Ending& ending : kEndings)
    for (const bool letGo : {true, false}) {
      SCOPED_TRACE(std::string(ending.what) + (letGo ? ", the file let go" : ", the file held past the last wait"));
      const QString before = Exported();
      auto& entry = Queued();
      FileHolder holder(folder.databasePath());
      StandardError standardError;
      EndWhileHeld(entry, ending, [&holder, letGo, ending] {
        if (!letGo) return fw::testing::MoveWaitClock(ending.lastWait);
        fw::testing::MoveWaitClock(ending.lastWait - 1s);
        const int waits = fw::testing::BusyWaits();
        EXPECT_TRUE(ui::Await([waits] { return fw::testing::BusyWaits() > waits + 1; })) << "the last try gave up";
        holder.Release();
      });
      const QString written = standardError.Written();
      holder.Release();
      fw::testing::ResumeSession();
      EXPECT_EQ(fw::WindowCount(), 0);
      const QStringList files = WrittenOut();
      if (letGo) {
        EXPECT_EQ(Exported().toInt(), before.toInt() + 2);
        EXPECT_TRUE(files.isEmpty());
        EXPECT_EQ(written, "");
        EXPECT_TRUE(dialogs.messages().isEmpty());
        continue;
      }
      EXPECT_EQ(Exported(), before);
      ASSERT_EQ(files.size(), 1);
      EXPECT_EQ(Contents(files[0]), kBasketballHeading + kQueuedLines);
      const QString told = kNotStored + kHeld + WrittenTo(files[0]);
      const bool sessionEnded = ending.how == Ending::Signal;
      EXPECT_EQ(written, sessionEnded ? QCoreApplication::applicationName() + ": " + told + "\n" : "");
      EXPECT_EQ(TakeMessages(), sessionEnded ? QStringList() : QStringList({told}));
      QFile::remove(files[0]);
    }
}

// The box that tells where the queue went, up after the operator quit, waits for no
// answer once the session ends (logging out sends SIGTERM, closing the terminal
// SIGHUP): it goes, the program ends, and what it said is on standard error.
TEST_F(SessionEnd, TheBoxAfterQuitGoesAtTheSessionsEnd) {
  for (const auto& [number, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(name);
    auto& entry = Queued();
    FileHolder holder(folder.databasePath());
    std::optional<StandardError> standardError;  // from the box's showing on, Qt's words on it before
    QString shown;
    bool went = false;
    {
      const WithRealDialogs real;
      WhenModalOpens([&standardError, &shown, &went, number](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        standardError.emplace();
        raise(number);
        went = ui::Await([box] { return !box->isVisible(); });
      });
      EndWhileHeld(entry, kQuit, [] { fw::testing::MoveWaitClock(5s); });
      fw::testing::ResumeSession();  // the real dialogs' place, given back before they go
    }
    holder.Release();
    ASSERT_TRUE(standardError) << "no box showed";
    const QString written = standardError->Written();
    EXPECT_TRUE(went) << "the box waited for an answer";
    const QStringList files = WrittenOut();
    ASSERT_EQ(files.size(), 1);
    const QString told = kNotStored + kHeld + WrittenTo(files[0]);
    EXPECT_EQ(shown.toStdString(), told.toStdString());
    EXPECT_EQ(written.toStdString(), (QCoreApplication::applicationName() + ": " + told + "\n").toStdString());
    EXPECT_TRUE(TakeMessages().isEmpty());
    QFile::remove(files[0]);
  }
}

// An empty queue whose export failed as its window went keeps nothing: no file, no word.
TEST_F(SessionEnd, AnEmptyQueueLeavesNothingBehind) {
  fw::testing::SetBusyTimeout(0);
  auto& entry = OpenEntry();
  FileHolder holder(folder.databasePath());
  QueueGate gate;  // the export, held back until the window has gone
  ExportThenEnd(entry, kQuit, [&gate] {
    gate.Open();
    fw::testing::MoveWaitClock(5s);  // a last try would be over at once
  });
  EXPECT_TRUE(WrittenOut().isEmpty());
  EXPECT_TRUE(TakeMessages().isEmpty());
}

// The database's folder refuses changes (it is read-only to the program's user), so the
// export failed, and it refuses the roster file too: the file goes into the home
// folder, or where that refuses it as well, its lines are told in its place.
TEST_F(SessionEnd, AFileTheDatabasesFolderRefusesGoesHomeOrIsTold) {
  const QByteArray home = qgetenv("HOME");
  for (const bool homeTakesIt : {true, false}) {
    SCOPED_TRACE(homeTakesIt ? "the home folder takes it" : "the home folder refuses it too");
    QTemporaryDir otherHome;
    chmod(otherHome.path().toUtf8().constData(), homeTakesIt ? 0777 : 0555);
    qputenv("HOME", otherHome.path().toUtf8());
    const QString before = Exported();
    auto& entry = Queued();
    {
      const filefault::InForce readOnly(folder, filefault::Fault::ReadOnlyFolder);
      QueueGate gate;  // the export, held back until the window has gone
      ExportThenEnd(entry, kQuit, [&gate] { gate.Open(); });
    }
    qputenv("HOME", home);
    EXPECT_EQ(Exported(), before);
    EXPECT_TRUE(WrittenOut().isEmpty());
    const QStringList told = TakeMessages();
    ASSERT_EQ(told.size(), 1);
    const QStringList files = QDir(otherHome.path()).entryList({"Basketball queue not stored *.csv"});
    const QString why = kNotStored + "attempt to write a readonly database\n";
    if (homeTakesIt) {
      ASSERT_EQ(files.size(), 1);
      const QString file = otherHome.path() + "/" + files[0];
      EXPECT_EQ(Contents(file), kBasketballHeading + kQueuedLines);
      EXPECT_EQ(told[0], why + WrittenTo(file));
    } else {
      EXPECT_TRUE(files.isEmpty());
      EXPECT_EQ(told[0], why + "No roster file could be written (" + folder.path() + ": Permission denied; " +
                             otherHome.path() + ": Permission denied). The queue, as lines of a roster file:\n" +
                             (kBasketballHeading + kQueuedLines).chopped(1));
    }
  }
}

// A player at fault or a file that cannot be opened: the export fails as its window
// goes, and the box says why without the window's word that the queue is kept.
TEST_F(SessionEnd, AQueueNotStoredForAPlayerOrTheFileIsToldWithoutTheWindowsWord) {
  const struct {
    const char* what;
    QString team;  // the second player's
    bool fileEmpty;
    QString why;
  } cases[] = {
      {"a player without a team", " ", false,
       "Player 2 of the queue (Bo Ng): \"Team\" is empty: every player needs a first name, a last name and a team.\n"},
      {"the database file empty", "Kestwood Pines", true,
       "The Database is Not Connected: the file \"" + folder.databasePath() + "\" is empty.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& entry = OpenEntry();
    auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
    queue.AddRow({"Ann", "Lee", "7", "Kestwood Pines", "C"});
    queue.AddRow({"Bo", "Ng", "8", c.team, "F"});
    {
      std::optional<filefault::InForce> fault;
      if (c.fileEmpty) fault.emplace(folder, filefault::Fault::Empty);
      QueueGate gate;  // the export, held back until the window has gone
      ExportThenEnd(entry, kQuit, [&gate] { gate.Open(); });
    }
    const QStringList files = WrittenOut();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(TakeMessages(), QStringList({kNotStored + c.why + WrittenTo(files[0])}));
    QFile::remove(files[0]);
  }
}

// A roster file written out earlier under the same name (in the same second) is kept:
// the new one is numbered. Files stand for every second of the next minute, so the
// write-out meets one whenever it comes.
TEST_F(SessionEnd, AnEarlierFileOfTheSameNameIsKept) {
  const QDateTime now = QDateTime::currentDateTime();
  QStringList earlier;
  for (int second = 0; second <= 60; ++second)
    earlier << WriteFile("Basketball queue not stored " + now.addSecs(second).toString("yyyy-MM-dd HH.mm.ss") + ".csv",
                         "earlier\n");
  auto& entry = Queued();
  FileHolder holder(folder.databasePath());
  EndWhileHeld(entry, kQuit, [] { fw::testing::MoveWaitClock(5s); });
  holder.Release();
  const QStringList numbered = QDir(folder.path()).entryList({"Basketball queue not stored * (2).csv"});
  ASSERT_EQ(numbered.size(), 1);
  const QString file = folder.path() + "/" + numbered[0];
  EXPECT_EQ(Contents(file), kBasketballHeading + kQueuedLines);
  EXPECT_TRUE(earlier.contains(file.chopped(QString(" (2).csv").size()) + ".csv"));
  for (const QString& kept : earlier) EXPECT_EQ(Contents(kept), "earlier\n");
  EXPECT_EQ(TakeMessages(), QStringList({kNotStored + kHeld + WrittenTo(file)}));
}

// A queue written out, then read into the same sport through "Import CSV".
struct RoundTrip {
  const char* name;
  QString sport;
  QStringList players;  // every field of each, separated by "|"
};

const RoundTrip kRoundTrips[] = {
    {"football linemen, C and G",
     "Football",
     {"Dale|Orvik|62|Kestwood Pines|C|6-3|290|Sr.|Vale|AL|Vale High|True|10|0|0|0|0|0|0|0",
      "Ross|Tamberly|66|Kestwood Pines|G|6-4|305|Jr.|Kent|OH|St. Ives|False|9|0|0|0|0|0|1|0"}},
    {"football quarterback",
     "Football",
     {"Cal|Brisk|12|Marrowfield Comets|QB|6-2|205|Jr.|Tolland|OH|Tolland West|True|11|182|301|2240|19|7|3|0"}},
    {"basketball guards, G and PG",
     "Basketball",
     {"Ann|Lee|3|Kestwood Pines|G|70|150|Fr.|Vale|AL|Vale High|True|12|140|31|40",
      "Bo|Ng|11|Brenmoor Tide|PG|72|168|Sr.|Kent|OH|Kent Central|False|12|96|77|21"}},
    {"a school with a comma and a quote; names with an apostrophe, a caret and an accent; numbers as written",
     "Football",
     {"Zoë|O'Neil|07|St. Orlan^s Harriers|WR|5'11\"|180|So.|Port Ashby|ME|St. Ives, \"Old\" Kent|true|9|0|41|612.5|"
      "6|0|1|0"}},
};

// The file as it was written, chosen in the open-file dialog as the operator does.
TEST_F(SessionEnd, TheRosterFileWrittenOutReadsIntoTheSameSportAsTheSamePlayers) {
  for (const RoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.name);
    auto& queued = OpenEntry(trip.sport);
    for (const QString& player : trip.players) queued.Get<fw::ListBox>("lbox_manstats").AddRow(player.split('|'));
    FileHolder holder(folder.databasePath());
    const StandardError standardError;
    EndWhileHeld(queued, kSignal, [] { fw::testing::MoveWaitClock(5s); });
    holder.Release();
    fw::testing::ResumeSession();
    const QStringList files = QDir(folder.path()).entryList({trip.sport + " queue not stored *.csv"});
    ASSERT_EQ(files.size(), 1);
    auto& entry = Entry(trip.sport);
    dialogs.answerFile(folder.path() + "/" + files[0]);
    Press(entry, "btn_load");
    EXPECT_TRUE(TakeMessages().isEmpty());
    ASSERT_EQ(Bio(entry).ListCount(), trip.players.size());
    for (int row = 0; row < trip.players.size(); ++row)
      EXPECT_EQ((Row(Bio(entry), row) + Row(Stats(entry), row)).join('|').toStdString(),
                trip.players[row].toStdString());
    QFile::remove(folder.path() + "/" + files[0]);
    ui::CloseAllWindows();
  }
}

}  // namespace
