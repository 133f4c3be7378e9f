#pragma once
// What a sport is to both programs: its name, the table of its players, the
// positions a player may hold, the list texts that stand for groups of them,
// and its season figures with their labels. One row per sport (Sports.cpp);
// Tallovar's sports row adds its console and editor, Rostavel derives its
// lists from it.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace common {

// A list text that stands for several stored position codes.
struct PositionGroup {
  QString text;  // as a position list shows it, e.g. "All Def."
  QStringList codes;
};

struct Sport {
  QString name;           // as the programs show it
  QString table{};        // its players and their figures (common::table); empty: it keeps none
  QStringList positions{};  // the codes a player may hold, in the entry form's order
  int defaultPosition = 0;
  std::vector<PositionGroup> positionGroups{};
  QStringList seasonLabels{};    // the season figures sn1 onward, as the entry form heads them
  QStringList searchHeadings{};  // the same, as the search window heads them

  bool KeepsPlayers() const { return !table.isEmpty(); }
  // The stored codes a position text stands for: a group's codes (letter
  // case ignored), else the text itself.
  QStringList StoredPositions(const QString& text) const;
  // The stored columns of the season figures, sn1 onward.
  QStringList SeasonFigureColumns() const;
};

// Every sport, in the order the programs offer them.
std::span<const Sport> Sports();

// The sport of that name (letter case ignored), or none.
const Sport* FindSport(const QString& name);
// The same, a failure for a name no sport has.
const Sport& SportNamed(const QString& name);

// The player table of a sport, named like the sport (any letter case); none
// for every other text, so a sport's name can never bring other SQL into a
// statement.
std::optional<QString> SportTable(const QString& sport);

}  // namespace common
