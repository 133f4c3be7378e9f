#pragma once
// The football console's texts and counts, apart from any window.
#include <QString>
#include <QStringList>

namespace football {

// The rows of the console's position list, in its order.
inline const QStringList kPositionRows = {"QB", "RB", "WR", "TE", "K", "All Def."};

// A console text used as yards: the whole number it begins with, 0 for none
// ("inches", "GOAL").
int WholeYards(const QString& text);

// The down and the distance as the yardage box carries them: "3RD && 6".
QString DownAndDistance(const QString& down, const QString& distance);

// One yard less to go: "inches" after 1; a null text where nothing is less.
QString OneYardLess(const QString& distance);

// The key filter of the two-digit yard fields: a digit while fewer than two
// characters stand; anything while Delete is held, so a full field can be emptied.
bool RefusesKey(const QString& text, const QString& key, bool deleteHeld);

// Where the ball lies: the yard line and whose half.
struct Spot {
  int yardLine;
  bool ownHalf;
  bool operator==(const Spot&) const = default;
};
// The ball after a gain (a loss when negative): past the 50 it changes
// halves; it never goes beyond a goal line.
Spot Advance(Spot from, int gain);

// "Ball on MARR 24"; at midfield "Ball on 50".
QString BallOn(const QString& team, const QString& yardLine);

// The timeouts bar for one team: "MARR: 1 Timeout Remaining", "MARR: No
// Timeouts Remaining".
QString TimeoutsLeft(const QString& team, const QString& count);

}  // namespace football
