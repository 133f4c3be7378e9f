// The search window: its set-up per sport, searches by each column and comparison, and
// updates and deletions that hit exactly the chosen player.
#include <algorithm>
#include <functional>
#include <tuple>

#include <QMessageBox>

#include "common/Escaping.h"
#include "companion/PlayerFields.h"
#include "framework/database/Database.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/RealDialogs.h"

namespace {

using rostavel::Field;

// Fixture for the search window. Its rows are added to the players the fixture already holds; the
// added names store "^" where an apostrophe is shown, and "Lowe_ry" carries the LIKE wildcard "_".
class Search : public RostavelTest {
 protected:
  void SetUp() override {
    // Of the two players, D'Arcy has a figure (sn1 12.5) and Starter 'true', while Pat has an
    // empty City and Starter 'False'. Test 122 checks how each of these is shown.
    folder.exec(
        "INSERT INTO Basketball (FirstName, LastName, Number, Team, Position, Height, Weight, City, Starter, sn1) "
        "VALUES "
        "('D^Arcy', 'O^Hara', '6', 'Kestwood Pines', 'G', 74, 180, 'Saint Ive^s', 'true', 12.5),"
        "('Pat', 'Lowe_ry', '7', 'Kestwood Pines', 'F', 78, 210, '', 'False', 3)");
  }
  // Reuses the search window if one is open, so `sport` only counts for the first call of a test.
  // Each call replaces the results in that same window.
  rostavel::wdw_search& Searched(const QString& column, const QString& comparison, const QString& term,
                                 const QString& sport = "Basketball") {
    auto* search = fw::IfOpen<rostavel::wdw_search>();
    if (!search) search = &OpenSearch(sport);
    // The column is picked before the term is set because picking a column resets the term:
    // Position fills it with "F", and Team empties it (test 82).
    Pick(search->Get<fw::PopupMenu>("popm_columns"), column);
    Pick(search->Get<fw::PopupMenu>("popm_searchtype"), comparison);
    search->Get<fw::ComboBox>("cbx_searchterm").SetText(term);
    Press(*search, "btn_search");
    return *search;
  }
  static fw::ListBox& Results(rostavel::wdw_search& search) { return search.Get<fw::ListBox>("lbox_statsquery"); }
  static fw::ListBox& Details(rostavel::wdw_search& search) { return search.Get<fw::ListBox>("lbox_detail"); }
  // Opens the value of a detail row, as a click does, and types a new one over it.
  static void EditDetail(rostavel::wdw_search& search, int field, const QString& text) {
    // Column 1 of a detail row holds the value and column 0 its label. Ctrl+A and Backspace clear
    // the editor the click opened, so the typed text replaces the old value rather than adding to
    // it.
    ClickCell(Details(search), field, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypeIntoFocus(text);
  }
  // Gives the expected answer straight from the database, in last-name order. `where` is spliced
  // into the SQL as is, so callers write stored forms with "^". The names are unescaped so they
  // compare with what the list shows.
  QStringList FirstNames(const QString& where) const {
    QStringList names;
    for (const QString& stored :
         folder.column("SELECT FirstName FROM Basketball WHERE " + where + " ORDER BY LastName"))
      names << common::UnescapeCaret(stored);
    return names;
  }
};

TEST_F(Search, OpensForEachSportWithItsFigureColumnsAndNoResults) {
  // Basketball has 16 columns and Football 20; the last header of each is checked in both the
  // results and the details.
  for (const auto& [sport, columns, last] :
       {std::tuple{"Basketball", 16, "Reb."}, std::tuple{"Football", 20, "Sacks"}}) {
    SCOPED_TRACE(sport);
    auto& search = OpenSearch(sport);
    EXPECT_EQ(search.Title(), QString("Search Player Information - ") + sport);
    // The search just opened becomes the application's current window.
    EXPECT_EQ(rostavel::App().CurrentWindow.get(), &search);
    auto& results = Results(search);
    EXPECT_EQ(results.ColumnCount(), columns);
    EXPECT_EQ(static_cast<QTableView*>(results.widget())->model()->headerData(columns - 1, Qt::Horizontal).toString(),
              last);
    EXPECT_EQ(Details(search).ListCount(), columns);
    EXPECT_EQ(Details(search).Cell(columns - 1, 0), last);
    // Column types 0 and 3 are the detail list's label and value columns; only their numbers are
    // checked.
    EXPECT_EQ(Details(search).ColumnType(0), 0);
    EXPECT_EQ(Details(search).ColumnType(1), 3);
    EXPECT_EQ(results.ListCount(), 0);
    EXPECT_EQ(search.Get<fw::PopupMenu>("popm_columns").Text(), "Last Name");
    EXPECT_EQ(search.Get<fw::PopupMenu>("popm_searchtype").Text(), "Contains");
    EXPECT_EQ(search.Get<fw::ComboBox>("cbx_searchterm").Text(), "");
    EXPECT_TRUE(search.Get<fw::CheckBox>("ch_confirm").Value());
    // Every window is closed so the next sport's OpenSearch builds a new window instead of reusing
    // this one.
    ui::CloseAllWindows();
  }
}

TEST_F(Search, ChoosingPositionSuggestsTheCodes) {
  auto& search = OpenSearch("Football");
  auto& term = search.Get<fw::ComboBox>("cbx_searchterm");
  Pick(search.Get<fw::PopupMenu>("popm_columns"), "Position");
  QStringList codes;
  for (int i = 0; i < term.ListCount(); ++i) codes << term.List(i);
  EXPECT_EQ(codes, QStringList({"F", "PF", "SF", "G", "SG", "PG", "C"}));
  EXPECT_EQ(term.Text(), "F");
  Pick(search.Get<fw::PopupMenu>("popm_columns"), "Team");
  EXPECT_EQ(term.ListCount(), 0);
  EXPECT_EQ(term.Text(), "");
}

TEST_F(Search, EachColumnAndComparisonFindsItsPlayersInOrderOfLastName) {
  const struct {
    QString column, comparison, term, where;
  } cases[] = {
      {"Full Name", "Is", "Tobin Markle", "FirstName='Tobin'"},
      {"Full Name", "Is", "D'Arcy O'Hara", "FirstName='D^Arcy' AND LastName='O^Hara'"},  // two apostrophes
      {"First Name", "Begins With", "D", "FirstName LIKE 'D%'"},
      {"Last Name", "Ends With", "ell", "LastName LIKE '%ell'"},
      {"Team", "Is", "St. Orlan's Harriers", "Team='St. Orlan^s Harriers'"},
      {"Team", "Is Not", "St. Orlan's Harriers", "Team<>'St. Orlan^s Harriers'"},
      {"Position", "Is", "C", "Position='C'"},
      {"Last Name", "Contains", "", "LastName LIKE '%%'"},
      {"Last Name", "Begins With", "O_", "LastName LIKE 'O_%'"},  // "_" keeps its pattern meaning
      {"Last Name", "Is", "", "LastName=''"},
  };
  // Every case runs in the same window, because Searched reuses it.
  for (const auto& c : cases) {
    SCOPED_TRACE((c.column + " " + c.comparison + " " + c.term).toStdString());
    auto& search = Searched(c.column, c.comparison, c.term);
    const QStringList expected = FirstNames(c.where);
    EXPECT_EQ(Column(Results(search), Field::FirstName), expected);
    // The list is in ascending last-name order exactly when a stable-sorted copy of it equals it.
    QStringList lastNames = Column(Results(search), Field::LastName), sorted = lastNames;
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(lastNames, sorted);
  }
  // No case, including the empty terms and the apostrophes, raises a message.
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Search, ShowsTextsWithTheirApostrophesAndNumbersAsPlainNumbers) {
  auto& search = Searched("Last Name", "Is", "O'Hara");
  ASSERT_EQ(Results(search).ListCount(), 1);
  // The 16 values follow the basketball headings. Year, State and School are empty, missing
  // figures show as "0", 'true' shows as "True", and 74 and 12.5 keep their plain form.
  EXPECT_EQ(Row(Results(search), 0), QStringList({"D'Arcy", "O'Hara", "6", "Kestwood Pines", "G", "74", "180", "",
                                                  "Saint Ive's", "", "", "True", "12.5", "0", "0", "0"}));
  // `search` still refers to the same window, so its results now hold Pat.
  Searched("Last Name", "Is", "Lowe_ry");
  EXPECT_EQ(Results(search).Cell(0, Field::Starter), "False");
}

// Refused at once, or failing after some of its rows were read: either way the search
// says why and shows none of what it found.
TEST_F(Search, AFailedSearchSaysWhy) {
  const struct {
    const char* what;
    std::function<void(const ProgramFolder&)> fault;
  } cases[] = {
      {"refused", [](const ProgramFolder&) { fw::testing::FailNthStatement(1, "database disk image is malformed"); }},
      {"the file damaged past the first rows",
       [](const ProgramFolder& folder) {
         // Players enough for the table to span pages; the last page, in the table's
         // order, is wiped.
         folder.exec(
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
             "INSERT INTO Basketball (FirstName, LastName, Team, City) "
             "SELECT 'Rowan', 'Tull' || i, 'Kestwood Pines', printf('%.80c', 'x') FROM n");
         // dbstat lists the table's b-tree pages. Taking the greatest `path` among the leaves
         // gives the last leaf in the table's order, so the rows read first stay readable.
         const QString lastPage =
             "SELECT pageno FROM dbstat WHERE name='Basketball' AND pagetype='leaf' ORDER BY path DESC LIMIT 1";
         const int page = folder.value(lastPage).toInt();
         const int size = folder.value("PRAGMA page_size").toInt();
         ASSERT_GT(page, 0);
         QFile file(folder.databasePath());
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // SQLite numbers pages from 1, so page n starts at (n - 1) × page_size bytes. With
         // 4096-byte pages, page 3 starts at 8192; qint64 keeps the product from overflowing int.
         ASSERT_TRUE(file.seek(qint64(page - 1) * size));
         file.write(QByteArray(size, '\0'));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& search = Searched("Last Name", "Contains", "");
    ASSERT_GT(Results(search).ListCount(), 0);
    c.fault(folder);
    Press(search, "btn_search");
    fw::testing::FailNthStatement(0);
    // Both faults end in the same single message, and no rows that were read before the failure
    // stay in the list.
    EXPECT_EQ(TakeMessages(), QStringList({"database disk image is malformed"}));
    EXPECT_EQ(Results(search).ListCount(), 0);
  }
}

TEST_F(Search, TheDetailsFollowTheChosenRowByMouseAndByKeyboard) {
  auto& search = Searched("Team", "Is", "Kestwood Pines");
  auto& results = Results(search);
  ASSERT_GE(results.ListCount(), 2);
  // Clicking any cell of a row, here column 4, chooses that row.
  ClickCell(results, 0, 4);
  EXPECT_EQ(Column(Details(search), 1), Row(results, 0));
  ui::Key(results.widget(), Qt::Key_Down);
  EXPECT_EQ(results.ListIndex(), 1);
  EXPECT_EQ(Column(Details(search), 1), Row(results, 1));
  // A new search keeps the details of the player last shown.
  const QStringList shown = Column(Details(search), 1);
  Searched("Last Name", "Is", "Markle");
  // The details keep the player shown before the new search, even though that search finds other
  // players.
  EXPECT_EQ(Column(Details(search), 1), shown);
}

TEST_F(Search, UpdateWritesOnlyTheChangedFieldsOfTheChosenRow) {
  auto& search = Searched("Last Name", "Is", "O'Hara");
  ClickCell(Results(search), 0, 0);
  // City is changed behind the window's back. Only changed fields are written, so 'Moved'
  // survives, and the row is still found; a change of Team (test 287) does stop the update.
  folder.exec("UPDATE Basketball SET City='Moved' WHERE FirstName='D^Arcy' AND LastName='O^Hara'");  // another program
  EditDetail(search, Field::LastName, "O'Brien");
  EditDetail(search, Field::Position, "sg");
  EditDetail(search, Field::Starter, "yes");
  EditDetail(search, Field::Weight, "185");
  EditDetail(search, Field::Height, "6-1");
  EditDetail(search, Field::Team, "kestwood pines");
  Press(search, "btn_update");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  EXPECT_EQ(
      folder.value("SELECT LastName||'|'||Position||'|'||Starter||'|'||Weight||'|'||typeof(Weight)||'|'||Height||'|'||"
                   "City||'|'||Team FROM Basketball WHERE FirstName='D^Arcy' AND Number='6'"),
      "O^Brien|SG|False|185|integer|6-1|Moved|Kestwood Pines");
  // After an update the details are emptied and no row is chosen. The search reruns, and since
  // O'Hara is now O'Brien it finds no one.
  EXPECT_EQ(Column(Details(search), 1), QStringList(16, QString()));
  EXPECT_EQ(Results(search).ListIndex(), -1);
  EXPECT_EQ(Results(search).ListCount(), 0);  // the search for O'Hara runs again
}

// Return held down in a detail value: its repeats arrive before the event loop has
// turned, and the edit ends once, keeping what was typed, with no warning from Qt.
TEST_F(Search, ReturnHeldInADetailEndsItsEditOnceAndKeepsWhatWasTyped) {
  auto& search = Searched("Last Name", "Is", "Lowe_ry");
  ClickCell(Results(search), 0, 0);
  // Settling first keeps warnings from earlier events out of those collected below.
  ui::Settle();
  QtWarnings warnings;
  // Sends four presses, the last three flagged as auto-repeat, then one release. sendEvent
  // delivers them at once, so every repeat reaches the editor before the event loop can close it.
  const auto holdReturn = [] {
    for (int repeat = 0; repeat < 4; ++repeat) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeat > 0);
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(QApplication::focusWidget(), &release);
  };
  EditDetail(search, Field::City, "Vale");
  holdReturn();
  ui::Settle();
  EXPECT_EQ(warnings.Take(), QStringList());
  EditDetail(search, Field::School, "Bay");
  holdReturn();
  // The next detail is opened with no Settle between, while the previous edit's ending may still
  // be pending.
  EditDetail(search, Field::Year, "Jr.");  // at once, before the loop turns
  holdReturn();
  ui::Settle();
  EXPECT_EQ(warnings.Take(), QStringList());
  EXPECT_EQ(Details(search).Cell(Field::City, 1), "Vale");
  EXPECT_EQ(Details(search).Cell(Field::School, 1), "Bay");
  EXPECT_EQ(Details(search).Cell(Field::Year, 1), "Jr.");
  Press(search, "btn_update");
  EXPECT_EQ(folder.value("SELECT City||'|'||School||'|'||Year FROM Basketball WHERE LastName='Lowe_ry'"),
            "Vale|Bay|Jr.");
}

TEST_F(Search, AFootballUpdateReachesItsEightFigures) {
  folder.exec("INSERT INTO Football (FirstName, LastName, Team, Position) VALUES ('Cal', 'Reyes', 'T', 'QB')");
  auto& search = Searched("Last Name", "Is", "Reyes", "Football");
  ClickCell(Results(search), 0, 0);
  // FirstStat + 7 is the eighth and last figure column, stored as sn8. The typed "4" reads back as
  // "4.0".
  EditDetail(search, Field::FirstStat + 7, "4");  // "Sacks"
  Press(search, "btn_update");
  EXPECT_EQ(folder.value("SELECT sn8 FROM Football WHERE LastName='Reyes'"), "4.0");
}

// Blanks around the names, number, team and position are dropped, as the form and the
// roster import drop them, so the player stays on his team in Tallovar.
TEST_F(Search, AnUpdateDropsTheBlanksAroundTheNamesAndTheTeam) {
  auto& search = Searched("Last Name", "Is", "Lowe_ry");
  ClickCell(Results(search), 0, 0);
  EditDetail(search, Field::FirstName, "  Patrick ");
  EditDetail(search, Field::LastName, "Lowery  ");
  EditDetail(search, Field::Number, " 17 ");
  EditDetail(search, Field::Team, "Kestwood Pines  ");
  EditDetail(search, Field::Position, " sf");
  // City is the only edited text here whose blanks are kept; the SELECT finds the row only if Team
  // and LastName were trimmed.
  EditDetail(search, Field::City, " Vale ");  // the other texts are stored as typed
  Press(search, "btn_update");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  EXPECT_EQ(folder.value("SELECT FirstName||'|'||Number||'|'||Position||'|'||City FROM Basketball "
                         "WHERE Team='Kestwood Pines' AND LastName='Lowery'"),
            "Patrick|17|SF| Vale ");
}

TEST_F(Search, BadDetailsAreToldAndNothingIsChanged) {
  const struct {
    int field;
    QString text, message;
  } cases[] = {
      {Field::FirstStat, "6'2", "\"GP\" must be a plain number such as 72, not \"6'2\". Nothing was changed."},
      {Field::FirstName, "",
       "\"First Name\" is empty: every player needs a first name, a last name and a team. "
       "Nothing was changed."},
  };
  // Each case searches again in the same window and chooses Pat anew.
  for (const auto& c : cases) {
    auto& search = Searched("Last Name", "Is", "Lowe_ry");
    ClickCell(Results(search), 0, 0);
    EditDetail(search, c.field, c.text);
    Press(search, "btn_update");
    EXPECT_EQ(TakeMessages(), QStringList({c.message}));
    // The rejected text stays in the details so the operator can correct it.
    EXPECT_EQ(Details(search).Cell(c.field, 1), c.text);  // kept for mending
    // Weight 210 and FirstName Pat together show that nothing was written.
    EXPECT_EQ(folder.value("SELECT Weight||FirstName FROM Basketball WHERE LastName='Lowe_ry'"), "210Pat");
  }
}

TEST_F(Search, APlayerChangedOrRemovedMeanwhileIsToldAndNothingElseChanges) {
  const QString gone =
      "This player is no longer stored as the list shows it: another program may have changed it. Search again to "
      "see the players as they are now.";
  auto& search = Searched("Last Name", "Is", "Lowe_ry");
  ClickCell(Results(search), 0, 0);
  // The Team change makes the stored row differ from the one the list shows.
  folder.exec("UPDATE Basketball SET Team='Elsewhere' WHERE LastName='Lowe_ry'");
  EditDetail(search, Field::Weight, "199");
  Press(search, "btn_update");
  EXPECT_EQ(TakeMessages(), QStringList({gone}));
  EXPECT_EQ(folder.value("SELECT Weight FROM Basketball WHERE LastName='Lowe_ry'"), "210");
  // The choice and the typed weight survive the refusal.
  EXPECT_EQ(Results(search).ListIndex(), 0);
  EXPECT_EQ(Details(search).Cell(Field::Weight, 1), "199");

  // With confirmation off, the delete asks no question and goes straight to the same check, which
  // refuses it as well.
  search.Get<fw::CheckBox>("ch_confirm").SetValue(false);
  Press(search, "btn_editdelete");
  EXPECT_EQ(TakeMessages(), QStringList({gone}));
  EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE LastName='Lowe_ry'"), "1");
  // The list is not refreshed after a refused deletion.
  EXPECT_EQ(Results(search).ListCount(), 1);
}

// The question before a deletion is answered as on any desktop: Escape cancels it, and
// Return gives its safe answer; either way the player stays.
TEST_F(Search, EscapeOrReturnOnTheDeletionsQuestionKeepsThePlayer) {
  auto& search = Searched("Last Name", "Is", "Lowe_ry");
  WithRealDialogs real;
  // Each key gets a freshly chosen row, and the callback reads the box's text and answers it with
  // that key.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Return");
    ClickCell(Results(search), 0, 0);
    QString asked;
    WhenModalOpens([&](QWidget* box) {
      asked = qobject_cast<QMessageBox*>(box)->text();
      KeyOnDialog(box, key);
    });
    Press(search, "btn_editdelete");
    EXPECT_EQ(asked, "Are you sure you want to remove this player from the database? ");
    EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE LastName='Lowe_ry'"), "1");
  }
}

TEST_F(Search, DeleteWithoutConfirmationAndOfTheLastMatch) {
  auto& search = Searched("Last Name", "Is", "Lowe_ry");
  search.Get<fw::CheckBox>("ch_confirm").SetValue(false);
  // With no row chosen, the button deletes nothing and shows nothing.
  Press(search, "btn_editdelete");  // nothing chosen: nothing happens
  EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE LastName='Lowe_ry'"), "1");
  ClickCell(Results(search), 0, 0);
  Press(search, "btn_editdelete");
  EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Alert), 0);
  EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE LastName='Lowe_ry'"), "0");
  // The search reruns and finds no Lowe_ry, so no row is chosen and the details are emptied.
  EXPECT_EQ(Results(search).ListCount(), 0);
  EXPECT_EQ(Results(search).ListIndex(), -1);
  EXPECT_EQ(Column(Details(search), 1), QStringList(16, QString()));
}

TEST_F(Search, AfterADeletionTheListStaysInAscendingOrderWithTheRowAboveChosen) {
  const struct {
    int deleted, chosen;
  } cases[] = {{1, 0}, {4, 3}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted);
    auto& search = Searched("Team", "Is", "Marrowfield Comets");
    auto& results = Results(search);
    const QStringList before = Column(results, Field::LastName);
    ClickCell(results, c.deleted, 0);
    // The scripted Alternate answer lets the deletion proceed, as the list checks below show.
    dialogs.answerAlert(fw::AlertButton::Alternate);
    Press(search, "btn_editdelete");
    const fw::AlertSpec alert = dialogs.calls().back().alert;
    EXPECT_EQ(alert.message, "Are you sure you want to remove this player from the database? ");
    EXPECT_EQ(alert.icon, 1);
    EXPECT_EQ(alert.actionCaption, "Cancel");
    // The expected list is the earlier one without the deleted row, so the order must stay
    // ascending.
    QStringList after = before;
    after.removeAt(c.deleted);
    EXPECT_EQ(Column(results, Field::LastName), after);
    EXPECT_EQ(results.ListIndex(), c.chosen);
    EXPECT_EQ(Column(Details(search), 1), Row(results, c.chosen));
  }
}

// The term typed since the last search finds fewer players: the row above the deleted
// one is no longer there, and no row is chosen.
TEST_F(Search, ADeletionWhoseSearchFindsFewerRowsChoosesNone) {
  // "%" inside a Contains pattern gives LIKE '%%%', which matches every player.
  auto& search = Searched("Last Name", "Contains", "%");
  auto& results = Results(search);
  const int deleted = 10;
  ASSERT_GT(results.ListCount(), deleted);
  const QString lastName = results.Cell(deleted, Field::LastName);
  ASSERT_FALSE(lastName.contains("ow"));
  ClickCell(results, deleted, 0);
  // The term is typed but no search is pressed, so the rerun after the deletion uses "ow" while
  // the list still shows all players.
  ui::Type(search.Get<fw::ComboBox>("cbx_searchterm"), "ow");
  // Confirmation is on by default (test 58), so this click turns it off.
  ui::Click(search.Get<fw::CheckBox>("ch_confirm"));
  Press(search, "btn_editdelete");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  // The stored name has "^" for apostrophes, so the shown name is escaped to find it.
  EXPECT_EQ(folder.value("SELECT count(*) FROM Basketball WHERE LastName='" + common::EscapeCaret(lastName) + "'"), "0");
  EXPECT_EQ(Column(results, Field::FirstName), FirstNames("LastName LIKE '%ow%'"));
  // Fewer than 10 rows remain, so row 9, the one above the deleted row, no longer exists.
  EXPECT_LT(results.ListCount(), deleted);
  EXPECT_EQ(results.ListIndex(), -1);
  EXPECT_EQ(Column(Details(search), 1), QStringList(16, QString()));
}

}  // namespace
