// The "CSV Import" page: a roster file read whole into the two lists of the CSV queue,
// the cells edited in place, the two lists scrolled together.
#include <QClipboard>
#include <QStringEncoder>

#include "companion/PlayerFields.h"
#include "framework/ControlTools.h"
#include "tests/companion/RostavelFixture.h"

namespace {

class CsvImport : public RostavelTest {
 protected:
  rostavel::wdw_export& Entry(const QString& sport = "Basketball") {
    auto& entry = OpenEntry(sport);
    entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
    return entry;
  }
  void Import(rostavel::wdw_export& entry, const QByteArray& bytes) {
    dialogs.answerFile(WriteFile("players.csv", bytes));
    Press(entry, "btn_load");
  }
  static fw::ListBox& Bio(rostavel::wdw_export& entry) { return entry.Get<fw::ListBox>("lbox_bio"); }
  static fw::ListBox& Stats(rostavel::wdw_export& entry) { return entry.Get<fw::ListBox>("lbox_csvstats"); }
};

TEST_F(CsvImport, AnImportReplacesTheQueueAndCancelLeavesIt) {
  auto& entry = Entry();
  Import(entry, "A,One,1,T,C\nB,Two,2,T,F\nC,Three,3,T,G\n");
  EXPECT_EQ(Column(Bio(entry), 0), QStringList({"A", "B", "C"}));
  EXPECT_EQ(Stats(entry).ListCount(), 3);
  EXPECT_EQ(Row(Stats(entry), 0), QStringList(11, QString()));  // a record of five fields

  dialogs.answerFile("");  // cancelled
  Press(entry, "btn_load");
  EXPECT_EQ(Bio(entry).ListCount(), 3);

  Import(entry, "D,Four,4,T,C\nE,Five,5,T,C");
  EXPECT_EQ(Column(Bio(entry), 0), QStringList({"D", "E"}));
  EXPECT_EQ(Stats(entry).ListCount(), 2);

  Import(entry, "");
  EXPECT_EQ(Bio(entry).ListCount(), 0);
  EXPECT_EQ(Stats(entry).ListCount(), 0);
  EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 4);  // asked anew each time
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CsvImport, AFootballRecordFillsEveryColumnAndFieldsBeyondAreDropped) {
  auto& entry = Entry("Football");
  QStringList fields;
  for (int i = 1; i <= 22; ++i) fields << QString::number(i);
  Import(entry, fields.join(',').toUtf8());
  EXPECT_EQ(Row(Bio(entry), 0), fields.mid(0, 5));
  EXPECT_EQ(Row(Stats(entry), 0), fields.mid(5, 15));
}

TEST_F(CsvImport, ABadLineIsToldByNumberAndNothingIsImported) {
  auto& entry = Entry();
  Import(entry, "Keep,Me,1,T,C\n");
  const struct {
    QByteArray text;
    QString message;
  } cases[] = {
      {"A,B,1,T,C\nA,B,2\n",
       "Line 2 has 3 field(s); a player needs at least 5 (first name, last name, number, "
       "team and position). Nothing was imported."},
      {"A,B,1,T,C\n\nA,\"B,2,T,C\n", "Line 3 opens a quoted field that is never closed. Nothing was imported."},
  };
  for (const auto& c : cases) {
    Import(entry, c.text);
    EXPECT_EQ(TakeMessages(), QStringList({c.message}));
    EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Keep"}));
  }
  dialogs.answerFile(folder.path() + "/no such file.csv");
  Press(entry, "btn_load");
  EXPECT_EQ(TakeMessages(), QStringList({"The file \"no such file.csv\" could not be read. Nothing was imported."}));
  EXPECT_EQ(Bio(entry).ListCount(), 1);
}

TEST_F(CsvImport, AHeaderLineIsPassedOverAndTheKeyFieldsAreTrimmed) {
  auto& entry = Entry();
  Import(entry, "First Name,Last Name,Number,Team,Position,Height\n  Ann ,Lee  , 7 ,Kestwood Pines , g ,70\n");
  ASSERT_EQ(Bio(entry).ListCount(), 1);
  EXPECT_EQ(Row(Bio(entry), 0), QStringList({"Ann", "Lee", "7", "Kestwood Pines", "g"}));
  EXPECT_EQ(Stats(entry).Cell(0, 0), "70");
}

// A roster file's fields, and what is pasted into a queue cell, reach the database on
// one line: a tab or line break is a blank, any other control character is dropped.
TEST_F(CsvImport, TabsLineBreaksAndControlCharactersInFieldsAreStoredOnOneLine) {
  auto& entry = Entry();
  Import(entry,
         "\"Multi\nLine\",\"Line\r\nNewline\",7,\"Kestwood\tPines\",g\x01,70,180,Fr.,\"Saint\x07 Ives\",OR,"
         "\"Bay\x1b\x7f School\",True,1\x02,2,3,4\n");
  ASSERT_EQ(Bio(entry).ListCount(), 1);
  EXPECT_EQ(Row(Bio(entry), 0), QStringList({"Multi Line", "Line Newline", "7", "Kestwood Pines", "g"}));
  EXPECT_EQ(Row(Stats(entry), 0),
            QStringList({"70", "180", "Fr.", "Saint Ives", "OR", "Bay School", "True", "1", "2", "3", "4"}));

  ClickCell(Stats(entry), 0, 2);  // "Year" takes any key, and a paste
  QApplication::clipboard()->setText("Jr.\x08\tTwo");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  KeyIntoFocus(Qt::Key_Return);
  Press(entry, "btn_export");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  EXPECT_EQ(folder.value("SELECT FirstName||'|'||LastName||'|'||Team||'|'||Position||'|'||Year||'|'||City||'|'||"
                         "School||'|'||sn1 FROM Basketball WHERE Number='7' AND State='OR'"),
            "Multi Line|Line Newline|Kestwood Pines|G|Jr. Two|Saint Ives|Bay School|1.0");
}

TEST_F(CsvImport, AFileThatIsNotUtf8IsReadAsWindows1252) {
  auto& entry = Entry();
  Import(entry, "Zo\xeb,Br\xfb\x65,1,T,C\n");  // as older spreadsheets save it
  EXPECT_EQ(Row(Bio(entry), 0).mid(0, 2), QStringList({"Zo\u00eb", "Br\u00fbe"}));
  Import(entry, "\xef\xbb\xbfZo\xc3\xab,Lee,1,T,C\n");  // UTF-8 with a byte-order mark
  EXPECT_EQ(Bio(entry).Cell(0, 0), "Zo\u00eb");
}

// Spreadsheets also save UTF-16, which starts with a byte-order mark saying so.
TEST_F(CsvImport, AFileInUtf16IsReadByItsByteOrderMark) {
  auto& entry = Entry();
  const QString roster = "Zo\u00eb,Br\u00fbe,1,T,C\r\nBo,Ng,2,T,F\r\n";
  for (const bool bigEndFirst : {false, true}) {
    SCOPED_TRACE(bigEndFirst ? "big end first" : "little end first");
    QStringEncoder encoder(bigEndFirst ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                           QStringEncoder::Flag::WriteBom);
    Import(entry, encoder.encode(roster));
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Zo\u00eb", "Bo"}));
    EXPECT_EQ(Column(Bio(entry), 4), QStringList({"C", "F"}));
  }
}

TEST_F(CsvImport, TabWalksDownAColumnAndNumberColumnsTakeOnlyDigits) {
  auto& entry = Entry();
  ASSERT_TRUE(ui::AwaitActive(entry.Handle()));
  Import(entry, "A,One,,T,C\nB,Two,,T,F\nC,Three,,T,G\n");
  auto& bio = Bio(entry);
  ClickCell(bio, 0, rostavel::Field::Number);  // a click opens the cell
  TypeIntoFocus("1x2");
  KeyIntoFocus(Qt::Key_Tab);
  TypeIntoFocus("34");
  KeyIntoFocus(Qt::Key_Tab);
  KeyIntoFocus(Qt::Key_Tab);  // in the last row it ends with the row chosen
  EXPECT_EQ(Column(bio, rostavel::Field::Number), QStringList({"12", "34", ""}));
  EXPECT_EQ(bio.ListIndex(), 2);
  EXPECT_EQ(QApplication::focusWidget(), bio.widget());

  ClickCell(bio, 1, rostavel::Field::Team);  // any key in a text column
  TypeIntoFocus("Pines 9");
  KeyIntoFocus(Qt::Key_Return);
  ui::Settle();
  EXPECT_EQ(bio.Cell(1, rostavel::Field::Team), "Pines 9");

  auto& stats = Stats(entry);
  for (int column : {0, 1, 7}) {  // height, weight and a season figure: Return is swallowed too
    ClickCell(stats, 0, column);
    TypeIntoFocus("6'2.5\r");
    KeyIntoFocus(Qt::Key_Tab);
    EXPECT_EQ(stats.Cell(0, column), "625") << column;
  }
  ClickCell(stats, 0, 6);  // the starter takes any text
  TypeIntoFocus("yes");
  KeyIntoFocus(Qt::Key_Return);
  ui::Settle();
  EXPECT_EQ(stats.Cell(0, 6), "yes");
}

TEST_F(CsvImport, TheFirstListFollowsTheScrollingOfTheSecond) {
  auto& entry = Entry();
  QByteArray text;
  for (int i = 0; i < 200; ++i) text += "P" + QByteArray::number(i) + ",Lee,1,T,C,70\n";
  Import(entry, text);
  ui::Settle();
  auto& stats = Stats(entry);
  auto* table = static_cast<QTableWidget*>(stats.widget());
  table->scrollToItem(table->item(150, 0));
  ASSERT_GT(fw::ScrollPosition(stats), 0);
  entry.Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(fw::ScrollPosition(Bio(entry)), fw::ScrollPosition(stats));
  fw::SetScrollPosition(Bio(entry), 0);  // scrolled by itself, it is put back
  entry.Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(fw::ScrollPosition(Bio(entry)), fw::ScrollPosition(stats));
}

}  // namespace
