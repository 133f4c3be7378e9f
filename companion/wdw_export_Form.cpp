// The "Manual Input" page: the filtered form and the manual queue.
#include "common/Schema.h"
#include "companion/PlayerValues.h"
#include "companion/TypingRules.h"
#include "companion/wdw_export.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Text.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"

namespace rostavel {

bool wdw_export::edit_impfirstname_KeyDown(const QString& key) { return keys::Refuse(key, keys::Names); }
bool wdw_export::edit_implastname_KeyDown(const QString& key) { return keys::Refuse(key, keys::Names); }
bool wdw_export::edit_impnum_KeyDown(const QString& key) { return keys::Refuse(key, keys::Digits); }
bool wdw_export::cbx_impteam_KeyDown(const QString& key) { return keys::Refuse(key, keys::Names); }
bool wdw_export::edit_impheight_KeyDown(const QString& key) { return keys::Refuse(key, keys::Digits); }
bool wdw_export::edit_impweight_KeyDown(const QString& key) { return keys::Refuse(key, keys::Digits); }
bool wdw_export::edit_imphometown_KeyDown(const QString& key) { return keys::Refuse(key, keys::Places); }

// Tab or Return goes on into the first season figure while it is empty, else stays.
bool wdw_export::edit_impschool_KeyDown(const QString& key) {
  if (fw::AsyncKeyDown(fw::vk::Return) || fw::AsyncKeyDown(fw::vk::Tab)) {
    auto& stats = Get<fw::ListBox>("lbox_snstats");
    if (stats.ListCount() > 0 && stats.Cell(0, 1).isEmpty()) stats.EditCell(0, 1);
    return true;
  }
  return keys::Refuse(key, keys::Places);
}

// Any key typed with shift reaches the state, so a shifted character is never lost.
bool wdw_export::cbx_impstate_KeyDown(const QString& key) {
  return !fw::ShiftKey() && keys::Refuse(key, keys::StateLetters);
}

// The state is always in capitals, the caret staying where it was.
void wdw_export::cbx_impstate_TextChanged() {
  if (rewritingState_) return;
  rewritingState_ = true;
  auto& state = Get<fw::ComboBox>("cbx_impstate");
  const int caret = fw::CaretPosition(state);
  state.SetText(fw::Uppercase(state.Text()));
  fw::SetCaretPosition(state, caret);
  rewritingState_ = false;
}

// Tab or Return walks down through the empty figures; only digits are typed.
bool wdw_export::lbox_snstats_CellKeyDown(int row, int column, const QString& key) {
  if (fw::AsyncKeyDown(fw::vk::Tab) || fw::AsyncKeyDown(fw::vk::Return)) {
    keys::EditDown(Get<fw::ListBox>("lbox_snstats"), row, column, true);
    return true;
  }
  return keys::Refuse(key, keys::Digits);
}

void wdw_export::PushButton1_Action() { AddToManStats(); }

void wdw_export::AddToManStats() {
  auto& stats = Get<fw::ListBox>("lbox_snstats");
  stats.CommitEdit();
  QStringList player = {Get<fw::EditField>("edit_impfirstname").Text(),
                        Get<fw::EditField>("edit_implastname").Text(),
                        Get<fw::EditField>("edit_impnum").Text(),
                        Get<fw::ComboBox>("cbx_impteam").Text(),
                        Get<fw::PopupMenu>("popm_impposition").Text(),
                        Get<fw::EditField>("edit_impheight").Text(),
                        Get<fw::EditField>("edit_impweight").Text(),
                        Get<fw::ComboBox>("cbx_impyear").Text(),
                        Get<fw::EditField>("edit_imphometown").Text(),
                        Get<fw::ComboBox>("cbx_impstate").Text(),
                        Get<fw::EditField>("edit_impschool").Text(),
                        StarterText(Get<fw::CheckBox>("ch_starter").Value())};
  for (int row = 0; row < stats.ListCount(); ++row) player << stats.Cell(row, 1);
  // Queued as an imported player is, so a team typed with a blank after it is still
  // the stored team.
  player = QueuedPlayer(player);
  if (player[Field::FirstName].isEmpty() || player[Field::LastName].isEmpty() || player[Field::Team].isEmpty()) {
    fw::MsgBox("You must enter a First, Last, and Team name!");
    return;
  }
  Get<fw::ListBox>("lbox_manstats").AddRow(player);

  auto& first = Get<fw::EditField>("edit_impfirstname");
  if (Get<fw::CheckBox>("ch_clearform").Value()) ClearForm(false);
  first.SetFocus();
  first.SetSelection(0, int(first.Text().size()));
}

// Reset empties the team too and ticks "Starter"; the clearing after an add keeps both.
void wdw_export::ClearForm(bool reset) {
  for (const char* field : {"edit_impfirstname", "edit_implastname", "edit_impnum", "edit_impheight", "edit_impweight",
                            "edit_imphometown", "edit_impschool"})
    Get<fw::EditField>(field).SetText("");
  Get<fw::PopupMenu>("popm_impposition").SetListIndex(0);
  Get<fw::ComboBox>("cbx_impyear").SetListIndex(0);
  Get<fw::ComboBox>("cbx_impstate").SetListIndex(0);
  auto& stats = Get<fw::ListBox>("lbox_snstats");
  stats.CommitEdit();
  for (int row = 0; row < stats.ListCount(); ++row) stats.SetCell(row, 1, "");
  if (!reset) return;
  Get<fw::ComboBox>("cbx_impteam").SetText("");
  Get<fw::CheckBox>("ch_starter").SetValue(true);
}

void wdw_export::btn_reset_Action() { ClearForm(true); }

void wdw_export::btn_remove_Action() {
  auto& queue = Get<fw::ListBox>("lbox_manstats");
  const int row = queue.ListIndex();
  if (row < 0) return;
  queue.RemoveRow(row);
  if (row > 0) queue.SetListIndex(row - 1);
}

void wdw_export::btn_clear_Action() { Get<fw::ListBox>("lbox_manstats").DeleteAllRows(); }

}  // namespace rostavel
