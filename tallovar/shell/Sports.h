#pragma once
// The sports a game can be played in: one row each, naming a sport of
// common/Sports.h and adding what only Tallovar has of it. The set-up lists
// them, game start presents the teams and opens the console by them.
#include <QString>
#include <span>

#include "tallovar/base/GameTeams.h"

class ScoreConsole;
namespace common {
struct Sport;
}
namespace fw {
class Window;
}

struct Sport {
  const char* name;
  int periodMinutes;  // the period length the set-up offers with the sport
  ConsoleTeamControls teamControls;
  ScoreConsole& (*console)();    // reaches the sport's console, creating it on first use
  fw::Window& (*statsEditor)();  // the same for its statistics editor; nullptr: none

  // What both programs know of it: its table, positions and figures.
  const common::Sport& Facts() const;
};

std::span<const Sport> Sports();

// The row of that name (letter case ignored), or none.
const Sport* FindSport(const QString& name);
