/*
 * Holds the football console's text and yard rules, with no window access; the play and statistics
 * code call them with the texts of their fields.
 */
#include "tallovar/consoles/football/FootballRules.h"

#include <algorithm>

#include "framework/base/Text.h"

namespace football {

int WholeYards(const QString& text) { return fw::ToInt32(fw::Val(text)); }

QString DownAndDistance(const QString& down, const QString& distance) { return down + " && " + distance; }

QString OneYardLess(const QString& distance) {
  const int yards = WholeYards(distance);
  if (yards == 1) return "inches";
  // Example: "3" gives "2", "1" gives "inches", and "inches" or "GOAL" read 0, so the result is
  // null and arw_distdown leaves the field as it is.
  return yards > 1 ? QString::number(yards - 1) : QString();
}

bool RefusesKey(const QString& text, const QString& key, bool deleteHeld) {
  if (deleteHeld) return false;
  if (text.size() >= 2) return true;
  return !(key.size() == 1 && key[0] >= u'0' && key[0] <= u'9');
}

Spot Advance(Spot from, int gain) {
  // Example: own 45 with a gain of 10 gives 55, past 50, so opponent 45; opponent 5 with a gain of
  // 10 gives -5, clamped to 0 on the same half.
  const int yards = from.ownHalf ? from.yardLine + gain : from.yardLine - gain;
  if (yards > 50) return {std::max(100 - yards, 0), !from.ownHalf};
  return {std::max(yards, 0), from.ownHalf};
}

QString BallOn(const QString& team, const QString& yardLine) {
  if (yardLine == "50") return "Ball on 50";
  return "Ball on " + team + " " + yardLine;
}

QString TimeoutsLeft(const QString& team, const QString& count) {
  return team + ": " + (count == "0" ? "No" : count) + (count == "1" ? " Timeout Remaining" : " Timeouts Remaining");
}

}  // namespace football
