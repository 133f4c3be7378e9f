#pragma once
// The random operator at work inside one program: it picks among the windows that
// are open (the framework's own list, so a window added later takes part unchanged)
// and does what an operator could do there with mouse and keyboard, each choice
// from a seeded generator.
#include <QString>
#include <functional>
#include <vector>

#include "tests/support/HostileText.h"
#include "tools/random_operator/Figures.h"

namespace fw {
class Window;
}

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

}  // namespace randomop
