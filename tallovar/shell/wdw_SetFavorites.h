#pragma once
#include <QString>

#include "common/DbAction.h"
#include "tallovar/base/AsyncDragWindow.h"

namespace fw {
class ComboBox;
}

// The team database editor: favourite teams (full and short name, colours,
// default flag, venues), broadcast networks and sponsors. A team under edit
// lives only in the controls; nothing is kept between handlers but whether the
// team look-up has told a failure.
class wdw_SetFavorites : public AsyncDragWindow {
 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void OnEnableMenuItems() override;

 private:
  common::LookupOutage lookups_;  // the team look-up runs at every keystroke

  // One of the two name lists under the team form: its box, where its names
  // are stored, and the texts of adding and removing one.
  struct NameBox {
    const char* box;
    QString table;
    QString column;
    const char* missing;
    const char* question;
    const char* removeCaption;
    QString ListStatement() const;
  };
  static QString TeamListStatement();
  static const NameBox kNetworks;
  static const NameBox kSponsors;

  bool edit_shortnamefavorite_KeyDown(const QString& key);
  void btn_addfavorite_Action();
  bool lbox_venuefavorites_CellKeyDown(int row, int column, const QString& key);
  bool btn_homecolor_MouseDown(int x, int y);
  bool btn_awaycolor_MouseDown(int x, int y);
  void btn_removenetwork_Action();
  void btn_removenetwork1_Action();
  void btn_removenetwork2_Action();
  void btn_removenetwork11_Action();
  void btn_removenetwork12_Action();
  void cbx_teamname_Change();

  // The box again: its empty row, then the stored names; the empty row chosen.
  static void Refill(common::DbAction& action, fw::ComboBox& box, const QString& sql);
  // After a delete went through: the box loses every row of the name and stands on the empty one.
  static void Forget(fw::ComboBox& box, const QString& name);

  // The old default cleared, the team and its venues: all stored or none.
  bool StoreTeam(common::DbAction& action);
  bool ClearOldDefault(common::DbAction& action);
  bool InsertTeam(common::DbAction& action);
  bool InsertVenues(common::DbAction& action);
  void ClearForm();

  void AddName(const NameBox& names);
  void RemoveName(const NameBox& names);
};
