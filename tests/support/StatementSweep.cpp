/*
 * Runs an action once with nothing refused to count its statements and dump the file it leaves,
 * then once for each statement with that one refused, restoring the same snapshot before every
 * run. Run separates the preparation from the action: dialogs are cleared and the file dumped
 * after prepare, and the refusal is armed only around act, so only the action's messages and
 * effects are judged.
 */
#include "tests/support/StatementSweep.h"

#include <gtest/gtest.h>

#include "framework/database/Database.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

namespace sweep {
namespace {

struct Shown {
  QString before, after;
};

// One run of the action from the sound database, its nth statement refused (0: none);
// the statements it ran. `stored` is the file as the preparation left it.
int Run(int n, const QByteArray& sound, const ProgramFolder& folder, ScriptedDialogs& dialogs, const Action& action,
        Shown& shown, QString& stored) {
  ui::CloseAllWindows();
  folder.restore(sound);
  action.prepare(dialogs);
  ui::AwaitDatabase();
  ui::Settle();
  dialogs.clear();
  stored = folder.dump();
  if (action.shown) shown.before = action.shown();
  fw::testing::FailNthStatement(n, kRefusal);
  action.act();
  ui::AwaitDatabase();
  ui::Settle();
  const int statements = fw::testing::StatementsSince();
  fw::testing::FailNthStatement(0);
  if (action.shown) shown.after = action.shown();
  return statements;
}

}  // namespace

int EveryStatement(const ProgramFolder& folder, ScriptedDialogs& dialogs, const Action& action) {
  const QByteArray sound = folder.snapshot();
  QString before;
  Shown whole;
  // An n of 0 refuses nothing: this run gives the count and the whole result.
  const int statements = Run(0, sound, folder, dialogs, action, whole, before);
  EXPECT_GT(statements, 0) << action.name << " ran no statement";
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  const QString after = folder.dump();

  // For an action of 3 statements, runs follow refusing the 1st, then the 2nd, then the 3rd.
  for (int n = 1; n <= statements; ++n) {
    SCOPED_TRACE(QString("%1: statement %2 of %3").arg(action.name).arg(n).arg(statements).toStdString());
    Shown refused;
    QString prepared;
    Run(n, sound, folder, dialogs, action, refused, prepared);
    EXPECT_EQ(prepared, before) << "the preparation stores the same each run";
    // Told once, the database's own reason last.
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join(" | ").toStdString();
    EXPECT_TRUE(dialogs.messages().value(0).endsWith(kRefusal)) << dialogs.messages().join(" | ").toStdString();
    const QString now = folder.dump();
    // Either nothing of the action is stored or all of it.
    EXPECT_TRUE(now == before || now == after) << "the database holds part of the action";
    if (action.agrees) action.agrees(folder);
    if (action.shown) {
      EXPECT_TRUE(refused.after.isEmpty() || refused.after == refused.before || refused.after == whole.after)
          << "shows \"" << refused.after.toStdString() << "\", stored is \"" << whole.after.toStdString() << "\"";
    }
  }
  // Leaves the folder as it was handed in, every window closed.
  ui::CloseAllWindows();
  folder.restore(sound);
  return statements;
}

}  // namespace sweep
