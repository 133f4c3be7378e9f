// Two programs, one file: the statistician clicks the basketball editor's arrow
// 1,000 times, one every 10 ms, while Rostavel (another process) exports 10,000
// players and a third process keeps searching the roster. Every click is stored,
// every player is stored once, and nobody is told anything: the export is one
// transaction, so a click waits for it and is then stored.
#include <sys/wait.h>
#include <unistd.h>

#include "common/DbAction.h"
#include "companion/PlayerFields.h"
#include "companion/QueueExport.h"
#include "framework/Dialogs.h"
#include "tests/stats_editors/EditorFixture.h"

namespace {

constexpr int kClicks = 1000;
constexpr int kPlayers = 10000;

// What a program in another process may not do: show a dialog. It ends with 2 instead.
class NoDialogs : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override {
    std::fprintf(stderr, "told: %s\n", qPrintable(text));
    _exit(2);
  }
};

// Runs `work` in a process of its own; its pid.
pid_t InAnotherProcess(const std::function<int()>& work) {
  const pid_t pid = fork();
  if (pid == 0) {
    static NoDialogs silent;
    fw::SetDialogResponder(&silent);
    _exit(work());
  }
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using TwoPrograms = EditorTest;

TEST_F(TwoPrograms, EveryClickAndEveryPlayerIsStoredOnceWhileBothWork) {
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  const QString player = playerBox(editor).Text();
  const QString assists = "SELECT s7 FROM Basketball WHERE FirstName||' '||LastName='" + player + "'";
  const int before = folder.value(assists).toInt();

  const pid_t exporter = InAnotherProcess([] {
    std::vector<QStringList> roster;
    for (int i = 0; i < kPlayers; ++i)
      roster.push_back({"Export", QString("Player%1").arg(i), QString::number(i % 100), "Kestwood Pines", "G"});
    return rostavel::ExportQueue(rostavel::SportNamed("Basketball"), roster) ? 0 : 1;
  });
  const pid_t searcher = InAnotherProcess([] {
    for (int i = 0; i < 200; ++i) {
      common::DbAction search;
      if (!search.Select("SELECT FirstName, LastName FROM Basketball WHERE LastName LIKE ? ORDER BY LastName",
                         {"%Player1%"}) ||
          !search.Check())
        return 1;
      usleep(10'000);
    }
    return 0;
  });

  for (int click = 0; click < kClicks; ++click) {
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);  // Assists
    ui::Settle(10);
  }
  EXPECT_EQ(ExitCode(exporter), 0);
  EXPECT_EQ(ExitCode(searcher), 0);
  ui::AwaitDatabase();  // the last clicks are stored

  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  EXPECT_EQ(folder.value(assists).toInt(), before + kClicks);
  EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE FirstName='Export'").toInt(), kPlayers);
  EXPECT_EQ(folder.value("SELECT count(DISTINCT LastName) FROM Basketball WHERE FirstName='Export'").toInt(), kPlayers);
}

}  // namespace
