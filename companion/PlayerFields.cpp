/*
 * Maps Rostavel's player fields to sports, headings, CSV widths and stored columns. The twelve
 * fixed fields come first, then one field per season figure of the sport.
 */
#include "companion/PlayerFields.h"

#include <array>

#include "common/Schema.h"
#include "framework/base/Failure.h"

namespace rostavel {

const common::Sport& SportNamed(const QString& name) {
  const common::Sport* sport = common::FindSport(name);
  // Unlike common::SportNamed, this also refuses a sport without a player table, such as Basic.
  if (!sport || !sport->KeepsPlayers()) throw fw::Failure(QStringLiteral("There is no sport named \"%1\"").arg(name));
  return *sport;
}

// Basketball has 12 + 4 = 16 fields; football has 12 + 8 = 20.
int FieldCount(const common::Sport& sport) { return FirstStat + int(sport.seasonLabels.size()); }

QStringList FieldHeadings(const common::Sport& sport) { return kFieldHeadings + sport.seasonLabels; }

QString CsvWidths(const common::Sport& sport) {
  // Seven fixed widths come first, then one "75" per figure; basketball gets 7 + 4 = 11 widths.
  return (QStringList{"75,75,75,125,75,125,75"} + QStringList(sport.seasonLabels.size(), "75")).join(',');
}

QString FieldColumn(int field) {
  namespace c = common::column;
  static const std::array<QString, Field::FirstStat> columns = {c::FirstName, c::LastName, c::Number, c::Team,
                                                                c::Position,  c::Height,   c::Weight, c::Year,
                                                                c::City,      c::State,    c::School, c::Starter};
  // Any index from 0 to 12 + 8 − 1 = 19 is accepted whatever the sport, because the limit comes
  // from SeasonColumns' eight entries.
  if (field < 0 || field >= Field::FirstStat + int(common::SeasonColumns.size()))
    throw fw::Failure(QStringLiteral("No stored column for field %1").arg(field));
  // For example, field 13 maps to SeasonColumns[1], which is "sn2".
  return field < Field::FirstStat ? columns[size_t(field)] : common::SeasonColumns[size_t(field - Field::FirstStat)];
}

}  // namespace rostavel
