#pragma once

namespace fw {

class Application;

// The standard Edit commands. Each acts on the text field that has the keyboard focus
// (an entry field, the text of a combo box, or a list cell being edited); a list with
// the focus and no cell being edited copies its current cell. Each answers whether
// there was a field or cell to act on.
bool EditUndo();
bool EditCut();
bool EditCopy();
bool EditPaste();
bool EditClear();  // removes the selected text
bool EditSelectAll();

// Binds the Edit menu's standard items "EditUndo", "EditCut", "EditCopy", "EditPaste",
// "EditClear" and "EditSelectAll" to the commands above.
void AddEditMenuHandlers(Application& app);

}  // namespace fw
