// The "CSV Import" page: a roster file read whole into the two lists of the CSV queue,
// the cells edited in place, the two lists scrolled together.
#include <sys/stat.h>

#include <QClipboard>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>
#include <chrono>
#include <functional>

#include "companion/PlayerFields.h"
#include "framework/controls/ControlTools.h"
#include "tests/companion/CsvImportFixture.h"

namespace {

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

  EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 3);  // asked anew each time
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CsvImport, AFootballRecordFillsEveryColumnAndEmptyFieldsBeyondAreDropped) {
  auto& entry = Entry("Football");
  QStringList fields;
  for (int i = 1; i <= 20; ++i) fields << QString::number(i);
  Import(entry, (fields.join(',') + ",,").toUtf8());
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(Row(Bio(entry), 0), fields.mid(0, 5));
  EXPECT_EQ(Row(Stats(entry), 0), fields.mid(5, 15));
}

// A roster of another sport would put its figures into the wrong columns: a line of
// more fields than the sport's player has is refused by its number, unless the fields
// past the last are empty, as a spreadsheet writes them. What is taken is stored as read.
TEST_F(CsvImport, ALineOfMoreFieldsThanTheSportsPlayerHasIsRefusedUnlessTheRestAreEmpty) {
  const QString basketball =
      "a basketball player has at most 16: First Name, Last Name, Number, Team, Position, Height, Weight, Year, "
      "City, State, School, Starter, GP, Points, Assists and Rebounds.";
  const QString football =
      "a football player has at most 20: First Name, Last Name, Number, Team, Position, Height, Weight, Year, City, "
      "State, School, Starter, GP, Comp., Att./Rush/Rec., Yards, TD, INT, Fum. and Sacks.";
  const QByteArray quarterback = "Cal,Reyes,12,Brenmoor Tide,QB,74,210,Jr.,Tidewater,OR,Bay,False,11,120,200,1500";
  const QByteArray guard = "Ann,Lee,7,Kestwood Pines,G,70,150,Fr.,Vale,AL,Ives,True,30,310,45,88";
  const struct {
    QString sport;
    QByteArray text;
    QString told;  // empty: the line is taken, and stored as the last below
    QString stored = {};
  } cases[] = {
      {"Basketball", quarterback + ",21,7,3,0,1\r\n", "Line 1 has 21 fields; " + basketball},
      {"Basketball", quarterback + ",21,7,3,0\r\n", "Line 1 has 20 fields; " + basketball},
      {"Basketball", guard + "\n\n" + guard + ",x\n", "Line 3 has 17 fields; " + basketball},
      {"Basketball", guard + ",,\"\",\"1\"\n", "Line 1 has 19 fields; " + basketball},
      {"Football", quarterback + ",21,7,3,0,,,9\n", "Line 1 has 23 fields; " + football},
      {"Basketball", guard + ",,, ,\"\"\r\n", "", "Lee|Ives|True|30.0|88.0"},
      {"Football", quarterback + ",21,7,3,0,\n", "", "Reyes|Bay|False|11.0|0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.sport + ": " + c.text).toStdString());
    auto& entry = Entry(c.sport);
    Import(entry, "Keep,Me,1,T,C\n");
    Import(entry, c.text);
    if (!c.told.isEmpty()) {
      EXPECT_EQ(TakeMessages(), QStringList({c.told + " Nothing was imported, and the queue is unchanged."}));
      EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Keep"}));
    } else {
      EXPECT_TRUE(TakeMessages().isEmpty());
      Press(entry, "btn_export");
      EXPECT_TRUE(TakeMessages().isEmpty());
      const QString last = c.sport == "Football" ? "sn8" : "sn4";
      EXPECT_EQ(folder.value("SELECT LastName||'|'||School||'|'||Starter||'|'||sn1||'|'||" + last + " FROM " + c.sport +
                             " ORDER BY rowid DESC LIMIT 1"),
                c.stored);
    }
    ui::CloseAllWindows();
  }
}

// A blank spreadsheet row is written as commas alone (blanks and empty quotes, as other
// programs write one): it is no player, before the heading, between players or at the end.
TEST_F(CsvImport, ABlankSpreadsheetRowIsNoPlayer) {
  auto& entry = Entry();
  Import(entry,
         ",,,,,,,,,,,,,,,\r\n"
         "First Name,Last Name,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,GP,Points,Assists,"
         "Rebounds\r\n"
         "Ann,Lee,7,Blank Row Rovers,G,70,150,Fr.,Vale,AL,Ives,True,30,310,45,88\r\n"
         ",,,,,,,,,,,,,,,\r\n"
         " ,\t, ,\"\",\" \",,,,,,,,,,,\r\n"
         "Bo,Ng,8,Blank Row Rovers,F,75,190,Sr.,Hale,OR,Moss,False,28,120,12,140\r\n"
         ",,,,,,,,,,,,,,,\r\n");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(Column(Bio(entry), 1), QStringList({"Lee", "Ng"}));
  Press(entry, "btn_export");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(folder.column("SELECT FirstName||'|'||LastName||'|'||Position||'|'||sn1||'|'||sn4 FROM Basketball "
                          "WHERE Team='Blank Row Rovers' ORDER BY rowid"),
            QStringList({"Ann|Lee|G|30.0|88.0", "Bo|Ng|F|28.0|140.0"}));
}

// Another sport's roster would store its figures in this sport's columns. Its heading
// names its figures; without one, positions that are all another sport's tell it (a
// position both sports have tells nothing). Either way it is refused and the queue kept.
// A roster of this sport's positions, or of positions neither sport has, is taken. A
// heading settles the sport whatever the positions under it.
TEST_F(CsvImport, AnotherSportsRosterIsRefusedByItsHeadingOrItsPositions) {
  const QString footballHeading =
      "First Name,Last Name,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,GP,Comp.,"
      "Att./Rush/Rec.,Yards,TD,INT,Fum.,Sacks\r\n";
  // As a spreadsheet writes it: the last four columns empty, and a blank row.
  const QString footballPlayers =
      "Cal,Reyes,12,Brenmoor Tide,QB,74,210,Jr.,Tidewater,OR,Bay,True,11,120,200,1500,,,,\r\n"
      "Dee,Ames,80,Brenmoor Tide,WR,72,185,So.,Tidewater,OR,Bay,False,11,0,61,902,,,,\r\n"
      ",,,,,,,,,,,,,,,,,,,\r\n"
      "Eli,Sato,52,Brenmoor Tide,LB,73,230,Sr.,Hale,OR,Moss,True,11,0,0,0,,,,\r\n"
      "Fay,Ruiz,3,Brenmoor Tide,K,70,170,Fr.,Hale,OR,Moss,False,11,0,0,0,,,,\r\n";
  const QString basketballHeading =
      "First Name,Last Name,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,GP,Points,Assists,"
      "Rebounds\r\n";
  const QString basketballPlayers =
      "Ann,Lee,7,Kestwood Pines,PF,70,150,Fr.,Vale,AL,Ives,True,30,310,45,88\r\n"
      "Bo,Ng,8,Kestwood Pines,SG,75,190,Sr.,Hale,OR,Moss,False,28,120,12,140\r\n";
  // Linemen at "C", which both sports have, and "G", which only basketball has.
  const QString linemen = "Gus,Hale,55,Brenmoor Tide,C\r\nIra,Lund,64,Brenmoor Tide,G\r\n";
  const QString footballFigures = "football's figures (Comp., Att./Rush/Rec., Yards, TD, INT, Fum., Sacks)";
  const QString basketballFigures = "basketball's figures (Points, Assists, Rebounds)";
  const struct {
    const char* what;
    QString sport;
    QString text;
    QString told;  // empty: taken
  } cases[] = {
      {"football's roster with its heading", "Basketball", footballHeading + footballPlayers,
       "The file's heading names " + footballFigures + "; this is the basketball roster."},
      {"basketball's roster with its heading", "Football", basketballHeading + basketballPlayers,
       "The file's heading names " + basketballFigures + "; this is the football roster."},
      {"football's roster without its heading", "Basketball", footballPlayers,
       "The players' positions are football's (QB, WR, LB, K); this is the basketball roster."},
      {"basketball's roster without its heading", "Football", basketballPlayers,
       "The players' positions are basketball's (PF, SG); this is the football roster."},
      {"a heading typed otherwise", "Basketball", footballHeading.toLower().replace(",", " ,"),
       "The file's heading names " + footballFigures + "; this is the basketball roster."},
      {"positions in small letters, one both sports have", "Basketball",
       "Cal,Reyes,12,T,qb\nDee,Ames,80,T,C\nEli,Sato,52,T,\n",
       "The players' positions are football's (QB); this is the basketball roster."},
      {"basketball's roster, the search window's heading", "Basketball",
       QString(basketballHeading).replace("Rebounds", "Reb.") + basketballPlayers, ""},
      {"one of this sport's positions among the other's", "Basketball", "Cal,Reyes,12,T,QB\nDee,Ames,80,T,G\n", ""},
      {"positions neither sport has", "Football", "Cal,Reyes,12,T,Guard\nDee,Ames,80,T,PF\n", ""},
      {"positions both sports have, and none", "Football", "Cal,Reyes,12,T,C\nDee,Ames,80,T,\n", ""},
      {"football's linemen under its heading", "Football", footballHeading + linemen, ""},
      {"football's linemen without its heading", "Football", linemen,
       "The players' positions are basketball's (G); this is the football roster."},
      {"basketball's heading over football's positions", "Football",
       basketballHeading + "Cal,Reyes,12,T,QB\r\nDee,Ames,80,T,WR\r\n",
       "The file's heading names " + basketballFigures + "; this is the football roster."},
      {"a heading of no figures over the other sport's positions", "Football",
       "First Name,Last Name,Number,Team,Position\r\n" + basketballPlayers, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& entry = Entry(c.sport);
    Import(entry, "Keep,Me,1,T,C\n");
    Import(entry, c.text.toUtf8());
    if (c.told.isEmpty()) {
      EXPECT_TRUE(TakeMessages().isEmpty());
      EXPECT_NE(Column(Bio(entry), 0), QStringList({"Keep"}));
    } else {
      EXPECT_EQ(TakeMessages(), QStringList({c.told + " Nothing was imported, and the queue is unchanged."}));
      EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Keep"}));
      EXPECT_EQ(Stats(entry).ListCount(), 1);
    }
    ui::CloseAllWindows();
  }
}

// A football roster of linemen as a spreadsheet saves it, under football's heading: its
// players reach the football table with their positions and figures.
TEST_F(CsvImport, FootballsLinemenUnderItsHeadingAreStoredInFootball) {
  auto& entry = Entry("Football");
  Import(entry,
         "First Name,Last Name,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,GP,Comp.,"
         "Att./Rush/Rec.,Yards,TD,INT,Fum.,Sacks\r\n"
         "Gus,Hale,55,Linemen Line,C,75,290,Sr.,Hale,OR,Moss,True,11,0,0,0,0,0,1,0\r\n"
         ",,,,,,,,,,,,,,,,,,,\r\n"
         "Ira,Lund,64,Linemen Line,G,76,305,Jr.,Vale,OR,Bay,False,10,0,0,0,0,0,0,2\r\n");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(Column(Bio(entry), 4), QStringList({"C", "G"}));
  Press(entry, "btn_export");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(folder.column("SELECT FirstName||'|'||LastName||'|'||Position||'|'||Starter||'|'||sn1||'|'||sn7||'|'||sn8 "
                          "FROM Football WHERE Team='Linemen Line' ORDER BY rowid"),
            QStringList({"Gus|Hale|C|True|11.0|1.0|0.0", "Ira|Lund|G|False|10.0|0.0|2.0"}));
  EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE Team='Linemen Line'"), "0");
}

// A refused file says why, by its line where one is at fault; the queue stays as it was.
// A file without a player would empty it for nothing. A spreadsheet writes semicolons
// where the decimal mark is a comma, a tab-separated export tabs: the message names them.
TEST_F(CsvImport, ABadFileIsToldAndNothingIsImported) {
  auto& entry = Entry();
  Import(entry, "Keep,Me,1,T,C\n");
  const QString noPlayer = "The file \"players.csv\" holds no player.";
  const QString tabs = "Line 1 has its fields separated by tabs; a roster file separates them by commas.";
  const QString semicolons = "Line %1 has its fields separated by semicolons; a roster file separates them by commas.";
  const struct {
    QByteArray text;
    QString told;
  } cases[] = {
      {"A,B,1,T,C\nA,B,2\n",
       "Line 2 has 3 field(s); a player needs at least 5 (first name, last name, number, team and position)."},
      {"A,B,1,T,C\n\nA,\"B,2,T,C\n", "Line 3 opens a quoted field that is never closed."},
      {QByteArrayLiteral("A,B,1,T,C\nA,B\0,2,T,C\n"),
       "Line 2 holds a zero byte, which text in UTF-8 or Windows-1252 never does, and the file does not read as "
       "UTF-16 or UTF-32 either."},
      {"\xff\xfe"
       "A,B,1,T,C\n",
       "The file is marked as UTF-16LE but does not read as such: it may be damaged."},
      {"", noPlayer},
      {"\n\n\r\n\r", noPlayer},
      {" \t\n  \r\n", noPlayer},
      {"\xef\xbb\xbf", noPlayer},
      {"\xff\xfe", noPlayer},
      {",,,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,,,\r\n", noPlayer},
      {"First Name,Last Name,Number,Team,Position\n", noPlayer},
      {"Ann\tLee\t7\tKestwood Pines\tG\t72\n", tabs},
      {"First Name\tLast Name\tNumber\tTeam\tPosition\r\nAnn\tLee\t7\tT\tG\r\n", tabs},
      {"Ann;Lee;7;Kestwood Pines;G;72;180\n", semicolons.arg(1)},
      {"Ann;Lee;7;T;G;72;180;Fr.;Vale;OR;S;True;1;12,5;3;4\n", semicolons.arg(1)},
      {"A,B,1,T,C\nB;C;2;T;F\n", semicolons.arg(2)},
      {"O;Neil,B\n",
       "Line 1 has 2 field(s); a player needs at least 5 (first name, last name, number, team and position)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    Import(entry, c.text);
    EXPECT_EQ(TakeMessages(), QStringList({c.told + " Nothing was imported, and the queue is unchanged."}));
    EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Keep"}));
    EXPECT_EQ(Stats(entry).ListCount(), 1);
  }
}

// A file that cannot be read, though it can be named in the dialog: the reason is told
// and the queue stays.
TEST_F(CsvImport, AFileThatCannotBeReadIsToldWithWhyAndTheQueueStays) {
  auto& entry = Entry();
  Import(entry, "Keep,Me,1,T,C\n");
  const QString pipe = folder.path() + "/pipe.csv";
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);  // opening it would wait for a writer
  const struct {
    QString path, message;
  } cases[] = {
      {folder.path() + "/no such file.csv",
       "The file \"no such file.csv\" could not be read: No such file or directory."},
      {"/proc/self/mem", "The file \"mem\" could not be read: Input/output error."},  // opens, but reads nothing
      {pipe, "The file \"pipe.csv\" could not be read: it is a device or a pipe, not a file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    dialogs.answerFile(c.path);
    Press(entry, "btn_load");
    EXPECT_EQ(TakeMessages(), QStringList({c.message + " Nothing was imported, and the queue is unchanged."}));
    EXPECT_EQ(Column(Bio(entry), 0), QStringList({"Keep"}));
    EXPECT_EQ(Stats(entry).ListCount(), 1);
  }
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

QTableView& Table(const fw::ListBox& list) { return *static_cast<QTableView*>(list.widget()); }

// How the operator scrolls a list, from its first row.
struct Scrolling {
  const char* how;
  bool byScrollBar;  // the first list shows none
  std::function<void(fw::ListBox&)> scroll;
};
const Scrolling kScrollings[] = {
    {"a click on its scroll bar below the handle", true,
     [](fw::ListBox& list) {
       QScrollBar* bar = Table(list).verticalScrollBar();
       QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() * 3 / 4));
     }},
    {"the wheel turned toward the operator", false,
     [](fw::ListBox& list) {
       QWidget* rows = Table(list).viewport();
       const QPointF middle = QRectF(rows->rect()).center();
       QWheelEvent wheel(middle, rows->mapToGlobal(middle), {}, {0, -3 * QWheelEvent::DefaultDeltasPerStep},
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
       QApplication::sendEvent(rows, &wheel);
     }},
    {"Page Down on its first row", false,
     [](fw::ListBox& list) {
       ClickCell(list, 0, 0);
       ui::Key(&Table(list), Qt::Key_PageDown);
     }},
    {"a row chosen below those in view", false, [](fw::ListBox& list) { list.SetListIndex(150); }},
};

// A player's two halves stay side by side as either list scrolls, however it scrolls.
TEST_F(CsvImport, TheTwoListsScrollTogether) {
  auto& entry = Entry();
  QByteArray text;
  for (int i = 0; i < 200; ++i) text += "P" + QByteArray::number(i) + ",Lee,1,T,C,70\n";
  Import(entry, text);
  ui::Settle();
  for (fw::ListBox* scrolled : {&Stats(entry), &Bio(entry)}) {
    fw::ListBox& other = scrolled == &Bio(entry) ? Stats(entry) : Bio(entry);
    for (const Scrolling& scrolling : kScrollings) {
      if (scrolling.byScrollBar && scrolled == &Bio(entry)) continue;
      SCOPED_TRACE(scrolled->Name().toStdString() + ", " + scrolling.how);
      scrolled->SetListIndex(-1);
      fw::SetScrollPosition(*scrolled, 0);
      fw::SetScrollPosition(other, 0);
      scrolling.scroll(*scrolled);
      EXPECT_GT(fw::ScrollPosition(*scrolled), 0) << "it did not scroll";
      EXPECT_EQ(fw::ScrollPosition(other), fw::ScrollPosition(*scrolled));
    }
  }
}

// The QObjects that take timer events while the test waits out `period`.
QStringList TimersFiredDuring(std::chrono::milliseconds period) {
  struct Watch : QObject {
    QObject* own = nullptr;
    QStringList fired;
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Timer && object != own)
        fired << QString(object->metaObject()->className()) + " " + object->objectName();
      return false;
    }
  } watch;
  QTimer own;
  own.setSingleShot(true);
  watch.own = &own;
  qApp->installEventFilter(&watch);
  own.start(period);
  EXPECT_TRUE(ui::Await([&own] { return !own.isActive(); }));
  qApp->removeEventFilter(&watch);
  return watch.fired;
}

// With nothing changing, the window takes no timer event, the program none: a laptop
// at a game runs on its battery. A timer that repeats fires in any wait of 500 ms.
TEST_F(CsvImport, TheWindowRestsWhileNothingChanges) {
  auto& entry = Entry();
  Import(entry, "A,One,1,T,C\nB,Two,2,T,F\n");
  TimersFiredDuring(std::chrono::milliseconds(100));  // what the import left to do once is done
  const QStringList fired = TimersFiredDuring(std::chrono::milliseconds(500));
  EXPECT_TRUE(fired.isEmpty()) << fired.size() << " timer events, the first to " << fired.value(0).toStdString();
}

}  // namespace
