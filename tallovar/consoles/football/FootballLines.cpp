/*
 * Turns a football player's stored game and season figures into preview lines, bar figures and
 * parallel heading and value columns. The position code picks a group through GroupOf, and each
 * group reads its own indices of the figure arrays. Season figures are first zeroed when games
 * played is 0. BarFigure tests the codes itself, so there FB falls to the general attempts and
 * yards forms, although GroupOf counts it a runner.
 */
#include "tallovar/consoles/football/FootballLines.h"

#include "framework/base/Text.h"
#include "tallovar/consoles/core/StatisticLines.h"

namespace football {

namespace {

// Whether the position code is one of the codes, letter case ignored.
bool PositionIn(const QString& code, std::initializer_list<const char*> codes) {
  for (const char* one : codes)
    if (fw::SameText(code, one)) return true;
  return false;
}

// The position groups that choose the lines and columns, tested in this order.
enum class Group { Passer, Runner, Receiver, Kicker, Other };

// The first matching test wins; an unknown or empty code falls to Other.
Group GroupOf(const QString& position) {
  if (PositionIn(position, {"QB"})) return Group::Passer;
  if (PositionIn(position, {"RB", "FB"})) return Group::Runner;
  if (PositionIn(position, {"WR", "TE"})) return Group::Receiver;
  if (PositionIn(position, {"K"})) return Group::Kicker;
  return Group::Other;
}

QString N(int32_t value) { return QString::number(value); }

// Made out of tried, in percent with one decimal; none tried gives ".0".
QString Percent(int32_t made, int32_t tried) { return fw::FormatTenths(tried ? double(made) / tried * 100 : 0); }

// Without games played no other season figure counts.
SeasonFigures Played(SeasonFigures season) {
  // Index 0 is games played: a season {0, 5, 9, ...} reads as all zeros, so no total shows beside
  // "GP: 0".
  if (season[0] == 0) season.fill(0);
  return season;
}

}  // namespace

QString SeasonLine(const QString& position, const SeasonFigures& figures) {
  const SeasonFigures s = Played(figures);
  const QString played = "GP: " + N(s[0]);
  switch (GroupOf(position)) {
    case Group::Passer:
      // Completion percent is s[1] of s[2]: 12 of 20 gives 60 with one decimal; s[3] and s[4] are
      // yards and touchdowns.
      return played + "; COMP%: " + Percent(s[1], s[2]) + "%; Yards: " + N(s[3]) + "; TD: " + N(s[4]);
    case Group::Runner:
      return played + "; Rushes: " + N(s[2]) + "; Yards: " + N(s[3]) + "; TD: " + N(s[4]);
    case Group::Receiver:
      return played + "; REC: " + N(s[2]) + "; Yards: " + N(s[3]) + "; TD: " + N(s[4]);
    case Group::Kicker:
      return played + "; FGM-FGA: " + N(s[1]) + "-" + N(s[2]) + "; FG%: " + Percent(s[1], s[2]) + "%";
    case Group::Other:
      break;
  }
  // Other reads the defensive slots: s[5] interceptions, s[6] fumbles, s[7] sacks.
  return played + "; INT: " + N(s[5]) + "; FUM: " + N(s[6]) + "; Sacks: " + N(s[7]);
}

// Game figures have no games-played slot and are used as given; unlike the season array, fumbles
// sit at g[4], interceptions at g[5] and sacks at g[6].
QString GameLine(const QString& position, const GameFigures& g) {
  switch (GroupOf(position)) {
    case Group::Passer:
      return "COMP-ATT: " + N(g[0]) + "-" + N(g[1]) + "; Yards: " + N(g[2]) + "; TD: " + N(g[3]) + "; INT: " + N(g[5]);
    case Group::Runner:
      return "Rushes: " + N(g[1]) + "; Yards: " + N(g[2]) + "; TD: " + N(g[3]);
    case Group::Receiver:
      return "REC: " + N(g[1]) + "; Yards: " + N(g[2]) + "; TD: " + N(g[3]);
    case Group::Kicker:
      return "FGM-FGA: " + N(g[0]) + "-" + N(g[1]) + "; FG%: " + Percent(g[0], g[1]) + "%";
    case Group::Other:
      break;
  }
  return "INT: " + N(g[5]) + "; FUM: " + N(g[4]) + "; Sacks: " + N(g[6]) + "; TD: " + N(g[3]);
}

// Option 1 is attempts and yards by position, 2 is yards alone, and 3 to 5 are touchdowns, fumbles
// and interceptions; 6 or any other value, including 0, gives sacks.
QString BarFigure(int option, const QString& position, const GameFigures& g) {
  using statistic_lines::Counted;
  QString figures;
  switch (option) {
    case 1:
      // For a kicker, g[2] is read as the long field goal rather than as yards.
      if (PositionIn(position, {"QB"}))
        figures = N(g[0]) + "-" + N(g[1]) + ", " + N(g[2]) + " Yards";
      else if (PositionIn(position, {"RB"}))
        figures = N(g[1]) + " Rushes, " + N(g[2]) + " Yards";
      else if (PositionIn(position, {"WR", "TE"}))
        figures = N(g[1]) + " Receptions, " + N(g[2]) + " Yards";
      else if (PositionIn(position, {"K"}))
        figures = N(g[0]) + "-" + N(g[1]) + ", Long:" + N(g[2]) + " Yards";
      else
        figures = N(g[1]) + " Attempts, " + N(g[2]) + " Yards";
      break;
    case 2:
      figures = N(g[2]) + (PositionIn(position, {"QB"})         ? " Passing Yards"
                           : PositionIn(position, {"RB"})       ? " Rushing Yards"
                           : PositionIn(position, {"WR", "TE"}) ? " Recieving Yards"
                                                                : " Yards");
      break;
    case 3:
      figures = Counted(g[3], "Touchdown", "Touchdowns");
      break;
    case 4:
      figures = Counted(g[4], "Fumble", "Fumbles");
      break;
    case 5:
      figures = Counted(g[5], "Interception", "Interceptions");
      break;
    default:
      figures = Counted(g[6], "Sack", "Sacks");
      break;
  }
  return figures;
}

// Headings and values have equal length and run in the same order, so column i's heading labels
// value i.
Columns GameColumns(const QString& position, const GameFigures& g) {
  switch (GroupOf(position)) {
    case Group::Passer:
      return {{"COMP-ATT", "Yards", "TD", "INT"}, {N(g[0]) + "-" + N(g[1]), N(g[2]), N(g[3]), N(g[5])}};
    case Group::Runner:
      return {{"Rushes", "Yards", "TD"}, {N(g[1]), N(g[2]), N(g[3])}};
    case Group::Receiver:
      return {{"REC", "Yards", "TD"}, {N(g[1]), N(g[2]), N(g[3])}};
    case Group::Kicker:
      // Here FG% carries no percent sign, unlike GameLine's.
      return {{"FGM", "FGA", "FG%"}, {N(g[0]), N(g[1]), Percent(g[0], g[1])}};
    case Group::Other:
      break;
  }
  return {{"INT", "FUM", "Sacks", "TD"}, {N(g[5]), N(g[4]), N(g[6]), N(g[3])}};
}

Columns SeasonColumns(const QString& position, const SeasonFigures& figures) {
  const SeasonFigures s = Played(figures);
  // Prepends the GP heading and games played to whichever group's columns follow, matching
  // SeasonLine's leading GP.
  const auto played = [&](QStringList headings, QStringList values) {
    return Columns{QStringList{"GP"} + headings, QStringList{N(s[0])} + values};
  };
  switch (GroupOf(position)) {
    case Group::Passer:
      return played({"COMP%", "Yards", "TD"}, {Percent(s[1], s[2]), N(s[3]), N(s[4])});
    case Group::Runner:
      return played({"Rushes", "Yards", "TD"}, {N(s[2]), N(s[3]), N(s[4])});
    case Group::Receiver:
      return played({"REC", "Yards", "TD"}, {N(s[2]), N(s[3]), N(s[4])});
    case Group::Kicker:
      return played({"FGM", "FGA", "FG%"}, {N(s[1]), N(s[2]), Percent(s[1], s[2])});
    case Group::Other:
      break;
  }
  // The Other columns take s[5] to s[7] as in SeasonLine, with no touchdowns, unlike GameColumns.
  return played({"INT", "FUM", "Sacks"}, {N(s[5]), N(s[6]), N(s[7])});
}

}  // namespace football
