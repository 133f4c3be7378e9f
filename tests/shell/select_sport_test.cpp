/*
 * Tests the Select Sport set-up window: its lists and default team on opening, the period and
 * reset box set by the sport, team lookups, escaping of apostrophes, key filtering, colour
 * picking, menu enabling, and how it behaves when the database is empty, missing or held by
 * another program. Each test builds its own ProgramFolder with a database, opens the window
 * through fw::Single and reads controls by name. The fixture resets script state before each test
 * and closes every window after it, so no window carries into the next test. The last test checks
 * that the shell's sports match the shared list, in the same order.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "common/DbAction.h"
#include "common/Sports.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/Sports.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {

class SetUp : public ::testing::Test {
 protected:
  SetUp() { Scripts::testing::Reset(); }
  void TearDown() override { ui::CloseAllWindows(); }

  wdw_SelectSport& Open() { return fw::Single<wdw_SelectSport>(); }
  // Looks controls up by name; the name must belong to a combo box.
  static fw::ComboBox& Combo(wdw_SelectSport& w, const char* name) { return w.Get<fw::ComboBox>(name); }
  // Tries the named control as an EditField first and falls back to a combo box, so one helper
  // reads short-name fields and drop-downs alike.
  static QString Text(wdw_SelectSport& w, const char* name) {
    if (auto* edit = dynamic_cast<fw::EditField*>(&w.Find(name))) return edit->Text();
    return Combo(w, name).Text();
  }
  static QColor Swatch(wdw_SelectSport& w, const char* name) { return w.Get<fw::Shape>(name).FillColor(); }

  // The operator picks a row of a list with the mouse.
};

// Copies rows in index order, so a whole list is compared in one EXPECT_EQ; an empty list gives an
// empty QStringList.
QStringList Rows(const fw::RowList& list) {
  QStringList rows;
  for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
  return rows;
}

// With the demo rows, the first team fills both the home and the away side, and its venue and
// colours come with it.
TEST_F(SetUp, OpeningFillsEveryListAndChoosesTheDefaultTeam) {
  ProgramFolder folder;
  auto& w = Open();
  EXPECT_EQ(w.Title(), "Select Sport");
  EXPECT_EQ(Rows(Combo(w, "edit_home")),
            QStringList({"Marrowfield Comets", "Brenmoor Tide", "Kestwood Pines", "St. Orlan's Harriers"}));
  EXPECT_EQ(Rows(Combo(w, "edit_away")), Rows(Combo(w, "edit_home")));
  EXPECT_EQ(Text(w, "edit_home"), "Marrowfield Comets");
  EXPECT_EQ(Text(w, "edit_away"), "Marrowfield Comets");
  EXPECT_EQ(Text(w, "edit_homeshort"), "MARR");
  EXPECT_EQ(Text(w, "edit_awayshort"), "MARR");
  EXPECT_EQ(Swatch(w, "btn_homecolor"), QColor(0x12, 0x1E, 0x3C));
  EXPECT_EQ(Swatch(w, "btn_awaycolor"), QColor(0xF2, 0xA9, 0x00));
  EXPECT_EQ(Text(w, "cbx_venue"), "Comet Field");
  EXPECT_EQ(Text(w, "cbx_network"), "Channel 14 Sports");
  EXPECT_EQ(w.Get<fw::PopupMenu>("pop_selectsport").Text(), "Basic");
  EXPECT_EQ(Text(w, "cbx_period"), "15");
  // Basic is the chosen sport, so the reset box starts off and disabled; the sport-change test
  // shows it is enabled for other sports.
  EXPECT_FALSE(w.Get<fw::CheckBox>("chk_resetstats").Value());
  EXPECT_FALSE(w.Get<fw::CheckBox>("chk_resetstats").Enabled());
  EXPECT_TRUE(w.FinishedAddingTeam);
  ui::Screenshot(w, "setup_window");
}

// Sees the drop-down as the stored layout left it, before the opening refills it.
class LayoutProbe : public wdw_SelectSport {
 public:
  // Filled before the base opening runs, so they hold what the stored layout put in the drop-down.
  QStringList sportRows;
  QString sport;

 protected:
  // Reads the drop-down before calling the base Event_Open, which refills it; calling the base
  // afterwards keeps the normal opening.
  void Event_Open() override {
    auto& list = Get<fw::PopupMenu>("pop_selectsport");
    for (int i = 0; i < list.ListCount(); ++i) sportRows << list.List(i);
    sport = list.Text();
    wdw_SelectSport::Event_Open();
  }
};

TEST_F(SetUp, TheStoredLayoutOffersBasicChosen) {
  ProgramFolder folder;
  auto& w = fw::Single<LayoutProbe>();
  EXPECT_EQ(w.sportRows, QStringList({"Basic"}));
  EXPECT_EQ(w.sport, "Basic");
}

// Basketball sets the period to 20, Football and Basic to 15; the reset box keeps its tick between
// non-Basic sports and is cleared and disabled on Basic.
TEST_F(SetUp, SportChangeSetsThePeriodAndTheResetBox) {
  ProgramFolder folder;
  auto& w = Open();
  auto& sport = w.Get<fw::PopupMenu>("pop_selectsport");
  auto& reset = w.Get<fw::CheckBox>("chk_resetstats");

  // Setting 45 first shows that a sport change overwrites the period rather than only filling an
  // empty box.
  Combo(w, "cbx_period").SetText("45");  // an earlier choice is replaced
  ui::Pick(sport, "Basketball");
  EXPECT_EQ(Text(w, "cbx_period"), "20");
  ASSERT_TRUE(reset.Enabled());
  ui::Click(reset);
  EXPECT_TRUE(reset.Value());

  ui::Pick(sport, "Football");
  EXPECT_EQ(Text(w, "cbx_period"), "15");
  EXPECT_TRUE(reset.Enabled());
  EXPECT_TRUE(reset.Value());  // kept

  ui::Pick(sport, "Basic");
  EXPECT_EQ(Text(w, "cbx_period"), "15");
  EXPECT_FALSE(reset.Enabled());
  EXPECT_FALSE(reset.Value());
}

// Choosing the home team refills the venues with that team's venues and selects the first;
// choosing the away team changes only the away short name and swatch.
TEST_F(SetUp, ChoosingTeamsLooksUpShortNameColourAndHomeVenues) {
  ProgramFolder folder;
  auto& w = Open();
  ui::Pick(Combo(w, "edit_home"), "St. Orlan's Harriers");
  EXPECT_EQ(Text(w, "edit_homeshort"), "STO");
  EXPECT_EQ(Swatch(w, "btn_homecolor"), QColor(0x7A, 0x1F, 0x2B));
  EXPECT_EQ(Rows(Combo(w, "cbx_venue")), QStringList({"Harrier Stadium", "Orlan Hall"}));
  EXPECT_EQ(Text(w, "cbx_venue"), "Harrier Stadium");

  ui::Pick(Combo(w, "edit_away"), "Kestwood Pines");
  EXPECT_EQ(Text(w, "edit_awayshort"), "KEST");
  EXPECT_EQ(Swatch(w, "btn_awaycolor"), QColor(0xED, 0xE6, 0xD0));
  EXPECT_EQ(Text(w, "cbx_venue"), "Harrier Stadium");  // the away side leaves the venues alone
}

TEST_F(SetUp, TypingAnUnknownTeamKeepsShortNameAndColourAndEmptiesTheVenues) {
  ProgramFolder folder;
  auto& w = Open();
  auto& home = Combo(w, "edit_home");
  home.SetText("");
  ui::Type(home, "Marrowfield Comets");  // each key runs the lookup; the last one finds the team
  EXPECT_EQ(Text(w, "edit_homeshort"), "MARR");
  // Once the whole name matches, the lookup finds Marrowfield Comets and lists its three venues.
  EXPECT_EQ(Combo(w, "cbx_venue").ListCount(), 3);

  ui::Type(home, "X");
  EXPECT_EQ(Text(w, "edit_home"), "Marrowfield CometsX");
  EXPECT_EQ(Text(w, "edit_homeshort"), "MARR");
  EXPECT_EQ(Swatch(w, "btn_homecolor"), QColor(0x12, 0x1E, 0x3C));
  EXPECT_EQ(Combo(w, "cbx_venue").ListCount(), 0);
}

// The database stores each apostrophe as a caret; the window shows apostrophes. The stored colour
// &h010203 comes back as red 1, green 2, blue 3.
TEST_F(SetUp, NamesWithApostrophesAndCaretsAreEscapedBothWays) {
  ProgramFolder folder;
  folder.exec(
      "INSERT INTO Teams VALUES ('Cap^n Hook^s', 'C^H', '&h010203', '&h040506', 0);"
      "INSERT INTO Venues VALUES ('Cap^n Hook^s', 'The Captain^s Deck');");
  auto& w = Open();
  ui::Pick(Combo(w, "edit_home"), "Cap'n Hook's");
  EXPECT_EQ(Text(w, "edit_homeshort"), "C'H");
  EXPECT_EQ(Text(w, "cbx_venue"), "The Captain's Deck");
  EXPECT_EQ(Swatch(w, "btn_homecolor"), QColor(1, 2, 3));

  // A value that looks like SQL is only ever data.
  Combo(w, "edit_home").SetText("x' OR '1'='1");
  // No team matches the typed text, so the short name keeps the last team found, as in the
  // unknown-team test.
  EXPECT_EQ(Text(w, "edit_homeshort"), "C'H");
  EXPECT_EQ(Combo(w, "cbx_venue").ListCount(), 0);
}

TEST_F(SetUp, PeriodBoxTakesDigitsAndTheDeleteAndReturnKeysOnly) {
  ProgramFolder folder;
  auto& w = Open();
  auto& period = Combo(w, "cbx_period");
  period.SetText("");
  ui::Type(period, "1a2");
  EXPECT_EQ(period.Text(), "12");
  // The period box is an editable QComboBox, so keys are sent to its line edit, where the filter
  // acts.
  QWidget* edit = static_cast<QComboBox*>(period.widget())->lineEdit();
  QWidget* focus = QApplication::focusWidget();
  ui::Key(edit, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), focus);  // Tab is swallowed
  ui::Key(edit, Qt::Key_Backspace);
  EXPECT_EQ(period.Text(), "1");
}

TEST_F(SetUp, ColourPickerSetsTheSwatchAndCancelKeepsIt) {
  ProgramFolder folder;
  ScriptedDialogs dialogs;
  auto& w = Open();
  auto& swatch = w.Get<fw::Shape>("btn_awaycolor");
  const QColor before = swatch.FillColor();

  // A default QColor is invalid, which the scripted dialog returns as a cancelled choice.
  dialogs.answerColor(QColor());  // cancel
  ui::Click(swatch);
  EXPECT_EQ(swatch.FillColor(), before);
  ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::SelectColor), 1);
  EXPECT_EQ(dialogs.calls().back().text, "Select a Color");
  // The dialog is preset with the swatch's current colour.
  EXPECT_EQ(dialogs.calls().back().preset, before);

  dialogs.answerColor(QColor(10, 200, 30));
  ui::Click(swatch);
  EXPECT_EQ(swatch.FillColor(), QColor(10, 200, 30));
}

// With no rows, the swatches keep the design colours; the away design colour differs from the away
// colour in the demo rows, so the opening test's away swatch comes from team data.
TEST_F(SetUp, EmptyDatabaseLeavesTheFieldsAndDesignColours) {
  ProgramFolder folder(ProgramFolder::Rows::None);
  auto& w = Open();
  for (const char* name : {"edit_home", "edit_away", "edit_homeshort", "edit_awayshort", "cbx_venue", "cbx_network"})
    EXPECT_EQ(Text(w, name), "") << name;
  EXPECT_EQ(Swatch(w, "btn_homecolor"), QColor(0x12, 0x1E, 0x3C));
  EXPECT_EQ(Swatch(w, "btn_awaycolor"), QColor(0xBB, 0x00, 0x00));
}

TEST_F(SetUp, MissingDatabaseIsReportedAndTheLookupsStayOff) {
  ProgramFolder folder;
  // The file's bytes are kept before removal so the same database can be restored later.
  const QByteArray file = folder.snapshot();
  folder.removeDatabase();
  ScriptedDialogs dialogs;
  auto& w = Open();
  // One message, with the database's reason.
  EXPECT_EQ(dialogs.messages(), QStringList({"The Database is Not Connected: " + folder.databaseMissing()}));
  EXPECT_FALSE(w.FinishedAddingTeam);
  ui::Type(Combo(w, "edit_home"), "A");
  EXPECT_EQ(dialogs.messages().size(), 1);  // no lookup ran
  // A failed lookup does not create an empty database file.
  EXPECT_FALSE(QFile::exists(folder.databasePath()));
  // The file back, the lists come back on their own without a word; the team
  // typed meanwhile stays, the other boxes take the first of their lists.
  folder.restore(file);
  // Nothing is clicked here: Await polls until the window refills itself.
  ASSERT_TRUE(ui::Await([&] { return w.FinishedAddingTeam; }));
  EXPECT_EQ(Combo(w, "edit_home").ListCount(), 4);
  EXPECT_EQ(Text(w, "edit_home"), "A");
  EXPECT_EQ(Text(w, "edit_away"), "Marrowfield Comets");
  EXPECT_EQ(Text(w, "edit_awayshort"), "MARR");
  EXPECT_FALSE(Text(w, "cbx_network").isEmpty());
  EXPECT_EQ(dialogs.messages().size(), 1);
}

// Another program holds the file while the operator types a team: one box, not one per key,
// and the look-up works again at the first key after the file is free.
TEST_F(SetUp, AHeldDatabaseIsToldOnceWhileTyping) {
  ProgramFolder folder;
  ScriptedDialogs dialogs;
  auto& w = Open();
  auto& home = Combo(w, "edit_home");
  home.SetText("");
  sqlite3* other = nullptr;
  // A second connection on the same file; BEGIN EXCLUSIVE holds the file so the window's reads
  // find it busy.
  ASSERT_EQ(sqlite3_open(folder.databasePath().toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ui::Type(home, "Kestwood Pine");
  EXPECT_EQ(dialogs.messages(), QStringList({common::DatabaseBusyMessage}));

  // COMMIT ends the transaction and frees the file, but the connection stays open for the second
  // outage.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  ui::Type(home, "s");
  EXPECT_EQ(Text(w, "edit_homeshort"), "KEST");
  // Recovery is silent: the count stays at the one busy message.
  EXPECT_EQ(dialogs.messages().size(), 1);

  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ui::Type(home, "!!");  // a new outage is told again, once
  EXPECT_EQ(dialogs.messages().size(), 2);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// While the set-up window is in front, Change Sport is off and Set Favorites and Quit stay on.
TEST_F(SetUp, InFrontItEnablesSetFavoritesOnly) {
  Scoreboard& app = TallovarApp();
  ProgramFolder folder;
  Open();
  app.UpdateMenuEnabling();
  EXPECT_TRUE(ChangeSport().Enabled == false);
  EXPECT_TRUE(MainMenu::Instance().Find("SetFavorites")->Enabled);
  EXPECT_TRUE(MainMenu::Instance().Find("FileQuit")->Enabled);
}

TEST_F(SetUp, SelectAllServesTheFocusedField) {
  Scoreboard& app = TallovarApp();
  ProgramFolder folder;
  auto& w = Open();
  // The window must be active for the click to move the keyboard focus into the field.
  ASSERT_TRUE(ui::AwaitActive(w.Handle()));
  auto& field = w.Get<fw::EditField>("edit_homeshort");
  ui::Click(field);
  ui::Key(field.widget(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(static_cast<QLineEdit*>(field.widget())->selectedText(), "MARR");
  // Clearing the selection between the two checks shows that the second selection comes from the
  // menu item, not from the earlier Ctrl+A.
  static_cast<QLineEdit*>(field.widget())->deselect();
  ASSERT_TRUE(app.RunMenuItem(*MainMenu::Instance().Find("EditSelectAll")));
  EXPECT_EQ(static_cast<QLineEdit*>(field.widget())->selectedText(), "MARR");
}

}  // namespace

namespace {

// Tallovar's sports are the ones both programs know, each under its own name.
TEST(Sports, EachRowOfTheSetUpIsASportBothProgramsKnow) {
  // Names are collected in order on both sides, so the lists must match in both content and order,
  // and each sport's facts must carry its own name.
  QStringList tallovar, shared;
  for (const Sport& sport : Sports()) {
    tallovar << sport.name;
    EXPECT_EQ(sport.Facts().name, sport.name);
  }
  for (const common::Sport& sport : common::Sports()) shared << sport.name;
  EXPECT_EQ(tallovar, shared);
}

}  // namespace
