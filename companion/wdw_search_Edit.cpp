// Delete and Update act on exactly the stored row that the chosen result row shows,
// found by its rowid and its key; when that row is gone, they say so and change nothing.
#include "common/DbAction.h"
#include "common/Schema.h"
#include "companion/PlayerValues.h"
#include "companion/wdw_search.h"
#include "framework/base/Dialogs.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"

namespace rostavel {
namespace {

const QString kPlayerGone = QStringLiteral(
    "This player is no longer stored as the list shows it: another program may have changed it. "
    "Search again to see the players as they are now.");

bool ConfirmRemoval() {
  fw::AlertSpec alert;
  alert.icon = 1;  // caution
  alert.message = "Are you sure you want to remove this player from the database? ";
  alert.actionCaption = "Cancel";
  alert.alternateCaption = "Remove Player";
  alert.alternateVisible = true;
  return fw::ShowAlert(alert) == fw::AlertButton::Alternate;
}

// Ends a change that did not stand: nothing of it is kept, and the user hears why.
void Abandon(common::DbAction& action, bool playerGone) {
  action.Rollback();
  if (playerGone)
    fw::MsgBox(kPlayerGone);
  else
    action.Check();
}

}  // namespace

fw::ColumnValues wdw_search::StoredRowOf(int row) const {
  const auto& results = Get<fw::ListBox>("lbox_statsquery");
  namespace c = common::column;
  return {{"rowid", fw::RowTag(results, row)},
          {c::FirstName, results.Cell(row, Field::FirstName)},
          {c::LastName, results.Cell(row, Field::LastName)},
          {c::Team, results.Cell(row, Field::Team)}};
}

// Cancel leaves the list, the choice and the details as they are. After a deletion the
// row above the deleted one is chosen, when the list has that row, and the details show it.
void wdw_search::btn_editdelete_Action() {
  auto& results = Get<fw::ListBox>("lbox_statsquery");
  const int row = results.ListIndex();
  if (row < 0) return;
  if (Get<fw::CheckBox>("ch_confirm").Value() && !ConfirmRemoval()) return;

  QStringList conditions;
  QVariantList values;
  for (const auto& [column, value] : StoredRowOf(row)) {
    conditions << column + "=?";
    values << value;
  }
  common::DbAction action;
  if (action.Failed()) return;  // the action has told why
  // The deletion stands only with its count read as one row, so the list never shows
  // a player who is gone, nor lacks one who is stored. Nothing is told before the
  // transaction has ended: a message box must not keep the other program waiting.
  const bool deleted =
      action.Begin() &&
      action.Execute(QString("DELETE FROM %1 WHERE %2").arg(sport_->table, conditions.join(" AND ")), values);
  const int changed = deleted ? action.RowsChanged() : -1;
  if (changed != 1 || !action.Commit()) {
    Abandon(action, changed >= 0 && changed != 1);
    return;
  }

  ClearDetails();
  Search();
  // The search may find fewer players than before (its term can have changed since).
  if (const int above = std::max(row - 1, 0); above < results.ListCount()) results.SetListIndex(above);
}

// Writes the details that differ from the chosen row, after checking them; then the
// details empty and the search runs again.
void wdw_search::btn_update_Action() {
  const auto& results = Get<fw::ListBox>("lbox_statsquery");
  auto& details = Get<fw::ListBox>("lbox_detail");
  details.CommitEdit();
  const int row = results.ListIndex();
  if (row < 0) return;

  std::vector<int> changed;
  for (int field = 0; field < results.ColumnCount(); ++field) {
    const QString text = details.Cell(field, 1);
    if (text == results.Cell(row, field)) continue;
    if (const QString problem = ProblemWithField(field, text, details.Cell(field, 0)); !problem.isEmpty()) {
      fw::MsgBox(problem + " Nothing was changed.");
      return;
    }
    changed.push_back(field);
  }

  common::DbAction action;
  if (action.Failed()) return;  // the action has told why
  const QStringList teams = StoredTeamNames(action);
  if (!action.Check()) return;
  if (!action.Begin()) {
    action.Check();
    return;
  }
  const auto stored = action.SelectRows(sport_->table, StoredRowOf(row));
  const bool found = stored && stored->Count() == 1;
  if (found) {
    stored->Edit();
    for (int field : changed) stored->Set(FieldColumn(field), StoredValue(field, details.Cell(field, 1), teams));
  }
  if (!found || !stored->Update() || !action.Commit()) {
    Abandon(action, stored && !found);
    return;
  }
  ClearDetails();
  Search();
}

}  // namespace rostavel
