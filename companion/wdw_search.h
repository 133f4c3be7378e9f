#pragma once
#include "companion/PlayerFields.h"
#include "companion/RosterWindow.h"
#include "framework/database/Database.h"

namespace rostavel {

// "Search Player Information": finds the players of one sport by a column and a
// comparison, shows the chosen player's fields in an editable detail list, and updates
// or deletes exactly that player's row. The window keeps the sport it was opened for.
class wdw_search : public RosterWindow {
 public:
  void Search();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void SportsSpecific();
  void popm_columns_Change();
  bool lbox_statsquery_CellClick(int row, int column, int x, int y);
  void lbox_statsquery_Change();
  void btn_search_Action();
  void btn_editdelete_Action();
  void btn_update_Action();

  void ShowDetails(int row);
  void ClearDetails();
  // The stored row shown in a result row: its rowid and its key as shown.
  fw::ColumnValues StoredRowOf(int row) const;

  const common::Sport* sport_ = nullptr;
};

}  // namespace rostavel
