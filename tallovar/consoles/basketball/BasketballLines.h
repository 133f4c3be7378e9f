#pragma once
// The texts the basketball console builds for its preview and the air, from
// plain values.
#include <QString>
#include <QStringList>

namespace basketball {

// "1st" .. "4th" for the first four timeouts a team takes, "Final" for any other.
QString TimeoutOrdinal(int taken);
// "Marrowfield Comets: 2nd Timeout".
QString TeamTimeoutText(const QString& team, int taken);

// A player's counts in the current game (s1 to s9).
struct GameCounts {
  int madeTwo = 0, triedTwo = 0, madeThree = 0, triedThree = 0, madeFree = 0, triedFree = 0;
  int assists = 0, rebounds = 0, fouls = 0;
};
GameCounts GameCountsFrom(const QStringList& s1ToS9);
int Points(const GameCounts& counts);
// "FG: 7-17; PTS: 19; Assists: 4; REB: 7".
QString GameLine(const GameCounts& counts);
// The game lower third's four values: field goals "7 - 17", points, assists, rebounds.
QStringList GameValues(const GameCounts& counts);

// A player's season totals (sn1 to sn4).
struct SeasonTotals {
  int games = 0, points = 0, assists = 0, rebounds = 0;
};
SeasonTotals SeasonTotalsFrom(const QStringList& sn1ToSn4);
// A total per game played as "##.0"; "0" for a zero total or no games.
QString PerGame(int total, int games);
// "GP: 27; PTS: 12.7; Assists: 2.5; REB: 3.5".
QString SeasonLine(const SeasonTotals& totals);
// The season lower third's four values: games played and the three averages.
QStringList SeasonValues(const SeasonTotals& totals);

// The six statistics the information bar offers.
enum class BarStatistic { Points, Fouls, FreeThrows, Assists, Rebounds, ThreePointers };
// The value part of a statistics-bar line: "16 Points", "1 Foul", "3 - 4 FT", "2-5 3PT".
QString BarValue(BarStatistic statistic, const GameCounts& counts);

}  // namespace basketball
