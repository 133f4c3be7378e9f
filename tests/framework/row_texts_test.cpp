// Rows of texts packed into one block: every text comes back as it went in, a row can
// be changed, removed and moved, a copy stays as it was when the rows change, and the
// start of a long cell is read without the rest.
#include <gtest/gtest.h>

#include "framework/controls/RowTexts.h"

namespace {

const QString kTexts[] = {
    "",
    "Ann",
    "O'Neil, \"Jr.\"",
    "Zo\u00eb M\u00e1laga \u0141\u00f3d\u017a \u20ac",  // two and three UTF-8 bytes
    QString::fromUtf16(u"\U0001F3C0 ball"),             // a character beyond the first 65,536
    QString(QChar(0)) + "zero" + QChar(0),
    QString(300, 'x'),               // its length takes two bytes
    QString(70'000, QChar(0x00e9)),  // three
};

fw::RowTexts AllTexts() {
  fw::RowTexts rows;
  for (const QString& text : kTexts) rows.Append(QStringList{text, "second " + text});
  return rows;
}

TEST(RowTexts, EveryTextComesBackAsItWentIn) {
  const fw::RowTexts rows = AllTexts();
  ASSERT_EQ(rows.Count(), qsizetype(std::size(kTexts)));
  for (qsizetype row = 0; row < rows.Count(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(rows.CellCount(row), 2);
    EXPECT_EQ(rows.Cell(row, 0), kTexts[row]);
    EXPECT_EQ(rows.Cell(row, 1), "second " + kTexts[row]);
    EXPECT_EQ(rows.Cell(row, 2), "");  // past the last cell
    EXPECT_EQ(rows.Cells(row, 3), QStringList({kTexts[row], "second " + kTexts[row], ""}));
  }
}

TEST(RowTexts, ASurrogateWithoutItsPartnerIsStoredAsTheReplacementCharacter) {
  fw::RowTexts rows;
  rows.Append(QStringList{QString(QChar(0xD800)) + "a" + QChar(0xDC00)});
  EXPECT_EQ(rows.Cell(0, 0), QString(QChar(0xFFFD)) + "a" + QChar(0xFFFD));
}

TEST(RowTexts, TheStartOfACellIsReadToWholeCharacters) {
  const struct {
    QString text;
    qsizetype characters;
    QString start;
    bool more;
  } cases[] = {
      {"Kestwood", 20, "Kestwood", false},
      {"Kestwood", 8, "Kestwood", false},
      {"Kestwood", 3, "Kes", true},
      {QString(5'000'000, 'x'), 10, QString(10, 'x'), true},
      {QString(4000, QChar(0x20ac)), 100, QString(100, QChar(0x20ac)), true},
      {QString::fromUtf16(u"ab\U0001F3C0"), 3, "ab", true},  // a character is never cut in two
      {QString::fromUtf16(u"ab\U0001F3C0"), 4, QString::fromUtf16(u"ab\U0001F3C0"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.left(20).toStdString() + " to " + std::to_string(c.characters));
    fw::RowTexts rows;
    rows.Append(QStringList{"before", c.text});
    bool more = !c.more;
    EXPECT_EQ(rows.CellStart(0, 1, c.characters, more), c.start);
    EXPECT_EQ(more, c.more);
  }
}

TEST(RowTexts, RowsAreChangedRemovedMovedAndCutToTheirColumns) {
  fw::RowTexts rows = AllTexts();
  const fw::RowTexts before = rows;  // shares the block until one of them changes
  rows.SetCell(1, 3, "fourth");      // the cells before it are empty
  EXPECT_EQ(rows.Cells(1, 4), QStringList({"Ann", "second Ann", "", "fourth"}));
  rows.SetCell(2, 0, QString(1000, 'y'));
  rows.Remove(0);
  EXPECT_EQ(rows.Count(), qsizetype(std::size(kTexts)) - 1);
  EXPECT_EQ(rows.Cell(0, 3), "fourth");
  EXPECT_EQ(rows.Cell(1, 0), QString(1000, 'y'));
  rows.Reorder({2, 0, 1});  // the first three rows, the others dropped
  EXPECT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows.Cell(0, 0), kTexts[3]);
  EXPECT_EQ(rows.Cell(1, 3), "fourth");
  rows.KeepCells(1);
  EXPECT_EQ(rows.CellCount(1), 1);
  EXPECT_EQ(rows.Cell(1, 0), "Ann");
  EXPECT_EQ(rows.Cell(2, 0), QString(1000, 'y'));

  fw::RowTexts halves;
  halves.AppendCells(before, 3, 1, 2);  // the second cell and one past the last
  EXPECT_EQ(halves.Cells(0, 2), QStringList({"second " + kTexts[3], ""}));
  for (qsizetype row = 0; row < before.Count(); ++row) EXPECT_EQ(before.Cell(row, 0), kTexts[row]);

  rows.Clear();
  EXPECT_TRUE(rows.IsEmpty());
  EXPECT_EQ(before.Count(), qsizetype(std::size(kTexts)));
}

// The block is packed again as changes leave old rows behind: the texts stay.
TEST(RowTexts, ACellChangedOverAndOverLeavesTheOthersAsTheyWere) {
  fw::RowTexts rows;
  rows.Append(QStringList{QString(100'000, 'a'), "b"});
  for (int change = 0; change < 200; ++change) rows.SetCell(0, 1, QString::number(change));
  EXPECT_EQ(rows.Cell(0, 1), "199");
  EXPECT_EQ(rows.Cell(0, 0), QString(100'000, 'a'));
  fw::RowTexts copy = rows;
  copy.SetCell(0, 1, "copy");
  EXPECT_EQ(rows.Cell(0, 1), "199");
}

}  // namespace
