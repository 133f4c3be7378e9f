// Every value is bound; table and column names come from the fixed lists.
#include "tallovar/consoles/core/RosterQueries.h"

#include <QVariantList>

#include "common/Schema.h"

namespace roster {

std::optional<std::vector<common::PlayerKey>> ReadPlayers(common::DbAction& action, const QString& table,
                                                          const QString& team, const QStringList& positions) {
  using namespace common;
  // Table and column names are spliced into the statement text, while the team and each position
  // go in as bound values.
  QString sql =
      QString("SELECT %1, %2 FROM %3 WHERE %4=?").arg(column::FirstName, column::LastName, table, column::Team);
  QVariantList values{team};
  if (!positions.isEmpty()) {
    // Each position gets one placeholder, so two positions give "IN (?,?)", and the values are
    // appended in the same order.
    sql +=
        QString(" AND %1 COLLATE NOCASE IN (%2)").arg(column::Position, QStringList(positions.size(), "?").join(','));
    for (const QString& position : positions) values << position;
  }
  // Sorted by Starter descending, then by last name ascending.
  sql += QString(" ORDER BY %1 DESC, %2").arg(column::Starter, column::LastName);
  auto rows = action.Select(sql, values);
  if (!rows) return std::nullopt;
  std::vector<PlayerKey> players;
  // Column 1 is the first name and column 2 the last, as selected above.
  for (; !rows->Eof(); rows->MoveNext()) players.push_back({rows->Text(1), rows->Text(2)});
  return players;
}

}  // namespace roster
