#pragma once
// Pieces of the statistic lines that every sport's console builds for its
// preview and the information bar.
#include <QString>

namespace statistic_lines {

// A count with its unit, singular for exactly one: "1 Point", "0 Points".
QString Counted(int count, const QString& singular, const QString& plural);

// A player's height: a plain number of inches (none: 0) as feet and inches
// ("6'2"), any other stored text as it stands.
QString Height(const QString& stored);

// The school year with one closing point: "Sr." stays "Sr.", "Jr" becomes "Jr.".
QString YearWithPoint(const QString& year);

// The statistics bar's text: the lead (a jersey number "#11" or a position
// code, none when empty), the player, the team in brackets, a colon and the
// figure, each as it stands: "#11 Desmond Achterberg (MARR): 0 Points".
QString BarText(const QString& lead, const QString& player, const QString& team, const QString& figure);

}  // namespace statistic_lines
