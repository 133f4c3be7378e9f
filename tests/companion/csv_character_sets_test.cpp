// The character sets of a roster file: UTF-8 with its mark or without, Windows-1252
// as older spreadsheets save, UTF-16 either way round with its mark or without, and a
// file whose lines mix UTF-8 and Windows-1252; each stored as written.
#include <QStringEncoder>

#include "tests/companion/CsvImportFixture.h"

namespace {

TEST_F(CsvImport, AFileThatIsNotUtf8IsReadAsWindows1252) {
  auto& entry = Entry();
  Import(entry, "Zo\xeb,Br\xfb\x65,1,T,C\n");  // as older spreadsheets save it
  EXPECT_EQ(Row(Bio(entry), 0).mid(0, 2), QStringList({"Zo\u00eb", "Br\u00fbe"}));
  Import(entry, "\xef\xbb\xbfZo\xc3\xab,Lee,1,T,C\n");  // UTF-8 with a byte-order mark
  EXPECT_EQ(Bio(entry).Cell(0, 0), "Zo\u00eb");
}

// Spreadsheets also save UTF-16, with a byte-order mark saying so or without one; the
// zero bytes of the characters that fit in one byte tell it then. Each way the roster
// is stored as written.
TEST_F(CsvImport, AFileInUtf16IsReadWithOrWithoutItsByteOrderMark) {
  auto& entry = Entry();
  const QString player = "\u0141ukasz,W\u00f3jcik,8,Brenmoor Tide,G,73,173,Sr.,\u0141\u00f3d\u017a,NV,S,False,1,2,3,4";
  const QString roster = player + "\n" + QString(player).replace("\u0141ukasz", "Zo\u00eb");
  for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
    for (const auto mark : {QStringEncoder::Flag::Default, QStringEncoder::Flag::WriteBom}) {
      for (const QString lineEnd : {"\n", "\r\n"}) {
        for (const QString last : {"", "\n"}) {
          const QString text = QString(roster).replace("\n", lineEnd) + QString(last).replace("\n", lineEnd);
          SCOPED_TRACE((QString(QStringEncoder(encoding).name()) +
                        (mark == QStringEncoder::Flag::WriteBom ? " marked" : "") +
                        (lineEnd == "\n" ? " LF" : " CR LF") + (last.isEmpty() ? "" : ", ended"))
                           .toStdString());
          Import(entry, QStringEncoder(encoding, mark).encode(text));
          EXPECT_TRUE(TakeMessages().isEmpty());
          EXPECT_EQ(Column(Bio(entry), 0), QStringList({"\u0141ukasz", "Zo\u00eb"}));
          EXPECT_EQ(Column(Bio(entry), 1), QStringList({"W\u00f3jcik", "W\u00f3jcik"}));
          EXPECT_EQ(Column(Stats(entry), 3), QStringList({"\u0141\u00f3d\u017a", "\u0141\u00f3d\u017a"}));
          EXPECT_EQ(Column(Stats(entry), 10), QStringList({"4", "4"}));
        }
      }
    }
  }
  Press(entry, "btn_export");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(folder.column("SELECT FirstName||'|'||City FROM Basketball WHERE LastName='W\u00f3jcik' ORDER BY rowid"),
            QStringList({"\u0141ukasz|\u0141\u00f3d\u017a", "Zo\u00eb|\u0141\u00f3d\u017a"}));
}

// Rosters pasted together from two sources: each line is read in the character set it
// is written in.
TEST_F(CsvImport, LinesInUtf8AndInWindows1252AreEachReadAsWritten) {
  auto& entry = Entry();
  Import(entry,
         "Utf\xc3\xa9,Lee,1,Kestwood Pines,C,,,,S\xc3\xa3o Paulo\r\n"  // UTF-8
         "Zo\xeb,Br\xfb\x65,2,Kestwood Pines,F,,,,M\xe1laga\r\n"       // Windows-1252
         "\xef\xbb\xbf\x41nn,\xe2\x80\x9c" "Ace\xe2\x80\x9d,3,Kestwood Pines,G\r\n"  // UTF-8 again, after its mark
         "Bo,\x93" "Ace\x94,4,Kestwood Pines,G\r\n");                      // Windows-1252 again
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Utf\u00e9", "Zo\u00eb", "Ann", "Bo"}));
  EXPECT_EQ(Column(Bio(entry), 1), QStringList({"Lee", "Br\u00fbe", "\u201cAce\u201d", "\u201cAce\u201d"}));
  EXPECT_EQ(Column(Stats(entry), 3), QStringList({"S\u00e3o Paulo", "M\u00e1laga", "", ""}));
  Press(entry, "btn_export");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(folder.column("SELECT FirstName||'|'||LastName||'|'||City FROM Basketball WHERE Number IN "
                          "('1','2','3','4') AND Team='Kestwood Pines' ORDER BY rowid DESC LIMIT 4"),
            QStringList({"Bo|\u201cAce\u201d|", "Ann|\u201cAce\u201d|", "Zo\u00eb|Br\u00fbe|M\u00e1laga",
                         "Utf\u00e9|Lee|S\u00e3o Paulo"}));
}

}  // namespace
