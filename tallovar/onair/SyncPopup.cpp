/*
 * Brings a popup menu's selected row to the one whose text matches another menu's.
 */
#include "tallovar/onair/SyncPopup.h"

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"

namespace Scripts {

void SyncPopup(fw::PopupMenu& target, const fw::PopupMenu& source) {
  const QString wanted = source.Text();
  if (target.ListCount() == 0) return;
  int row = 0;
  target.SetListIndex(row);
  while (!fw::SameText(target.Text(), wanted) && row + 1 < target.ListCount()) target.SetListIndex(++row);
  target.SetListIndex(row);
}

}  // namespace Scripts
