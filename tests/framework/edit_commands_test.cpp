// The standard Edit commands act on the focused text field, the text of a combo box or
// the cell being edited, and copy the current cell of a focused list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "framework/app/Application.h"
#include "framework/app/EditCommands.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// The list box has two columns, so cell (0, 1) holds the second value of each row.
const fw::ControlSpec kControls[] = {
    {"edit_name", Kind::EditField, 10, 10, 150, 22},
    {"cbx_team", Kind::ComboBox, 10, 40, 150, 22},
    {"lbox_rows", Kind::ListBox, 10, 70, 200, 100, {{"ColumnCount", 2}}},
};

class EditWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Edit", .width = 240, .height = 200}); }
  void CreateControls() override { AddControls(kControls); }
};

class EditCommands : public ::testing::Test {
 protected:
  // The window must be active before a test runs, so the commands find a focused field. The
  // clipboard starts empty so no earlier text leaks into a paste.
  void SetUp() override {
    window = &fw::Single<EditWindow>();
    ASSERT_TRUE(ui::AwaitActive(window->Handle()));
    QApplication::clipboard()->clear();
  }
  void TearDown() override { ui::CloseAllWindows(); }
  EditWindow* window = nullptr;
};

// Copy takes "Ann" from "Ann Lee", and Cut leaves " Lee". A paste at position 4 gives " LeeAnn",
// Undo removes the paste, and Clear deletes only the selected first character.
TEST_F(EditCommands, CutCopyPasteClearAndUndoInAnEntryField) {
  auto& name = window->Get<fw::EditField>("edit_name");
  auto* field = static_cast<QLineEdit*>(name.widget());
  ui::Type(name, "Ann Lee");
  field->setSelection(0, 3);
  EXPECT_TRUE(fw::EditCopy());
  EXPECT_EQ(QApplication::clipboard()->text(), "Ann");
  EXPECT_TRUE(fw::EditCut());
  EXPECT_EQ(name.Text(), " Lee");
  field->setCursorPosition(4);
  EXPECT_TRUE(fw::EditPaste());
  EXPECT_EQ(name.Text(), " LeeAnn");
  EXPECT_TRUE(fw::EditUndo());
  EXPECT_EQ(name.Text(), " Lee");
  field->setSelection(0, 1);
  EXPECT_TRUE(fw::EditClear());
  EXPECT_EQ(name.Text(), "Lee");
  EXPECT_TRUE(fw::EditClear());  // nothing selected: nothing removed
  EXPECT_EQ(name.Text(), "Lee");
}

// SelectAll selects the combo's text, so the paste replaces "Oaks". EditCell opens cell (0, 1),
// and CommitEdit writes the pasted text into the list.
TEST_F(EditCommands, SelectAllAndPasteInTheTextOfAComboBoxAndInACellBeingEdited) {
  QApplication::clipboard()->setText("Pines");
  auto& team = window->Get<fw::ComboBox>("cbx_team");
  ui::Type(team, "Oaks");
  EXPECT_TRUE(fw::EditSelectAll());
  EXPECT_TRUE(fw::EditPaste());
  EXPECT_EQ(team.Text(), "Pines");

  auto& rows = window->Get<fw::ListBox>("lbox_rows");
  rows.AddRow({"a", "b"});
  rows.EditCell(0, 1);
  EXPECT_TRUE(fw::EditPaste());
  rows.CommitEdit();
  EXPECT_EQ(rows.Cell(0, 1), "Pines");  // over the cell's text, which an opened cell selects
}

TEST_F(EditCommands, CopyFromAFocusedListTakesItsCurrentCell) {
  auto& rows = window->Get<fw::ListBox>("lbox_rows");
  rows.AddRow({"a", "b"});
  rows.SetFocus();
  auto* table = static_cast<QTableView*>(rows.widget());
  table->setCurrentIndex(table->model()->index(0, 1));
  // Copy takes the focused table's current index, row 0 column 1, "b".
  EXPECT_TRUE(fw::EditCopy());
  EXPECT_EQ(QApplication::clipboard()->text(), "b");
  EXPECT_FALSE(fw::EditPaste());  // a list takes text only through its cell editor
}

TEST_F(EditCommands, WithoutAFocusedFieldNothingHappens) {
  // With focus on the window itself no field has focus, so every command returns false.
  window->SetFocus();
  for (auto command : {fw::EditUndo, fw::EditCut, fw::EditCopy, fw::EditPaste, fw::EditClear, fw::EditSelectAll})
    EXPECT_FALSE(command());
}

// AddEditMenuHandlers binds by item name, so running the EditPaste item pastes "x" into the
// focused, empty entry field.
TEST_F(EditCommands, TheMenuItemsAreBoundByTheirStandardNames) {
  struct App : fw::Application {};
  App app;
  fw::MenuBar bar;
  const fw::MenuRow rows[] = {
      {nullptr, "EditMenu", fw::MenuItem::Kind::Normal, "&Edit", "", true},
      {"EditMenu", "EditPaste", fw::MenuItem::Kind::Normal, "&Paste", "Cmd+V", true},
  };
  fw::AddMenuRows(bar, rows);
  fw::AddEditMenuHandlers(app);
  QApplication::clipboard()->setText("x");
  ui::Type(window->Get<fw::EditField>("edit_name"), "");
  EXPECT_TRUE(app.RunMenuItem(*bar.Find("EditPaste")));
  EXPECT_EQ(window->Get<fw::EditField>("edit_name").Text(), "x");
}

}  // namespace
