#pragma once
// The random operator at work inside one program: it picks among the windows that
// are open (the framework's own list, so a window added later takes part unchanged)
// and does what an operator could do there with mouse and keyboard, each choice
// from a seeded generator.
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "tests/support/HostileText.h"

namespace fw {
class Control;
class Window;
}  // namespace fw

namespace randomop {

// What the program adds to the generic actions: its own (a game start, Change Sport)
// with how often each is chosen.
struct ProgramAction {
  const char* name;
  int weight;
  std::function<void(hostile::Random&)> act;
};

struct Figures {
  long actions = 0;
  long failuresReported = 0;  // the framework's failure reports (a quick repeat is only logged)
  long messageBoxes = 0;      // ordinary messages to the operator
  std::map<QString, int> failures;
  std::map<QString, int> messages;
  std::map<QString, int> actionKinds;
  std::map<QString, int> warnings;  // Qt's own warnings, with the action that drew each first
};

class Operator {
 public:
  // `about` hears each action just before it is done (for a crash report).
  Operator(hostile::Random& random, Figures& figures, std::vector<ProgramAction> own,
           std::function<void(const QString&)> about);
  // One action; its description (for the log and the crash report).
  QString Step();

 private:
  QString Click(fw::Window& window);
  QString Key(fw::Window& window);
  QString TypeText(fw::Window& window);
  QString Paste(fw::Window& window);
  QString MenuItem();
  QString CloseWindow(fw::Window& window);

  void About(const QString& what) const { about_(what); }

  hostile::Random& random_;
  Figures& figures_;
  std::function<void(const QString&)> about_;
  std::vector<ProgramAction> own_;
};

// What the program's own actions are made of (with ui::Click, a real click): a row of
// a picker chosen with the mouse, a menu command given as the menu bar gives it
// (nothing when disabled).
QString PickRow(hostile::Random& random, fw::Control& picker);
bool RunMenuCommand(const QString& name);

// Answers every dialog as an operator might (alerts and pickers at random, open-file
// with a roster file, sound, damaged or noise) and counts the messages and failures.
void InstallDialogs(hostile::Random& random, const QString& roster, Figures& figures);

// Resident memory of this process, in MiB.
double ResidentMiB();

}  // namespace randomop
