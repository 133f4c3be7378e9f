// Sorting and tagging list rows, the scroll position, two lists scrolled together,
// one-line rows, and the caret and completion of a combo box.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "framework/base/Failure.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// lbox_taller is 40 px taller, so it shows more rows at once and its vertical scroll bar has the
// smaller maximum.
const fw::ControlSpec kControls[] = {
    {"lbox_rows", Kind::ListBox, 10, 10, 200, 100, {{"ColumnCount", 2}}},
    {"lbox_taller", Kind::ListBox, 220, 10, 200, 140, {{"ColumnCount", 2}}},  // its rows end sooner
    {"cbx_pick", Kind::ComboBox, 10, 120, 150, 22, {{"InitialValue", "Fr.\nSo.\nJr."}}},
};

class ToolWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Tools", .width = 430, .height = 160}); }
  void CreateControls() override { AddControls(kControls); }
};

class ControlTools : public ::testing::Test {
 protected:
  void TearDown() override { ui::CloseAllWindows(); }
  // Each call goes through fw::Single, so every helper in a test works on the same ToolWindow.
  fw::ListBox& Rows() { return fw::Single<ToolWindow>().Get<fw::ListBox>("lbox_rows"); }
  QStringList Column(int column) {
    QStringList cells;
    for (int row = 0; row < Rows().ListCount(); ++row) cells << Rows().Cell(row, column);
    return cells;
  }
};

TEST_F(ControlTools, SortingKeepsEqualRowsInOrderAndMovesTheirTags) {
  auto& rows = Rows();
  // Tags 10 to 13 go to rows 0 to 3 in order; selecting row 3 picks "Bo", tag 13.
  fw::AddRows(rows, {{"Lee", "1"}, {"Ash", "2"}, {"Lee", "3"}, {"Bo", "4"}}, {10, 11, 12, 13});
  rows.SetListIndex(3);
  int changes = 0;
  rows.Change = [&] { ++changes; };
  // Sorting on column 0 keeps "Lee 1" before "Lee 3", so "Bo" moves from row 3 to row 1 and tag
  // 12, which belongs to "Lee 3", ends at row 3.
  fw::SortRows(rows, 0);
  EXPECT_EQ(Column(0), QStringList({"Ash", "Bo", "Lee", "Lee"}));
  EXPECT_EQ(Column(1), QStringList({"2", "4", "1", "3"}));
  EXPECT_EQ(fw::RowTag(rows, 0).toInt(), 11);
  EXPECT_EQ(fw::RowTag(rows, 3).toInt(), 12);
  EXPECT_EQ(rows.ListIndex(), 1) << "the selection stays with its row";
  // Descending on column 1 puts "Bo", whose cell is "4", first, so the selection moves to row 0.
  fw::SortRows(rows, 1, false);
  EXPECT_EQ(Column(1), QStringList({"4", "3", "2", "1"}));
  EXPECT_EQ(rows.ListIndex(), 0);
  // Neither sort fires Change, even though the selected index moved each time.
  EXPECT_EQ(changes, 0);
  // Row 4 is one past the last of the four rows.
  EXPECT_THROW(fw::RowTag(rows, 4), fw::Failure);
}

TEST_F(ControlTools, AddingManyRowsFillsMissingCellsAndDropsExtraOnes) {
  auto& rows = Rows();
  rows.AddRow({"first", "row"});
  // One tag for two rows: only "a" gets 7 and "b" gets none, so its tag is an invalid QVariant;
  // "a" lacks a second cell, which becomes "", and "dropped" exceeds the two columns.
  fw::AddRows(rows, {{"a"}, {"b", "c", "dropped"}}, {7});
  EXPECT_EQ(Column(0), QStringList({"first", "a", "b"}));
  EXPECT_EQ(Column(1), QStringList({"row", "", "c"}));
  EXPECT_EQ(fw::RowTag(rows, 1).toInt(), 7);
  EXPECT_FALSE(fw::RowTag(rows, 2).isValid());
  // Adding rows leaves nothing selected.
  EXPECT_EQ(rows.ListIndex(), -1);
}

TEST_F(ControlTools, TwoListsOfEqualRowsScrollAlikeAndRowsAreOneLineHigh) {
  auto& rows = Rows();
  fw::SetOneLineRows(rows);
  std::vector<QStringList> many(100, QStringList{"a long text that is wider than its cell", "x"});
  fw::AddRows(rows, many);
  auto* table = static_cast<QTableView*>(rows.widget());
  // Rows stay shorter than two text lines even though the long text would wrap in its cell.
  EXPECT_LT(table->rowHeight(0), 2 * table->fontMetrics().height());
  ui::Settle();  // the list takes its new height of rows
  // A hundred rows in a 100 px list make position 40 reachable once the list has settled.
  fw::SetScrollPosition(rows, 40);
  EXPECT_EQ(fw::ScrollPosition(rows), 40);
  fw::SetScrollBars(rows, false, false);
  // Only the vertical bar's policy is checked here.
  EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  const int rowHeight = table->rowHeight(0);
  rows.DeleteAllRows();  // the rows' header goes with them, its settings stay
  fw::AddRows(rows, many);
  // The re-added rows keep the one-line height, and the vertical header stays hidden.
  EXPECT_EQ(table->rowHeight(0), rowHeight);
  EXPECT_FALSE(table->verticalHeader()->isVisible());
}

// Either list scrolled, the other follows; where the taller one has scrolled as far as
// it goes, the shorter one scrolled on is not moved back.
TEST_F(ControlTools, TwoListsScrolledTogetherFollowEachOther) {
  auto& shorter = Rows();
  auto& taller = fw::Single<ToolWindow>().Get<fw::ListBox>("lbox_taller");
  const std::vector<QStringList> many(100, QStringList{"a", "b"});
  for (fw::ListBox* list : {&shorter, &taller}) {
    fw::SetOneLineRows(*list);
    fw::AddRows(*list, many);
  }
  fw::ScrollTogether(shorter, taller);
  ui::Settle();  // the lists take their rows' heights
  // The taller list shows more rows, so its scroll maximum is lower; the ASSERT guards the clamp
  // checks below.
  const int tallersLast = static_cast<QTableView*>(taller.widget())->verticalScrollBar()->maximum();
  ASSERT_LT(tallersLast, static_cast<QTableView*>(shorter.widget())->verticalScrollBar()->maximum());
  fw::SetScrollPosition(shorter, 30);
  EXPECT_EQ(fw::ScrollPosition(taller), 30);
  fw::SetScrollPosition(taller, 10);
  EXPECT_EQ(fw::ScrollPosition(shorter), 10);
  // One past the taller list's maximum: the taller list stops at its maximum, and the shorter one
  // is not pulled back to match it.
  fw::SetScrollPosition(shorter, tallersLast + 1);
  EXPECT_EQ(fw::ScrollPosition(taller), tallersLast);
  EXPECT_EQ(fw::ScrollPosition(shorter), tallersLast + 1);
}

TEST_F(ControlTools, AComboBoxCompletesTypingFromItsRowsAndKeepsItsCaret) {
  auto& pick = fw::Single<ToolWindow>().Get<fw::ComboBox>("cbx_pick");
  // Typed keys only reach the combo box once its window is active.
  ASSERT_TRUE(ui::AwaitActive(fw::Single<ToolWindow>().Handle()));
  ui::Type(pick, "s");
  EXPECT_EQ(pick.Text(), "s");  // completion is off until asked for
  pick.SetText("");
  fw::SetAutoComplete(pick, true);
  ui::Type(pick, "s");
  // "s" completes to "So." from the rows given by InitialValue, even though that row starts with a
  // capital S.
  EXPECT_EQ(pick.Text(), "So.");
  pick.SetText("abc");
  // Position 1 in "abc" lies between "a" and "b".
  fw::SetCaretPosition(pick, 1);
  EXPECT_EQ(fw::CaretPosition(pick), 1);
}

}  // namespace
