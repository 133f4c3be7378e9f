/*
 * Fills the given lists with one name per row that a select returns, then reports the action's
 * error state.
 */
#include "common/NameLists.h"

#include "common/DbAction.h"
#include "framework/controls/Controls.h"

namespace common {

bool AddNameRows(DbAction& action, const QString& sql, std::initializer_list<fw::RowList*> lists,
                 const QVariantList& params) {
  if (auto rows = action.Select(sql, params))
    for (; !rows->Eof(); rows->MoveNext())
      for (fw::RowList* list : lists) list->AddRow(rows->Text(1));
  return action.Check();
}

}  // namespace common
