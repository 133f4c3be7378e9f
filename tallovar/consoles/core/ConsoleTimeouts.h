#pragma once
// The timeouts each team has left: the counters to_home and to_away beside
// the preview's scores, each with an arrow pair and a refill button, and the
// team radios of the timeouts bar (rbtn_tohome, rbtn_toaway, rbtn_toboth).
#include <QString>

#include "tallovar/consoles/core/ConsolePart.h"

class ConsoleTimeouts : ConsolePart {
 public:
  explicit ConsoleTimeouts(fw::Window& console) : ConsolePart(console) {}

  // Binds the arrows and refill buttons to count up to `perTeam`; a console
  // that counts none (0) has none.
  void Bind(int perTeam);
  bool BothChosen() const;
  bool HomeChosen() const;
  // A team's counter as shown.
  QString Left(bool home) const;
  // One timeout off the chosen team; none when both are chosen.
  void TakeChosen();
  void Refill(const char* counter);
  // Both teams' remaining timeouts, away first, by the preview's short names:
  // "Timeouts Remaining: STO 2 | MARR 5".
  QString RemainingText() const;

 private:
  // A counter stays within none and the full number.
  void Step(const char* counter, int step);

  int perTeam_ = 0;
};
