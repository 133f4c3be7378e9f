#pragma once
// How typing goes in Rostavel's forms and lists: each field takes the characters of
// one set, and Tab or Return in a list moves the editing down a column.
#include <QString>

namespace fw {
class ListBox;
}

namespace rostavel::keys {

inline const QString Names = "abcdefghijklmnopqrstuvwxyz .-'";
inline const QString Places = "abcdefghijklmnopqrstuvwxyz .-";
inline const QString Digits = "0123456789";
inline const QString StateLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// True refuses the key: it passes while the delete or the tab key is held down, else
// only when it stands in the set (letter case ignored). A refused key is dropped
// without a sound.
bool Refuse(const QString& key, const QString& allowed);

// Ends the editing of a cell and, when there is a row below (and, with onlyIntoEmpty,
// its cell in the column is empty), chooses that row and edits its cell; otherwise the
// edited row stays chosen with the list holding the focus.
void EditDown(fw::ListBox& list, int row, int column, bool onlyIntoEmpty);

}  // namespace rostavel::keys
