#pragma once
// The sweep over one database action with each of its statements in turn made to fail
// (fw::testing::FailNthStatement): the operator is told once, the database's reason
// last, and the file holds either what it held before or the action's whole result;
// what the windows show after a refusal agrees with what is stored.
#include <QString>
#include <functional>
#include <ostream>

class ProgramFolder;
class ScriptedDialogs;

namespace sweep {

struct Action {
  const char* name;
  // Runs from a sound database with every window closed; it may queue dialog answers.
  std::function<void(ScriptedDialogs&)> prepare;
  std::function<void()> act;
  // Checked after every refused run: what the windows still show or hold (a queue, a
  // count, a form) agrees with the database. Empty: nothing to check beyond the file.
  std::function<void(const ProgramFolder&)> agrees = {};
  // What a window shows of the stored data (a count, a statistics line). After a
  // refusal it shows what it showed before, what the whole action shows, or nothing:
  // never a figure that is not stored.
  std::function<QString()> shown = {};
};

// A test parameter that is an action is named by its name.
inline void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

inline const QString kRefusal = QStringLiteral("disk I/O error");

// The whole sweep; failures are reported to the running test. Gives the number of
// statements the action runs.
int EveryStatement(const ProgramFolder& folder, ScriptedDialogs& dialogs, const Action& action);

}  // namespace sweep
