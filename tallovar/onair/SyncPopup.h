#pragma once
// Keeps two drop-down lists with the same rows on the same row.
namespace fw {
class PopupMenu;
}

namespace Scripts {

// Steps the target row by row from the top to the row whose text equals the
// source's chosen text (letter case ignored), then selects that row once more;
// each selection runs the target's change handling. With no match the target
// ends on its last row; an empty target is left alone.
void SyncPopup(fw::PopupMenu& target, const fw::PopupMenu& source);

}  // namespace Scripts
