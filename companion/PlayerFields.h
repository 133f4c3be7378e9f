#pragma once
// A player as Rostavel's lists show it: twelve fields, then the sport's season
// figures, in the same order in the queues, the search results and the details.
#include <QString>
#include <QStringList>

#include "common/Sports.h"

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

// The sport named so, letter case ignored, when it keeps players; a failure
// for any other name.
const common::Sport& SportNamed(const QString& name);

// How many fields a player of the sport has: the twelve, then its season figures.
int FieldCount(const common::Sport& sport);
// Their headings, in the same order.
QStringList FieldHeadings(const common::Sport& sport);
// Column widths of the CSV queue's second list: Height to Starter, then one
// per season figure.
QString CsvWidths(const common::Sport& sport);

// The stored column of a field (list order: the twelve fields, then sn1 onward).
QString FieldColumn(int field);

}  // namespace rostavel
