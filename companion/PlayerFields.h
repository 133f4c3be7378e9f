#pragma once
// A player as Rostavel's lists show it: twelve fields, then the sport's season
// figures, in the same order in the queues, the search results and the details.
#include <QString>
#include <QStringList>

namespace rostavel {

enum Field {
  FirstName,
  LastName,
  Number,
  Team,
  Position,
  Height,
  Weight,
  Year,
  City,
  State,
  School,
  Starter,
  FirstStat
};

// Headings of the twelve fields, in list order.
inline const QStringList kFieldHeadings = {"First Name", "Last Name", "Number", "Team",  "Position", "Height",
                                           "Weight",     "Year",      "City",   "State", "School",   "Starter"};

// One sport's set-up: its table, positions and season figures.
struct Sport {
  QString table;  // the sport's player table, also its name
  QStringList positions;
  int defaultPosition;
  QStringList statistics;        // names of the season figures, sn1 onward
  QStringList searchStatistics;  // the same as the search window heads them
  QString csvWidths;             // column widths of the CSV queue's second list

  int FieldCount() const { return FirstStat + int(statistics.size()); }
};

// The sport named so, letter case ignored; a failure for any other name.
const Sport& SportNamed(const QString& name);

// The stored column of a field (list order: the twelve fields, then sn1 onward).
QString FieldColumn(int field);

}  // namespace rostavel
