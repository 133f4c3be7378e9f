#pragma once
#include <QStringList>

#include "companion/PlayerFields.h"
#include "companion/RosterWindow.h"

namespace fw {
class ListBox;
class RowTexts;
}  // namespace fw

namespace rostavel {

struct QueuedPlayers;

// "Add Player Information": players typed into a form ("Manual Input") or read from a
// CSV file ("CSV Import") wait in two queues until one is written into the sport's
// table. The window keeps the sport it was opened for. A roster is read, and a queue
// written, off the event loop: meanwhile the window goes on painting and answering,
// but nothing reads or changes a queue.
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
  void ShowCsvQueue(fw::RowTexts bio, fw::RowTexts stats);
  bool lbox_bio_CellKeyDown(int row, int column, const QString& key);
  bool lbox_csvstats_CellKeyDown(int row, int column, const QString& key);

  // Writing a queue into the database.
  void btn_import_Action();
  void btn_export_Action();

  // Stores the players off the event loop and empties the lists once all are stored.
  void Export(QueuedPlayers players, const QStringList& lists);

  // While a roster is read or a queue stored, the buttons that read or change a queue
  // are disabled, the queues' lists too, and the pointer shows the window at work.
  void SetWorking(bool working);

  const common::Sport* sport_ = nullptr;
  bool rewritingState_ = false;
  bool working_ = false;
};

}  // namespace rostavel
