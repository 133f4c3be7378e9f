#pragma once
// The sports a game can be played in: one row each. The set-up lists them,
// game start presents the teams and opens the console by them.
#include <QString>
#include <span>

#include "tallovar/base/GameTeams.h"

class ScoreConsole;
namespace fw {
class Window;
}

struct Sport {
  const char* name;
  int periodMinutes;           // the period length the set-up offers with the sport
  const QString* playerTable;  // where its rosters and statistics live; nullptr: none
  ConsoleTeamControls teamControls;
  ScoreConsole& (*console)();    // reaches the sport's console, creating it on first use
  fw::Window& (*statsEditor)();  // the same for its statistics editor; nullptr: none
};

std::span<const Sport> Sports();

// The row of that name (letter case ignored), or none.
const Sport* FindSport(const QString& name);
