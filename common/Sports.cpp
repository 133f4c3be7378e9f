#include "common/Sports.h"

#include "common/Schema.h"
#include "framework/base/Failure.h"
#include "framework/base/Text.h"

namespace common {

// Made on first use, since its texts are made from the table names.
std::span<const Sport> Sports() {
  static const Sport sports[] = {
      {.name = "Basic"},
      {.name = "Basketball",
       .table = table::Basketball,
       .positions = {"C", "F", "PF", "SF", "G", "SG", "PG"},
       .defaultPosition = 1,
       .positionGroups = {},
       .seasonLabels = {"GP", "Points", "Assists", "Rebounds"},
       .searchHeadings = {"GP", "Points", "Assists", "Reb."}},
      {.name = "Football",
       .table = table::Football,
       .positions = {"C", "CB", "DT", "DE", "FB", "K", "LB", "LG", "LT", "NT", "OT", "P", "QB", "RB", "RG", "RT", "S",
                     "TE", "WR"},
       .defaultPosition = 12,
       // The defence also takes "D", a code the entry form does not offer, so
       // that players stored with it by other means are listed with it.
       .positionGroups = {{"All Def.", {"D", "CB", "NT", "DT", "DE", "LB", "S"}},
                          {"All Off.", {"QB", "WR", "TE", "RB", "FB", "K", "P", "OT", "C", "RG", "LG", "RT", "LT"}}},
       .seasonLabels = {"GP", "Comp.", "Att./Rush/Rec.", "Yards", "TD", "INT", "Fum.", "Sacks"},
       .searchHeadings = {"GP", "Comp.", "Att./Rush/Rec.", "Yards", "TD", "INT", "Fum.", "Sacks"}},
  };
  return sports;
}

QStringList Sport::StoredPositions(const QString& text) const {
  for (const PositionGroup& group : positionGroups)
    if (fw::SameText(text, group.text)) return group.codes;
  return {text};
}

QStringList Sport::SeasonFigureColumns() const {
  return QStringList(SeasonColumns.begin(), SeasonColumns.begin() + seasonLabels.size());
}

const Sport* FindSport(const QString& name) {
  for (const Sport& sport : Sports())
    if (fw::SameText(name, sport.name)) return &sport;
  return nullptr;
}

const Sport& SportNamed(const QString& name) {
  if (const Sport* sport = FindSport(name)) return *sport;
  throw fw::Failure(QStringLiteral("There is no sport named \"%1\"").arg(name));
}

std::optional<QString> SportTable(const QString& sport) {
  const Sport* found = FindSport(sport);
  if (!found || !found->KeepsPlayers()) return std::nullopt;
  return found->table;
}

}  // namespace common
