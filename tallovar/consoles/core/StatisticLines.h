#pragma once
// Pieces of the statistic lines that every sport's console builds for its
// preview and the information bar.
#include <QString>
#include <QStringList>

namespace statistic_lines {

// A count with its unit, singular for exactly one: "1 Point", "0 Points".
QString Counted(int count, const QString& singular, const QString& plural);

// A player's height: a plain number of inches (none: 0) as feet and inches
// ("6'2"), any other stored text as it stands.
QString Height(const QString& stored);

// The school year with one closing point: "Sr." stays "Sr.", "Jr" becomes "Jr.".
QString YearWithPoint(const QString& year);

// A player's biography as stored (caret undone), in the order of BioColumns.
struct Bio {
  QString height, weight, year, city, state, school;
};
// The stored columns of a biography, in Bio's order, and a row of them read.
QStringList BioColumns();
Bio BioOf(const QStringList& row);
// "6'6 215 Jr. | Springfield, IL (Central)": the height in feet and inches
// (any other stored height as it is), the weight as a whole number always,
// and each other piece with its separator only when it is there.
QString BioLine(const Bio& bio);

// The statistics bar's text: the lead (a jersey number "#11" or a position
// code, none when empty), the player, the team in brackets, a colon and the
// figure, each as it stands: "#11 Desmond Achterberg (MARR): 0 Points".
QString BarText(const QString& lead, const QString& player, const QString& team, const QString& figure);

}  // namespace statistic_lines
