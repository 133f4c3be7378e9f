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
  const int row = Get<fw::ListBox>("lbox_statsquery").ListIndex();
  if (row < 0) return;
  if (Get<fw::CheckBox>("ch_confirm").Value() && !ConfirmRemoval()) return;
  RetryWhileHeld([this, row, stored = StoredRowOf(row)](bool last) { return DeleteOnce(row, stored, last); });
}

bool wdw_search::DeleteOnce(int row, const fw::ColumnValues& stored, bool last) {
  QStringList conditions;
  QVariantList values;
  for (const auto& [column, value] : stored) {
    conditions << column + "=?";
    values << value;
  }
  common::DbAction action(common::DbAction::ShortWait{.tellHeld = last});
  if (action.Failed()) return action.HeldByAnotherProgram();  // the action has told why, or tries again
  // The deletion stands only with its count read as one row, so the list never shows
  // a player who is gone, nor lacks one who is stored. Nothing is told before the
  // transaction has ended: a message box must not keep the other program waiting.
  const bool deleted =
      action.Begin() &&
      action.Execute(QString("DELETE FROM %1 WHERE %2").arg(sport_->table, conditions.join(" AND ")), values);
  const int changed = deleted ? action.RowsChanged() : -1;
  if (changed != 1 || !action.Commit()) {
    Abandon(action, changed >= 0 && changed != 1);
    return action.HeldByAnotherProgram();
  }

  ClearDetails();
  Search();
  // The search may find fewer players than before (its term can have changed since).
  auto& results = Get<fw::ListBox>("lbox_statsquery");
  if (const int above = std::max(row - 1, 0); above < results.ListCount()) results.SetListIndex(above);
  return false;
}

// Writes the details that differ from the chosen row, after checking them; then the
// details empty and the search runs again.
void wdw_search::btn_update_Action() {
  const auto& results = Get<fw::ListBox>("lbox_statsquery");
  auto& details = Get<fw::ListBox>("lbox_detail");
  details.CommitEdit();
  const int row = results.ListIndex();
  if (row < 0) return;

  ChangedFields changed;
  for (int field = 0; field < results.ColumnCount(); ++field) {
    const QString text = details.Cell(field, 1);
    if (text == results.Cell(row, field)) continue;
    if (const QString problem = ProblemWithField(field, text, details.Cell(field, 0)); !problem.isEmpty()) {
      fw::MsgBox(problem + " Nothing was changed.");
      return;
    }
    changed.emplace_back(field, text);
  }
  RetryWhileHeld([this, stored = StoredRowOf(row), changed](bool last) { return UpdateOnce(stored, changed, last); });
}

bool wdw_search::UpdateOnce(const fw::ColumnValues& stored, const ChangedFields& changed, bool last) {
  common::DbAction action(common::DbAction::ShortWait{.tellHeld = last});
  if (action.Failed()) return action.HeldByAnotherProgram();  // the action has told why, or tries again
  const QStringList teams = StoredTeamNames(action);
  if (!action.Check()) return action.HeldByAnotherProgram();
  if (!action.Begin()) {
    action.Check();
    return action.HeldByAnotherProgram();
  }
  const auto rows = action.SelectRows(sport_->table, stored);
  const bool found = rows && rows->Count() == 1;
  if (found) {
    rows->Edit();
    for (const auto& [field, text] : changed) rows->Set(FieldColumn(field), StoredValue(field, text, teams));
  }
  if (!found || !rows->Update() || !action.Commit()) {
    Abandon(action, rows && !found);
    return action.HeldByAnotherProgram();
  }
  ClearDetails();
  Search();
  return false;
}

}  // namespace rostavel
