#include "companion/PlayerFields.h"

#include <array>

#include "common/Schema.h"
#include "framework/Failure.h"
#include "framework/Text.h"

namespace rostavel {
namespace {

const Sport kBasketball{common::table::Basketball,
                        {"C", "F", "PF", "SF", "G", "SG", "PG"},
                        1,
                        {"GP", "Points", "Assists", "Rebounds"},
                        {"GP", "Points", "Assists", "Reb."},
                        "75,75,75,125,75,125,75,75,75,75,75"};

const Sport kFootball{
    common::table::Football,
    {"C", "CB", "DT", "DE", "FB", "K", "LB", "LG", "LT", "NT", "OT", "P", "QB", "RB", "RG", "RT", "S", "TE", "WR"},
    12,
    {"GP", "Comp.", "Att./Rush/Rec.", "Yards", "TD", "INT", "Fum.", "Sacks"},
    {"GP", "Comp.", "Att./Rush/Rec.", "Yards", "TD", "INT", "Fum.", "Sacks"},
    "75,75,75,125,75,125,75,75,75,75,75,75,75,75,75"};

}  // namespace

const Sport& SportNamed(const QString& name) {
  for (const Sport* sport : {&kBasketball, &kFootball})
    if (fw::SameText(sport->table, name)) return *sport;
  throw fw::Failure(QStringLiteral("There is no sport named \"%1\"").arg(name));
}

QString FieldColumn(int field) {
  namespace c = common::column;
  static const std::array<QString, Field::FirstStat> columns = {c::FirstName, c::LastName, c::Number, c::Team,
                                                                c::Position,  c::Height,   c::Weight, c::Year,
                                                                c::City,      c::State,    c::School, c::Starter};
  if (field < 0 || field >= Field::FirstStat + int(common::SeasonColumns.size()))
    throw fw::Failure(QStringLiteral("No stored column for field %1").arg(field));
  return field < Field::FirstStat ? columns[size_t(field)] : common::SeasonColumns[size_t(field - Field::FirstStat)];
}

}  // namespace rostavel
