// Two programs, one file: the statistician clicks the basketball editor's arrow
// 1,000 times, one every 10 ms, while Rostavel (another process) exports 10,000
// players and a third process keeps searching the roster. How long the others
// hold the file is the machine's business, so the test holds what is true at any
// speed: every click is stored, or taken back with a notice that the file was held,
// and the figure stored is the figure the operator sees; the export is all or
// nothing; nobody is told anything but that the file is busy or was held. On a
// machine that keeps up, nobody is told anything and every click and every player
// is stored. And two operators counting one player at full speed, each in a program
// of its own, the other holding the file in turns: every click of both is stored.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/DbAction.h"
#include "common/Schema.h"
#include "companion/PlayerFields.h"
#include "companion/QueueExport.h"
#include "framework/base/Dialogs.h"
#include "framework/database/Database.h"
#include "tallovar/stats_editors/StoredCounts.h"
#include "tests/stats_editors/EditorFixture.h"

namespace {

constexpr int kClicks = 1000;
constexpr int kPlayers = 10000;

// What a program in another process may be told: that the file is busy (counted).
// Anything else ends it with 2.
class OnlyBusy : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override {
    if (text == common::DatabaseBusyMessage) {
      ++toldBusy;
      return;
    }
    std::fprintf(stderr, "told: %s\n", qPrintable(text));
    _exit(2);
  }
  int toldBusy = 0;
};
OnlyBusy otherProgram;  // each process has its own

// Runs `work` in a process of its own; its pid.
pid_t InAnotherProcess(const std::function<int()>& work) {
  const pid_t pid = fork();
  if (pid == 0) {
    fw::SetDialogResponder(&otherProgram);
    _exit(work());
  }
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr int kExportToldBusy = 3;

using TwoPrograms = EditorTest;

TEST_F(TwoPrograms, EveryClickIsStoredOrTakenBackAndEveryPlayerOnceWhileBothWork) {
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  const QString player = playerBox(editor).Text();
  const QString assists = "SELECT s7 FROM Basketball WHERE FirstName||' '||LastName='" + player + "'";
  const int before = folder.value(assists).toInt();
  const auto shown = [&] { return text(editor, "txt_assists"); };
  ASSERT_EQ(shown(), QString::number(before));

  const pid_t exporter = InAnotherProcess([] {
    const common::Sport& sport = rostavel::SportNamed("Basketball");
    rostavel::QueuedPlayers roster;
    roster.inFirst = rostavel::FieldCount(sport);
    for (int i = 0; i < kPlayers; ++i)
      roster.first.Append({"Export", QString("Player%1").arg(i), QString::number(i % 100), "Kestwood Pines", "G"});
    const QString failure = rostavel::StoreQueue(sport, roster);
    if (failure.isEmpty()) return 0;
    if (failure == common::DatabaseBusyMessage) return kExportToldBusy;
    std::fprintf(stderr, "told: %s\n", qPrintable(failure));
    return 2;
  });
  const pid_t searcher = InAnotherProcess([] {
    for (int i = 0; i < 200; ++i) {
      const int busyBefore = otherProgram.toldBusy;
      common::DbAction search;
      search.Select("SELECT FirstName, LastName FROM Basketball WHERE LastName LIKE ? ORDER BY LastName",
                    {"%Player1%"});
      // As Rostavel's search does: a failed statement is told by Check.
      if (!search.Check() && otherProgram.toldBusy == busyBefore) {  // refused, and not told busy
        std::fprintf(stderr, "search %d refused untold (connected %d, failed %d): %s\n", i, search.Connected(),
                     search.Failed(), qPrintable(search.FailureMessage()));
        return 1;
      }
      usleep(10'000);
    }
    return 0;
  });

  // Each click shows at once; what it shows is the figure before it plus one,
  // unless the editor holds no figure (a row it could not read shows nothing).
  int counted = 0;
  for (int click = 0; click < kClicks; ++click) {
    const QString figure = shown();
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);  // Assists
    if (!figure.isEmpty()) {
      EXPECT_EQ(shown(), QString::number(figure.toInt() + 1)) << "click " << click;
      ++counted;
    }
    ui::Settle(10);
  }
  const int exported = ExitCode(exporter);
  EXPECT_TRUE(exported == 0 || exported == kExportToldBusy) << exported;
  EXPECT_EQ(ExitCode(searcher), 0);
  ui::AwaitDatabase();  // the last clicks are stored, or taken back, however long that takes

  const int stored = folder.value(assists).toInt();
  const QStringList told = dialogs.messages();
  for (const QString& message : told)
    EXPECT_TRUE(message == common::DatabaseBusyMessage || message.startsWith("Not counted for " + player + ": "))
        << message.toStdString();
  dialogs.clear();
  EXPECT_GE(stored, before);
  EXPECT_LE(stored, before + counted) << "a click counted twice";
  if (told.isEmpty()) {
    EXPECT_EQ(counted, kClicks);
    EXPECT_EQ(stored, before + kClicks) << "a click lost without a word";
    EXPECT_EQ(shown(), QString::number(stored));
  }
  const int players = folder.value("SELECT count(*) FROM Basketball WHERE FirstName='Export'").toInt();
  EXPECT_EQ(players, exported == 0 ? kPlayers : 0) << "an export is all or nothing";
  EXPECT_EQ(folder.value("SELECT count(DISTINCT LastName) FROM Basketball WHERE FirstName='Export'").toInt(), players);
}

// The other operator's program counts the same player as fast as its store runs,
// and now and then holds the file a while, as a program writing in turns does; no
// wait for the file is long enough by itself to outlast it (a busy timeout of 0).
// Every click of both is stored and nobody is told anything. (What the editor shows
// at the end depends on whose store landed last: counting_together_test holds that
// it reads the other's clicks again on its own.)
TEST_F(TwoPrograms, TwoOperatorsCountingOnePlayerAtFullSpeedStoreEveryClick) {
  constexpr int kHere = 300, kThere = 300;
  stats_editors::testing::SetLookAgainEvery(10);
  fw::testing::SetBusyTimeout(0);
  stats_editors::testing::SetPatience(600'000);  // bounds a hang only
  struct Back {
    ~Back() {
      fw::testing::SetBusyTimeout(-1);
      stats_editors::testing::SetPatience(-1);
    }
  } back;
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  const QString assists = "SELECT s7 FROM Basketball WHERE LastName='Achterberg'";
  const qint64 rowid = folder.value("SELECT rowid FROM Basketball WHERE LastName='Achterberg'").toLongLong();
  const int before = folder.value(assists).toInt();
  const QString path = folder.databasePath();
  const pid_t there = InAnotherProcess([rowid, path] {
    const stats_editors::Counter counter{"txt_assists", "s7"};
    const stats_editors::Change click = &wdw_Stats_Basketball::Arrows()[8];  // Assists up
    if (click->control != QStringLiteral("UpDownArrows5") || !click->up) return 3;
    for (int i = 0; i < kThere; ++i) {
      const auto stored =
          stats_editors::StoreChanges(common::table::Basketball, {&counter, 1},
                                      {rowid, {"Desmond", "Achterberg"}, "Marrowfield Comets"}, {&click, 1});
      if (stored.outcome != stats_editors::Stored::Done) return 1;
      if (i % 25 == 0) {  // a hold of its own, as another program's longer write
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 600'000);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        usleep(20'000);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
      }
    }
    return 0;
  });
  for (int click = 0; click < kHere; ++click) {
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);
    ui::Settle();
  }
  EXPECT_EQ(ExitCode(there), 0) << "the other program's store was refused";
  ui::AwaitDatabase();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  EXPECT_EQ(folder.value(assists).toInt(), before + kHere + kThere);
}

}  // namespace
