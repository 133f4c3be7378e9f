// The search: one select on the sport's table by a column and a comparison, every
// value bound, the column and the comparison from fixed lists.
#include <utility>

#include "common/DbAction.h"
#include "common/Schema.h"
#include "companion/PlayerValues.h"
#include "companion/wdw_search.h"
#include "framework/base/Failure.h"
#include "framework/base/Text.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"

namespace rostavel {
namespace {

// What each row of the column list searches: a column, or the full name as it is
// shown, first and last name joined by a blank.
QString SearchedColumn(const QString& choice) {
  namespace c = common::column;
  const std::pair<QString, QString> columns[] = {{"Last Name", c::LastName},
                                                 {"First Name", c::FirstName},
                                                 {"Full Name", c::FirstName + " || ' ' || " + c::LastName},
                                                 {"Position", c::Position},
                                                 {"Team", c::Team}};
  for (const auto& [row, column] : columns)
    if (fw::SameText(row, choice)) return column;
  throw fw::Failure(QStringLiteral("No search by \"%1\"").arg(choice));
}

// The comparison for each row of the comparison list, and the value it binds: "%"
// and "_" in the term keep their pattern meaning.
std::pair<QString, QString> Comparison(const QString& choice, const QString& term) {
  if (fw::SameText(choice, "Is")) return {"= ?", term};
  if (fw::SameText(choice, "Is Not")) return {"<> ?", term};
  if (fw::SameText(choice, "Contains")) return {"LIKE ?", "%" + term + "%"};
  if (fw::SameText(choice, "Begins With")) return {"LIKE ?", term + "%"};
  if (fw::SameText(choice, "Ends With")) return {"LIKE ?", "%" + term};
  throw fw::Failure(QStringLiteral("No comparison \"%1\"").arg(choice));
}

// The fields in list order follow the rowid, so they are read by position.
QString SelectedColumns(int fields) {
  QStringList columns = {"rowid"};
  for (int field = 0; field < fields; ++field) columns << FieldColumn(field);
  return columns.join(", ");
}

QStringList ResultRow(const common::RowValues& row, int fields) {
  QStringList cells;
  cells.reserve(fields);
  for (int field = 0; field < fields; ++field) {
    const int position = field + 2;
    if (field == Field::Starter)
      cells << StarterText(row.Boolean(position));
    else if (IsNumberField(field))
      cells << fw::Str(row.Double(position));
    else
      cells << row.Text(position);
  }
  return cells;
}

}  // namespace

void wdw_search::Search() {
  RetryWhileHeld([this](bool last) { return SearchOnce(last); });
}

// Replaces the results, sorted by last name; the details stay as they were.
bool wdw_search::SearchOnce(bool last) {
  auto& results = Get<fw::ListBox>("lbox_statsquery");
  results.DeleteAllRows();
  const QString column = SearchedColumn(Get<fw::PopupMenu>("popm_columns").Text());
  const auto [comparison, value] =
      Comparison(Get<fw::PopupMenu>("popm_searchtype").Text(), Get<fw::ComboBox>("cbx_searchterm").Text());

  common::DbAction action(common::DbAction::ShortWait{.tellHeld = last});
  const int fields = results.ColumnCount();
  std::vector<QStringList> found;
  QVariantList rowids;
  const bool read = action.SelectEach(QString("SELECT %1 FROM %2 WHERE %3 %4 ORDER BY rowid")
                                          .arg(SelectedColumns(fields), sport_->table, column, comparison),
                                      {value}, [&](const common::RowValues& row) {
                                        found.push_back(ResultRow(row, fields));
                                        rowids << row.Stored(1);
                                      });
  action.Check();  // a failed search says why instead of showing part of what it found
  if (!read) return action.HeldByAnotherProgram();
  fw::AddRows(results, std::move(found), rowids);
  fw::SortRows(results, Field::LastName);
  return false;
}

}  // namespace rostavel
