/*
 * Edit commands that find the text field with the focus, directly or inside an editable combo box,
 * and act on it, answering whether one was found. Copy also serves a table with the focus.
 * AddEditMenuHandlers binds them by item name to the application's menu.
 */
#include "framework/app/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "framework/app/Application.h"

namespace fw {
namespace {

// The focused text field: a line edit itself, or the one of an editable combo box,
// which keeps the focus for it.
QLineEdit* FocusedField() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* field = qobject_cast<QLineEdit*>(focus)) return field;
  // A combo box that cannot be edited has no line edit, so the command answers false.
  if (auto* box = qobject_cast<QComboBox*>(focus)) return box->lineEdit();
  return nullptr;
}

template <class Act>
bool OnField(Act act) {
  QLineEdit* field = FocusedField();
  if (!field) return false;
  act(*field);
  return true;
}

}  // namespace

bool EditUndo() {
  return OnField([](QLineEdit& field) { field.undo(); });
}

bool EditCut() {
  return OnField([](QLineEdit& field) { field.cut(); });
}

bool EditCopy() {
  // The focus is on the table itself, not on a cell's editor; a table with no current cell answers
  // false.
  if (auto* list = qobject_cast<QTableView*>(QApplication::focusWidget())) {
    const QModelIndex cell = list->currentIndex();
    if (!cell.isValid()) return false;
    QApplication::clipboard()->setText(cell.data().toString());
    return true;
  }
  return OnField([](QLineEdit& field) { field.copy(); });
}

bool EditPaste() {
  return OnField([](QLineEdit& field) { field.paste(); });
}

bool EditClear() {
  return OnField([](QLineEdit& field) {
    // With no selection or a read-only field nothing is removed, yet the answer is still true.
    if (field.hasSelectedText() && !field.isReadOnly()) field.del();
  });
}

bool EditSelectAll() {
  return OnField([](QLineEdit& field) { field.selectAll(); });
}

void AddEditMenuHandlers(Application& app) {
  app.AddMenuHandler("EditUndo", EditUndo);
  app.AddMenuHandler("EditCut", EditCut);
  app.AddMenuHandler("EditCopy", EditCopy);
  app.AddMenuHandler("EditPaste", EditPaste);
  app.AddMenuHandler("EditClear", EditClear);
  app.AddMenuHandler("EditSelectAll", EditSelectAll);
}

}  // namespace fw
