#pragma once
// A game's two teams and its place, as the set-up chose them: what the team
// presentation puts on air and on the console.
#include <QColor>
#include <QString>

struct GameTeams {
  QString home, away;            // full names, letter case as typed
  QString homeShort, awayShort;  // short names as typed; shown in capitals
  QColor homeColor, awayColor;
  QString venue, network;
};

// The team controls a sport's console has beside the ones every console has.
struct ConsoleTeamControls {
  bool timeoutRadios;    // rbtn_tohome / rbtn_toaway
  bool sixPointButtons;  // btn_homep6 and its twins
};
