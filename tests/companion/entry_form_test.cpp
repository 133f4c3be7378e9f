// The entry window's set-up per sport and its "Manual Input" page: filtered typing,
// the season figures, the queue and its buttons.
#include <QClipboard>
#include <QLineEdit>
#include <tuple>

#include "companion/PlayerFields.h"
#include "tests/companion/RostavelFixture.h"

namespace {

using rostavel::Field;

class EntryForm : public RostavelTest {
 protected:
  // Typed keys and focus checks need the window active. A failed wait is recorded, but the window
  // is still returned.
  rostavel::wdw_export& OpenActive(const QString& sport = "Basketball") {
    auto& entry = OpenEntry(sport);
    EXPECT_TRUE(ui::AwaitActive(entry.Handle()));
    return entry;
  }
  // Collects every item of a list in order.
  static QStringList Rows(const fw::RowList& list) {
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
    return rows;
  }
  // Reads the column headings from the Qt model behind the list's table view.
  static QStringList Headings(const fw::ListBox& list) {
    QStringList headings;
    const QAbstractItemModel* rows = static_cast<QTableView*>(list.widget())->model();
    for (int column = 0; column < list.ColumnCount(); ++column)
      headings << rows->headerData(column, Qt::Horizontal).toString();
    return headings;
  }
  // Sets the three fields that Add to Queue needs without typing them, so no key filter applies.
  void Fill(rostavel::wdw_export& entry, const QString& first, const QString& last, const QString& team) {
    entry.Get<fw::EditField>("edit_impfirstname").SetText(first);
    entry.Get<fw::EditField>("edit_implastname").SetText(last);
    entry.Get<fw::ComboBox>("cbx_impteam").SetText(team);
  }
};

TEST_F(EntryForm, OpensForEachSportWithItsPositionsFiguresAndColumns) {
  struct Expect {
    QString sport;
    int positions;
    QString chosen;
    QStringList statistics;
  };
  // Basketball has 7 positions with F chosen and 4 season figures; Football has 19 positions with
  // QB chosen and 8 figures.
  for (const Expect& e :
       {Expect{"Basketball", 7, "F", {"GP", "Points", "Assists", "Rebounds"}},
        Expect{"Football", 19, "QB", {"GP", "Comp.", "Att./Rush/Rec.", "Yards", "TD", "INT", "Fum.", "Sacks"}}}) {
    SCOPED_TRACE(e.sport.toStdString());
    auto& entry = OpenEntry(e.sport);
    EXPECT_EQ(entry.Title(), "Add Player Information - " + e.sport);
    EXPECT_EQ(rostavel::App().CurrentWindow.get(), &entry);
    auto& position = entry.Get<fw::PopupMenu>("popm_impposition");
    EXPECT_EQ(position.ListCount(), e.positions);
    EXPECT_EQ(position.Text(), e.chosen);
    EXPECT_EQ(Column(entry.Get<fw::ListBox>("lbox_snstats"), 0), e.statistics);
    // The typed queue has every field heading and then the figures. The CSV list has the headings
    // from the sixth on, and lbox_bio has the first five.
    EXPECT_EQ(Headings(entry.Get<fw::ListBox>("lbox_manstats")), rostavel::kFieldHeadings + e.statistics);
    auto& csv = entry.Get<fw::ListBox>("lbox_csvstats");
    EXPECT_EQ(Headings(csv), rostavel::kFieldHeadings.mid(5) + e.statistics);
    // The seven widths belong to the CSV list's field columns. Each figure column after them is 75
    // wide.
    const QList<int> widths = QList<int>{75, 75, 75, 125, 75, 125, 75} + QList<int>(e.statistics.size(), 75);
    for (int column = 0; column < csv.ColumnCount(); ++column)
      EXPECT_EQ(static_cast<QTableView*>(csv.widget())->columnWidth(column), widths[column]) << column;
    for (int column = 0; column < csv.ColumnCount(); ++column) EXPECT_EQ(csv.ColumnType(column), 3);
    EXPECT_EQ(Headings(entry.Get<fw::ListBox>("lbox_bio")), rostavel::kFieldHeadings.mid(0, 5));

    auto& year = entry.Get<fw::ComboBox>("cbx_impyear");
    EXPECT_EQ(Rows(year), QStringList({"Fr.", "So.", "Jr.", "Sr."}));
    EXPECT_EQ(year.Text(), "Fr.");
    auto& state = entry.Get<fw::ComboBox>("cbx_impstate");
    // The 50 states run from AL to WY, with AL shown first.
    EXPECT_EQ(state.ListCount(), 50);
    EXPECT_EQ(state.Text(), "AL");
    EXPECT_EQ(state.List(49), "WY");
    EXPECT_TRUE(entry.Get<fw::CheckBox>("ch_starter").Value());
    EXPECT_TRUE(entry.Get<fw::CheckBox>("ch_clearform").Value());
    EXPECT_EQ(entry.Get<fw::PagePanel>("tab_stats").Value(), 0);
    // Closing every window lets the next sport open a new entry window.
    ui::CloseAllWindows();
  }
}

TEST_F(EntryForm, EachFieldTakesOnlyItsCharactersAndItsLength) {
  auto& entry = OpenActive();
  struct Typing {
    const char* field;
    QString typed;
    QString kept;
  };
  // A refused key is simply dropped. In "1a23" the a goes, 1 and 2 fill the two places, and the 3
  // is refused. In "2x155" the weight keeps 2, 1 and 5, and the last 5 is refused.
  const Typing cases[] = {
      {"edit_impfirstname", "Ab'c-d. e1!", "Ab'c-d. e"},
      {"edit_implastname", "O'NEIL9", "O'NEIL"},
      {"edit_impnum", "1a23", "12"},                // two digits at most
      {"edit_impheight", "7.25", "72"},             // no point, two digits
      {"edit_impweight", "2x155", "215"},           // three digits at most
      {"edit_imphometown", "St. Jo's", "St. Jos"},  // no apostrophe in places
      {"edit_impschool", "Mid-Vale 2", "Mid-Vale "},
  };
  for (const Typing& c : cases) {
    SCOPED_TRACE(c.field);
    auto& field = entry.Get<fw::EditField>(c.field);
    ui::Type(field, c.typed);
    EXPECT_EQ(field.Text(), c.kept);
  }
  // The team takes letters but refuses digits, so "d9D" keeps "dD".
  auto& team = entry.Get<fw::ComboBox>("cbx_impteam");
  ui::Type(team, "d9D");
  EXPECT_EQ(team.Text(), "dD");

  // The delete key always works; an arrow key is refused like any key outside the set.
  auto& first = entry.Get<fw::EditField>("edit_impfirstname");
  first.SetText("ab");
  // Typing nothing only gives the field the focus.
  ui::Type(first, "");
  ui::Key(first.widget(), Qt::Key_Backspace);
  EXPECT_EQ(first.Text(), "a");
  ui::Key(first.widget(), Qt::Key_Left);
  // After Backspace leaves "a", the refused Left key leaves the cursor at the end, so c follows
  // it: "ac".
  ui::Type(first, "c");
  EXPECT_EQ(first.Text(), "ac");
}

// What is pasted passes no filter: a tab, a line break or a control character in it
// reaches the queue (and so the database) as one line, and the names and the team are
// queued without blanks around them, as an imported player is.
TEST_F(EntryForm, PastedControlCharactersAndBlanksAroundNamesAreNotQueued) {
  auto& entry = OpenActive();
  const auto paste = [&entry](const char* field, const QString& clip) {
    // Ctrl+V goes to the focused widget, so the empty field is focused first.
    ui::Type(entry.Get<fw::Control>(field), "");  // the field, empty, takes the focus
    QApplication::clipboard()->setText(clip);
    ui::Key(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  };
  // The tab becomes one blank, the bell character is dropped and the outer blanks are trimmed,
  // which gives "Mary Ann". Likewise the CR LF in the last name becomes a single blank: "Van
  // Dyke".
  paste("edit_impfirstname", " Mary\tAnn\x07 ");
  paste("edit_implastname", "Van\r\nDyke\x1b");
  paste("cbx_impteam", "kestwood pines\x01 ");
  paste("edit_imphometown", "Saint\x7f Ives\u0085Town");
  paste("edit_impschool", "Bay\x0b\x02School");
  auto& stats = entry.Get<fw::ListBox>("lbox_snstats");
  // Edits the first figure, GP, in row 0 so that the paste lands there.
  stats.EditCell(0, 1);
  QApplication::clipboard()->setText("3\x00");
  ui::Key(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // PushButton1 is Add to Queue.
  Press(entry, "PushButton1");
  auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
  ASSERT_EQ(queue.ListCount(), 1);
  // Row order: the five key fields, height, weight, year, hometown, state, school, starter, then
  // the four figures. The team stays in lower case here.
  EXPECT_EQ(Row(queue, 0), QStringList({"Mary Ann", "Van Dyke", "", "kestwood pines", "F", "", "", "Fr.",
                                        "Saint Ives Town", "AL", "Bay School", "True", "3", "", "", ""}));
  Press(entry, "btn_import");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  // The stored team starts each word with a capital though the queue kept it in lower case. sn1=3
  // finds the row by its pasted first figure.
  EXPECT_EQ(folder.value("SELECT FirstName||'|'||LastName||'|'||Team||'|'||City||'|'||School FROM Basketball "
                         "WHERE sn1=3"),
            "Mary Ann|Van Dyke|Kestwood Pines|Saint Ives Town|Bay School");
}

TEST_F(EntryForm, TheStateIsTypedInCapitalsAndTakesShiftedCharacters) {
  auto& entry = OpenActive();
  auto& state = entry.Get<fw::ComboBox>("cbx_impstate");
  state.SetText("");
  // The digit is refused and the letters are put in capitals: "n1y" gives "NY".
  ui::Type(state, "n1y");
  EXPECT_EQ(state.Text(), "NY");
  state.SetText("");
  ui::Type(state, "");
  ui::Key(QApplication::focusWidget(), Qt::Key_Percent, Qt::ShiftModifier);
  EXPECT_EQ(state.Text(), "%");
  // Pasted text is taken as it is, and put in capitals.
  state.SetText("");
  QApplication::clipboard()->setText("tx");
  // The shortcut goes to the window and reaches the state field, which still has the focus.
  ui::Key(*static_cast<const fw::Window*>(&entry), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(state.Text(), "TX");
}

TEST_F(EntryForm, TypingTheStartOfAYearCompletesIt) {
  auto& entry = OpenActive();
  auto& year = entry.Get<fw::ComboBox>("cbx_impyear");
  year.SetText("");
  ui::Type(year, "j");
  EXPECT_EQ(year.Text(), "Jr.");
  // Only the completed "r." goes, so "J" is left as typed.
  ui::Key(QApplication::focusWidget(), Qt::Key_Backspace);  // takes the completion away
  EXPECT_EQ(year.Text(), "J");
  auto& team = entry.Get<fw::ComboBox>("cbx_impteam");
  ui::Type(team, "kes");
  EXPECT_EQ(team.Text(), "kes");  // the team completes nothing
}

TEST_F(EntryForm, AddToQueueNeedsNamesAndATeam) {
  auto& entry = OpenActive();
  auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
  // Each row lacks one field: the team, a first name that is only a blank, then the last name.
  for (const auto& [first, last, team] : {std::tuple{"Ann", "Lee", ""}, std::tuple{" ", "Lee", "Kestwood Pines"},
                                          std::tuple{"Ann", "", "Kestwood Pines"}}) {
    Fill(entry, first, last, team);
    Press(entry, "PushButton1");
  }
  // Each refused press gives one message, so 3 in all.
  EXPECT_EQ(TakeMessages(), QStringList(3, "You must enter a First, Last, and Team name!"));
  EXPECT_EQ(queue.ListCount(), 0);
  EXPECT_EQ(entry.Get<fw::EditField>("edit_impfirstname").Text(), "Ann");  // nothing cleared
}

TEST_F(EntryForm, AddingClearsTheFormButKeepsTheTeamAndTheStarterBox) {
  auto& entry = OpenActive();
  Fill(entry, "Ann", "Lee", "Kestwood Pines");
  entry.Get<fw::EditField>("edit_impheight").SetText("70");
  entry.Get<fw::CheckBox>("ch_starter").SetValue(false);
  entry.Get<fw::ListBox>("lbox_snstats").SetCell(1, 1, "12");
  Press(entry, "PushButton1");
  auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
  ASSERT_EQ(queue.ListCount(), 1);
  EXPECT_EQ(Row(queue, 0), QStringList({"Ann", "Lee", "", "Kestwood Pines", "F", "70", "", "Fr.", "", "AL", "", "False",
                                        "", "12", "", ""}));
  auto& first = entry.Get<fw::EditField>("edit_impfirstname");
  EXPECT_EQ(first.Text(), "");
  EXPECT_EQ(entry.Get<fw::ComboBox>("cbx_impteam").Text(), "Kestwood Pines");
  EXPECT_FALSE(entry.Get<fw::CheckBox>("ch_starter").Value());
  // After the clearing, the position shows C, not the F the window opened with.
  EXPECT_EQ(entry.Get<fw::PopupMenu>("popm_impposition").Text(), "C");
  // All four figures are emptied.
  EXPECT_EQ(Column(entry.Get<fw::ListBox>("lbox_snstats"), 1), QStringList(4, QString()));
  // The focus returns to the first name, ready for the next player.
  EXPECT_EQ(QApplication::focusWidget(), first.widget());

  // Unticked, the form keeps everything and the first name is selected for the next.
  entry.Get<fw::CheckBox>("ch_clearform").SetValue(false);
  Fill(entry, "Bo", "Ng", "Brenmoor Tide");
  Press(entry, "PushButton1");
  EXPECT_EQ(queue.ListCount(), 2);
  EXPECT_EQ(first.Text(), "Bo");
  EXPECT_EQ(static_cast<QLineEdit*>(first.widget())->selectedText(), "Bo");
}

TEST_F(EntryForm, ResetEmptiesTheFormAndTheTeamButNotTheQueue) {
  auto& entry = OpenActive();
  Fill(entry, "Ann", "Lee", "Kestwood Pines");
  Press(entry, "PushButton1");
  entry.Get<fw::CheckBox>("ch_starter").SetValue(false);
  entry.Get<fw::EditField>("edit_impschool").SetText("Vale");
  Press(entry, "btn_reset");
  EXPECT_EQ(entry.Get<fw::ComboBox>("cbx_impteam").Text(), "");
  EXPECT_EQ(entry.Get<fw::EditField>("edit_impschool").Text(), "");
  EXPECT_TRUE(entry.Get<fw::CheckBox>("ch_starter").Value());
  EXPECT_EQ(entry.Get<fw::ListBox>("lbox_manstats").ListCount(), 1);
}

TEST_F(EntryForm, RemoveSelectedChoosesTheRowAboveAndClearQueueEmptiesIt) {
  auto& entry = OpenActive();
  auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
  for (const char* first : {"A", "B", "C"}) {
    Fill(entry, first, "Lee", "Kestwood Pines");
    Press(entry, "PushButton1");
  }
  // Nothing is chosen here, so no row is removed.
  Press(entry, "btn_remove");  // nothing chosen: nothing happens
  EXPECT_EQ(queue.ListCount(), 3);
  // Removing the last of three rows chooses the row above it, index 1. Removing row 0 leaves no
  // row chosen, shown as -1, though B remains.
  ClickCell(queue, 2, 0);
  Press(entry, "btn_remove");
  EXPECT_EQ(Column(queue, 0), QStringList({"A", "B"}));
  EXPECT_EQ(queue.ListIndex(), 1);
  queue.SetListIndex(0);
  Press(entry, "btn_remove");
  EXPECT_EQ(Column(queue, 0), QStringList({"B"}));
  EXPECT_EQ(queue.ListIndex(), -1);
  // Clearing the queue asks nothing, so no message appears.
  Press(entry, "btn_clear");
  EXPECT_EQ(queue.ListCount(), 0);
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(EntryForm, TabAndReturnWalkFromTheSchoolDownTheEmptyFigures) {
  auto& entry = OpenActive();
  auto& stats = entry.Get<fw::ListBox>("lbox_snstats");
  auto& school = entry.Get<fw::EditField>("edit_impschool");
  ui::Type(school, "Vale");
  // Return in the school field opens the first empty figure. Only the digits of "-1.5x7" are kept,
  // giving 157, and the next Return opens the next empty figure.
  ui::Key(school.widget(), Qt::Key_Return);
  TypeIntoFocus("-1.5x7");  // only digits reach a figure
  KeyIntoFocus(Qt::Key_Return);
  TypeIntoFocus("3");
  // Commits the open edit so the typed 3 is stored in its cell.
  stats.CommitEdit();
  EXPECT_EQ(Column(stats, 1), QStringList({"157", "3", "", ""}));

  // Above a filled figure, Tab ends the editing with the row chosen.
  stats.SetCell(2, 1, "9");
  stats.EditCell(1, 1);
  KeyIntoFocus(Qt::Key_Tab);
  EXPECT_EQ(stats.ListIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), stats.widget());

  // With the first figure filled, Tab leaves the focus in the school field.
  ui::Type(school, "");
  ui::Key(school.widget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), school.widget());
  EXPECT_EQ(school.Text(), "Vale");
}

TEST_F(EntryForm, TheEditMenuCutsCopiesPastesAndUndoesInTheForm) {
  auto& entry = OpenActive();
  auto& first = entry.Get<fw::EditField>("edit_impfirstname");
  auto& last = entry.Get<fw::EditField>("edit_implastname");
  ui::Type(first, "Ann");
  // Each Ctrl shortcut acts like the matching Edit menu item in the focused field.
  ui::Key(first.widget(), Qt::Key_A, Qt::ControlModifier);  // Select All
  ui::Key(first.widget(), Qt::Key_X, Qt::ControlModifier);  // Cut
  EXPECT_EQ(first.Text(), "");
  ui::Type(last, "");
  ui::Key(last.widget(), Qt::Key_V, Qt::ControlModifier);  // Paste
  EXPECT_EQ(last.Text(), "Ann");
  ui::Key(last.widget(), Qt::Key_Z, Qt::ControlModifier);  // Undo
  EXPECT_EQ(last.Text(), "");
  // Pasting is not typing: the field takes what the filter would refuse.
  QApplication::clipboard()->setText("Zo\u00eb 2");
  ui::Key(last.widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(last.Text(), "Zo\u00eb 2");
}

// Return presses "Add to Queue" only while it can be seen: on the "CSV Import" page
// it reaches neither the hidden form's queue nor its message.
TEST_F(EntryForm, ReturnOnTheCsvPagePressesNoHiddenButton) {
  auto& entry = OpenActive();
  auto& bio = entry.Get<fw::ListBox>("lbox_bio");
  // The form is filled on one pass and empty on the other. On its own page, Return would queue the
  // first and give the missing-names message for the second; here neither may happen.
  for (const auto& [first, last, team] : {std::tuple{"Ann", "Lee", "Kestwood Pines"}, std::tuple{"", "", ""}}) {
    SCOPED_TRACE(first);
    entry.Get<fw::PagePanel>("tab_stats").SetValue(0);
    Fill(entry, first, last, team);
    entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
    // The file dialog is answered with a written two-player file, which Load puts into lbox_bio.
    dialogs.answerFile(WriteFile("players.csv", "A,One,1,T,C\nB,Two,2,T,F\n"));
    Press(entry, "btn_load");
    bio.SetListIndex(1);
    bio.SetFocus();
    // Return is pressed twice while a bio row is chosen and the list has the focus.
    for (int i = 0; i < 2; ++i) ui::Key(entry, Qt::Key_Return);
    EXPECT_EQ(entry.Get<fw::ListBox>("lbox_manstats").ListCount(), 0) << "nothing queued unseen";
    EXPECT_EQ(entry.Get<fw::EditField>("edit_impfirstname").Text(), first) << "the form kept";
    EXPECT_EQ(TakeMessages(), QStringList());
  }
  // Back on its page, Return presses it again.
  entry.Get<fw::PagePanel>("tab_stats").SetValue(0);
  Fill(entry, "Ann", "Lee", "Kestwood Pines");
  entry.SetFocus();
  // On the Manual Input page, Return sent to the window presses Add to Queue once more.
  ui::Key(entry, Qt::Key_Return);
  EXPECT_EQ(entry.Get<fw::ListBox>("lbox_manstats").ListCount(), 1);
}

}  // namespace
