#pragma once
// What a run counts in one program (its actions, the failures the framework
// reported, its message boxes, Qt's warnings, each with the action it came first
// in), the dialogs answered as an operator might, and the program's memory.
#include <QString>
#include <functional>
#include <map>

#include "tests/support/HostileText.h"

namespace randomop {

struct Figures {
  long actions = 0;
  long failuresReported = 0;  // the framework's failure reports (a quick repeat is only logged)
  long messageBoxes = 0;      // ordinary messages to the operator
  std::map<QString, int> failures;
  std::map<QString, int> messages;
  std::map<QString, QString> firstIn;  // the action during which each failure or message came first
  std::map<QString, int> actionKinds;
  std::map<QString, int> warnings;  // Qt's own warnings, with the action that drew each first
  std::function<QString()> doing;   // the action under way
  // Counts one failure or message; the first of its kind notes the action under way.
  void Count(std::map<QString, int>& kinds, const QString& kind) {
    if (++kinds[kind] == 1 && doing) firstIn[kind] = doing();
  }
};

// Answers every dialog as an operator might (alerts and pickers at random, open-file
// with a roster file, sound, damaged or noise) and counts the messages and failures.
void InstallDialogs(hostile::Random& random, const QString& roster, Figures& figures);

// Resident memory of this process, in MiB.
double ResidentMiB();

}  // namespace randomop
