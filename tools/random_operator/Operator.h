#pragma once
// The random operator at work inside one program: it picks among the windows that
// are open (the framework's own list, so a window added later takes part unchanged)
// and does what an operator could do there with mouse and keyboard, each choice
// from a seeded generator.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "tests/support/HostileText.h"

namespace fw {
class Control;
class ListBox;
class Window;
}  // namespace fw

namespace randomop {

// Hears what is about to be done (for a crash report).
using About = std::function<void(const QString&)>;

// What the program adds to the generic actions: its own (a game start, Change Sport)
// with how often each is chosen. Each tells `about` of its steps and returns what it
// did beyond its name.
struct ProgramAction {
  const char* name;
  int weight;
  std::function<QString(hostile::Random&, const About& about)> act;
};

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

class Operator {
 public:
  // `about` hears each action just before it is done (for a crash report).
  Operator(hostile::Random& random, Figures& figures, std::vector<ProgramAction> own, About about);
  // One action; its description (for the log and the crash report).
  QString Step();

 private:
  QString Click(fw::Window& window);
  QString Key(fw::Window& window);
  QString TypeText(fw::Window& window);
  QString Paste(fw::Window& window);
  QString MenuItem();
  QString CloseWindow(fw::Window& window);

  void Announce(const QString& what) const { about_(what); }

  hostile::Random& random_;
  Figures& figures_;
  About about_;
  std::vector<ProgramAction> own_;
};

// What the program's own actions are made of (with ui::Click, a real click): a row of
// a picker chosen with the mouse (the row of that text, when one is wanted), a cell of
// a list clicked (which opens an editable one), a menu command given as the menu bar
// gives it (nothing when disabled).
QString PickRow(hostile::Random& random, fw::Control& picker, const QString& wanted = {});
QString ClickCell(hostile::Random& random, fw::ListBox& list);
// Typed key by key into the field, until a key closes it.
void TypeKeys(const QPointer<QWidget>& field, const QString& text);
bool RunMenuCommand(const QString& name);
// The window of that title when it is shown, else none.
fw::Window* Shown(const QString& title);
// The selection window, brought back with Change Sport (given from the first window
// that offers it) when it is not shown; none when the command cannot be given now.
fw::Window* Selection(const QString& title);

// Answers every dialog as an operator might (alerts and pickers at random, open-file
// with a roster file, sound, damaged or noise) and counts the messages and failures.
void InstallDialogs(hostile::Random& random, const QString& roster, Figures& figures);

// Resident memory of this process, in MiB.
double ResidentMiB();

}  // namespace randomop
