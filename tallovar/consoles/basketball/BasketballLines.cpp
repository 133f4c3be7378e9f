/*
 * Turns roster strings and counts into the basketball console's texts. Parsed entries fill
 * GameCounts or SeasonTotals, with missing entries counting as 0, and the line and value builders
 * format from those structs. SeasonLine is built from SeasonValues, so the line and the lower
 * third agree.
 */
#include "tallovar/consoles/basketball/BasketballLines.h"

#include <array>

#include "framework/base/Text.h"
#include "tallovar/consoles/core/StatisticLines.h"

namespace basketball {
namespace {

int Whole(const QString& text) { return fw::ToInt32(fw::Val(text)); }

QString Number(int value) { return QString::number(value); }

}  // namespace

QString TimeoutOrdinal(int taken) {
  static const std::array<const char*, 4> kOrdinals{"1st", "2nd", "3rd", "4th"};
  // A count of 2 gives kOrdinals[1], "2nd"; 0, 5 or a negative count gives "Final".
  return taken >= 1 && taken <= 4 ? kOrdinals[taken - 1] : "Final";
}

QString TeamTimeoutText(const QString& team, int taken) { return team + ": " + TimeoutOrdinal(taken) + " Timeout"; }

GameCounts GameCountsFrom(const QStringList& s) {
  // An index past the list's end counts as 0. Entries fill the fields in declaration order,
  // madeTwo first and fouls ninth.
  const auto at = [&s](int i) { return i < s.size() ? Whole(s[i]) : 0; };
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
}

// 5 twos, 2 threes and 3 free throws give 10 + 6 + 3 = 19.
int Points(const GameCounts& c) { return 2 * c.madeTwo + 3 * c.madeThree + c.madeFree; }

QString GameLine(const GameCounts& c) {
  return "FG: " + Number(c.madeTwo + c.madeThree) + "-" + Number(c.triedTwo + c.triedThree) +
         "; PTS: " + Number(Points(c)) + "; Assists: " + Number(c.assists) + "; REB: " + Number(c.rebounds);
}

QStringList GameValues(const GameCounts& c) {
  return {Number(c.madeTwo + c.madeThree) + " - " + Number(c.triedTwo + c.triedThree), Number(Points(c)),
          Number(c.assists), Number(c.rebounds)};
}

SeasonTotals SeasonTotalsFrom(const QStringList& sn) {
  const auto at = [&sn](int i) { return i < sn.size() ? Whole(sn[i]) : 0; };
  return {at(0), at(1), at(2), at(3)};
}

QString PerGame(int total, int games) {
  // A zero game count is caught before dividing. For example, 343 points over 27 games gives
  // 12.70... for FormatTenths.
  return games == 0 || total == 0 ? "0" : fw::FormatTenths(double(total) / games);
}

QString SeasonLine(const SeasonTotals& t) {
  const QStringList v = SeasonValues(t);
  return "GP: " + v[0] + "; PTS: " + v[1] + "; Assists: " + v[2] + "; REB: " + v[3];
}

QStringList SeasonValues(const SeasonTotals& t) {
  return {Number(t.games), PerGame(t.points, t.games), PerGame(t.assists, t.games), PerGame(t.rebounds, t.games)};
}

QString BarValue(BarStatistic statistic, const GameCounts& c) {
  using statistic_lines::Counted;
  switch (statistic) {
    case BarStatistic::Points:
      return Counted(Points(c), "Point", "Points");
    case BarStatistic::Fouls:
      return Counted(c.fouls, "Foul", "Fouls");
    case BarStatistic::FreeThrows:
      return Number(c.madeFree) + " - " + Number(c.triedFree) + " FT";
    case BarStatistic::Assists:
      return Counted(c.assists, "Assist", "Assists");
    case BarStatistic::Rebounds:
      return Counted(c.rebounds, "Rebound", "Rebounds");
    case BarStatistic::ThreePointers:
      return Number(c.madeThree) + "-" + Number(c.triedThree) + " 3PT";
  }
  // Reached only for a value outside the six enumerators.
  return {};
}

}  // namespace basketball
