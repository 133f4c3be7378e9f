#pragma once
// What the football statistics say: the preview lines of the lower thirds
// and the statistics bar, and the lower thirds' columns, from a player's
// figures as read (all 0 for a player without a row).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace football {

using GameFigures = std::array<int32_t, 7>;    // s1..s7 of the current game
using SeasonFigures = std::array<int32_t, 8>;  // sn1..sn8; games played first

QString SeasonLine(const QString& position, const SeasonFigures& season);
QString GameLine(const QString& position, const GameFigures& game);
// The figure of the statistics bar's six options: "12-20, 187 Yards".
QString BarFigure(int option, const QString& position, const GameFigures& game);

// A lower third's statistic columns: three or four headings with their values.
struct Columns {
  QStringList headings;
  QStringList values;
};
Columns GameColumns(const QString& position, const GameFigures& game);
Columns SeasonColumns(const QString& position, const SeasonFigures& season);

}  // namespace football
