#pragma once
#include "companion/PlayerFields.h"
#include "companion/RosterWindow.h"
#include "framework/database/Database.h"

#include <utility>
#include <vector>

namespace rostavel {

// "Search Player Information": finds the players of one sport by a column and a
// comparison, shows the chosen player's fields in an editable detail list, and updates
// or deletes exactly that player's row. The window keeps the sport it was opened for.
class wdw_search : public RosterWindow {
 public:
  // While another program holds the file the search is tried again, the window
  // answering meanwhile; its results come once it has read them.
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

  // One try of the search; true when it met the file another program holds, told only
  // on the `last` try.
  bool SearchOnce(bool last);
  // One try of a deletion or an update of the stored row; true when it met the file
  // another program holds, told only on the `last` try.
  using ChangedFields = std::vector<std::pair<int, QString>>;  // each field changed, and its text
  bool DeleteOnce(int row, const fw::ColumnValues& stored, bool last);
  bool UpdateOnce(const fw::ColumnValues& stored, const ChangedFields& changed, bool last);
  void ShowDetails(int row);
  void ClearDetails();
  // The stored row shown in a result row: its rowid and its key as shown.
  fw::ColumnValues StoredRowOf(int row) const;

  const common::Sport* sport_ = nullptr;
};

}  // namespace rostavel
