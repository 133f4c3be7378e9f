/*
 * Keyboard helpers for Rostavel's fields and lists: Refuse filters a typed key against a character
 * set, and EditDown moves cell editing on to the next row.
 */
#include "companion/TypingRules.h"

#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"

namespace rostavel::keys {

bool Refuse(const QString& key, const QString& allowed) {
  if (fw::AsyncKeyDown(fw::vk::Delete) || fw::AsyncKeyDown(fw::vk::Tab)) return false;
  return key.isEmpty() || !allowed.contains(key, Qt::CaseInsensitive);
}

void EditDown(fw::ListBox& list, int row, int column, bool onlyIntoEmpty) {
  list.SetFocus();
  // The last row has nothing below it, so editing ends there.
  const bool below = row < list.ListCount() - 1 && (!onlyIntoEmpty || list.Cell(row + 1, column).isEmpty());
  if (below) {
    list.SetListIndex(row + 1);
    list.EditCell(row + 1, column);
  } else if (row < list.ListCount()) {
    list.SetListIndex(row);
  }
}

}  // namespace rostavel::keys
