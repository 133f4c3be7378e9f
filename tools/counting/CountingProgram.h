#pragma once
// Tallovar as its main starts it (the application object, its menus, the set-up
// window, its own event loop, the end of a session), counting in the basketball
// editor at the word of its standard input, one command a line:
//
//   click N MS   N clicks on the Assists up arrow, one every MS ms (0: one each turn
//                of the event loop); answers "clicked N" after the last
//   settle       answers "settled ASSISTS" once every store has been answered
//   show N       answers "shows ASSISTS" once the editor shows N, or after 10 s with
//                what it shows then (it reads its row again each second)
//   quit         the operator's Quit
//
// Once a game of basketball runs with its editor on the home team's first player,
// it answers "ready PLAYER ASSISTS". What the program tells the operator is written
// out as "told: TEXT" or "notice: TEXT" (line breaks as " / "); a question, and a
// colour or file to choose, is written as "asked: TEXT" and cancelled.
#include <QString>

namespace counting {

// Runs the program on the folder's "Tallovar.rsd" until it quits; its exit code.
int RunCountingProgram(const QString& folder);

}  // namespace counting
