#pragma once
// More of what lists and combo boxes can do: sorting rows, a hidden tag per row,
// the scroll position and scroll bars of a list, adding many rows at once; the
// caret and the completion of a combo box; the pointer of a window at work.
#include <QStringList>
#include <QVariant>
#include <vector>

#include "framework/controls/RowTexts.h"

namespace fw {

class ComboBox;
class ListBox;
class Window;

// Sorts the rows by the text of one column; rows that compare equal keep their
// order. Each row's cells and tag move with it.
void SortRows(ListBox& list, int column, bool ascending = true);

// The value kept with a row and never shown (such as the key of the stored row it
// shows), as AddRows gave it.
QVariant RowTag(const ListBox& list, int row);

// Adds the rows in order, as AddRow does, in one pass (for long lists), each with the
// tag at its index when tags are given. The list keeps the rows' texts as they are.
void AddRows(ListBox& list, const std::vector<QStringList>& rows, const QVariantList& tags = {});
// The same with rows packed beforehand (on any thread): an empty list takes them whole.
void AddRows(ListBox& list, RowTexts rows);
// The texts of every row, as a copy made at once (for reading off the event loop).
RowTexts RowsOf(const ListBox& list);

// The vertical scroll position, in the list's scroll steps; two lists with the same
// rows and row height show the same first row at the same position.
int ScrollPosition(const ListBox& list);
void SetScrollPosition(ListBox& list, int position);
// The two lists keep the same scroll position as either scrolls (its scroll bar, the
// wheel, the keys, a row chosen below those in view), from now on.
void ScrollTogether(ListBox& first, ListBox& second);
// Scroll bars shown when needed (true) or never (false).
void SetScrollBars(ListBox& list, bool horizontal, bool vertical);
// Rows one line of the list's text high; a text wider than its cell ends in an ellipsis.
void SetOneLineRows(ListBox& list);

// The caret of the combo box's text, counting characters from 0.
int CaretPosition(const ComboBox& box);
void SetCaretPosition(ComboBox& box, int position);
// Typing the start of one of the box's rows completes it (letter case ignored).
void SetAutoComplete(ComboBox& box, bool on);

// The pointer over the window shows that it is at work, while it still answers.
void SetBusyPointer(Window& window, bool busy);

}  // namespace fw
