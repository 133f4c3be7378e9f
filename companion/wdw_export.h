#pragma once
#include <QStringList>
#include <vector>

#include "companion/PlayerFields.h"
#include "companion/RosterWindow.h"

namespace fw {
class ListBox;
}

namespace rostavel {

// "Add Player Information": players typed into a form ("Manual Input") or read from a
// CSV file ("CSV Import") wait in two queues until one is written into the sport's
// table. The window keeps the sport it was opened for.
class wdw_export : public RosterWindow {
 public:
  void AddToManStats();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void SportsSpecific();
  void FillTeams();
  void ClearForm(bool reset);

  // The manual form and its queue.
  bool edit_impfirstname_KeyDown(const QString& key);
  bool edit_implastname_KeyDown(const QString& key);
  bool edit_impnum_KeyDown(const QString& key);
  bool cbx_impteam_KeyDown(const QString& key);
  bool edit_impheight_KeyDown(const QString& key);
  bool edit_impweight_KeyDown(const QString& key);
  bool edit_imphometown_KeyDown(const QString& key);
  bool edit_impschool_KeyDown(const QString& key);
  bool cbx_impstate_KeyDown(const QString& key);
  void cbx_impstate_TextChanged();
  bool lbox_snstats_CellKeyDown(int row, int column, const QString& key);
  void PushButton1_Action();
  void btn_reset_Action();
  void btn_remove_Action();
  void btn_clear_Action();

  // The CSV queue.
  void btn_load_Action();
  bool lbox_bio_CellKeyDown(int row, int column, const QString& key);
  bool lbox_csvstats_CellKeyDown(int row, int column, const QString& key);
  void Timer1_Action();

  // Writing a queue into the database.
  void btn_import_Action();
  void btn_export_Action();

  std::vector<QStringList> ManualQueue() const;
  std::vector<QStringList> CsvQueue();

  const common::Sport* sport_ = nullptr;
  bool rewritingState_ = false;
};

}  // namespace rostavel
