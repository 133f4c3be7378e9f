#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tallovar/shell/wdw_about.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {

const QColor kHomeDesign(0x12, 0x1E, 0x3C);
const QColor kAwayDesign(0xBB, 0x00, 0x00);
const QStringList kDemoTeams{"", "Brenmoor Tide", "Kestwood Pines", "Marrowfield Comets", "St. Orlan's Harriers"};

QStringList Rows(const fw::RowList& list) {
  QStringList rows;
  for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
  return rows;
}

QStringList Cells(const fw::ListBox& list) {
  QStringList cells;
  for (int row = 0; row < list.ListCount(); ++row) cells << list.Cell(row, 0);
  return cells;
}

QStringList Empty(int rows) { return QStringList(rows, QString()); }

class Favorites : public ::testing::Test {
 protected:
  // One application object per program, so one per test binary.
  static void SetUpTestSuite() { TallovarApp(); }
  void SetUp() override { Scripts::testing::Reset(); }
  void TearDown() override { ui::CloseAllWindows(); }

  wdw_SetFavorites& Open() { return fw::Single<wdw_SetFavorites>(); }
  // Keyboard focus needs the window activated, which the platform does on its own time.
  wdw_SetFavorites& OpenActive() {
    auto& w = Open();
    EXPECT_TRUE(ui::AwaitActive(w.Handle()));
    return w;
  }
  fw::ComboBox& Box(const char* name) { return Open().Get<fw::ComboBox>(name); }
  fw::EditField& ShortName() { return Open().Get<fw::EditField>("edit_shortnamefavorite"); }
  fw::ListBox& Venues() { return Open().Get<fw::ListBox>("lbox_venuefavorites"); }
  QColor Swatch(const char* name) { return Open().Get<fw::Shape>(name).FillColor(); }
  void Press(const char* button) { ui::Click(Open().Get<fw::PushButton>(button)); }

  // The operator picks a row of a box with the mouse.
  static void Pick(fw::ComboBox& box, const QString& row) {
    auto* combo = static_cast<QComboBox*>(box.widget());
    const int index = combo->findText(row);
    ASSERT_GT(index, 0) << row.toStdString();
    emit combo->activated(index);
  }

  // The row whose cell editor holds the keyboard focus; -1 while no cell is being edited.
  int EditedRow() {
    QWidget* focus = QApplication::focusWidget();
    auto* table = static_cast<QTableView*>(Venues().widget());
    if (!qobject_cast<QLineEdit*>(focus) || focus->parentWidget() != table->viewport()) return -1;
    return focus->property("row").toInt();
  }
  static void TypeIntoFocus(const QString& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  static void Tab() {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ui::Key(QApplication::focusWidget(), Qt::Key_Tab);
  }

  static bool Enabled(const char* item) { return MainMenu::Instance().Find(item)->Enabled; }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_F(Favorites, OpeningClosesTheSetUpWindowAndShowsAnEmptyForm) {
  auto& setup = fw::Single<wdw_SelectSport>();
  const fw::WeakWindow setupRef(&setup);
  auto& w = Open();
  EXPECT_FALSE(setupRef);
  EXPECT_EQ(w.Title(), "Set Favorites");
  EXPECT_EQ(Scripts::CurrentWindow.get(), &w);

  EXPECT_EQ(Rows(Box("cbx_teamname")), kDemoTeams);
  EXPECT_EQ(Rows(Box("cbx_networkname")), QStringList({"", "Channel 14 Sports", "Ridgeline Sports Network"}));
  EXPECT_EQ(Rows(Box("cbx_sponsorname")),
            QStringList({"", "Fenmoor Savings Bank", "Halvard Motors", "Quillon's Pizza Barn"}));
  for (const char* box : {"cbx_teamname", "cbx_networkname", "cbx_sponsorname"}) {
    EXPECT_EQ(Box(box).ListIndex(), 0) << box;
    EXPECT_EQ(Box(box).Text(), "") << box;
  }
  EXPECT_EQ(ShortName().Text(), "");
  EXPECT_EQ(ShortName().LimitText(), 5);
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  EXPECT_EQ(Swatch("btn_awaycolor"), kAwayDesign);
  EXPECT_EQ(Cells(Venues()), Empty(20));
  EXPECT_EQ(Venues().ColumnType(0), 3);
  EXPECT_FALSE(w.Get<fw::CheckBox>("ch_defaultteam").Value());
  EXPECT_TRUE(dialogs.calls().empty());
  ui::Screenshot(w, "set_favorites");

  w.Close();
  ui::Settle();
  EXPECT_FALSE(Scripts::CurrentWindow);  // reads as none once the editor has gone
}

TEST_F(Favorites, EmptyAndMissingDatabase) {
  folder.exec("DELETE FROM Teams; DELETE FROM Network; DELETE FROM Sponsor;");
  auto& w = Open();
  for (const char* box : {"cbx_teamname", "cbx_networkname", "cbx_sponsorname"})
    EXPECT_EQ(Rows(w.Get<fw::ComboBox>(box)), QStringList({""})) << box;
  EXPECT_EQ(Cells(Venues()), Empty(20));
  w.Close();
  ui::Settle();

  folder.removeDatabase();
  auto& again = Open();
  ASSERT_EQ(dialogs.messages().size(), 2);
  EXPECT_EQ(dialogs.messages().front(), "The Database is Not Connected");
  for (const char* box : {"cbx_teamname", "cbx_networkname", "cbx_sponsorname"}) {
    EXPECT_EQ(Rows(again.Get<fw::ComboBox>(box)), QStringList({""})) << box;
    EXPECT_EQ(again.Get<fw::ComboBox>(box).ListIndex(), -1) << box;
  }
  EXPECT_EQ(Venues().ListCount(), 0);
}

TEST_F(Favorites, ChoosingATeamFillsTheFormAndTypingLooksUpAtEveryKey) {
  auto& team = Box("cbx_teamname");
  auto& isDefault = Open().Get<fw::CheckBox>("ch_defaultteam");
  ui::Click(isDefault);
  Pick(team, "St. Orlan's Harriers");
  EXPECT_EQ(ShortName().Text(), "STO");
  EXPECT_EQ(Swatch("btn_homecolor"), QColor(0x7A, 0x1F, 0x2B));
  EXPECT_EQ(Swatch("btn_awaycolor"), QColor(0xC9, 0xCE, 0xD6));
  EXPECT_EQ(Cells(Venues()), QStringList({"Harrier Stadium", "Orlan Hall"}));  // no empty rows below
  EXPECT_TRUE(isDefault.Value());  // choosing a team leaves the default box alone

  ui::Type(team, "x");  // any name that is not stored empties the form
  EXPECT_EQ(team.Text(), "St. Orlan's Harriersx");
  EXPECT_EQ(ShortName().Text(), "");
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  EXPECT_EQ(Swatch("btn_awaycolor"), kAwayDesign);
  EXPECT_EQ(Cells(Venues()), Empty(20));

  team.SetText("");
  ui::Type(team, "Kestwood Pine");
  EXPECT_EQ(ShortName().Text(), "");
  ui::Type(team, "s");  // the key that completes a stored name finds it
  EXPECT_EQ(ShortName().Text(), "KEST");
  EXPECT_EQ(Cells(Venues()), QStringList({"Pinecrest Gymnasium"}));
  EXPECT_TRUE(isDefault.Value());
  EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(Favorites, AddingADefaultTeamWithVenuesTakesTheFlagAndHeadsTheSetUpList) {
  auto& w = OpenActive();
  ui::Type(Box("cbx_teamname"), "Alder Hollow Owls");
  ui::Type(ShortName(), "ALDER");
  dialogs.answerColor(QColor());  // cancelled: the swatch keeps its colour
  ui::Click(w.Get<fw::Shape>("btn_homecolor"));
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  dialogs.answerColor(QColor(0x20, 0x40, 0x60));
  ui::Click(w.Get<fw::Shape>("btn_homecolor"));
  dialogs.answerColor(QColor(0xFE, 0xDC, 0xBA));
  ui::Click(w.Get<fw::Shape>("btn_awaycolor"));
  EXPECT_EQ(dialogs.calls().back().text, "Select a Color");
  EXPECT_EQ(dialogs.calls().back().preset, kAwayDesign);

  // Venues in rows 0 and 2; the last one is still being edited when the button is pressed.
  Venues().SetCell(0, 0, "Owl Hall");
  Venues().EditCell(2, 0);
  TypeIntoFocus("Alder Field");
  ui::Click(w.Get<fw::CheckBox>("ch_defaultteam"));
  Press("btn_addfavorite");

  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
  EXPECT_EQ(folder.column("SELECT ShortName || ' ' || HomeColor || ' ' || AwayColor || ' ' || DefaultTeam "
                          "FROM Teams WHERE TeamName='Alder Hollow Owls'"),
            QStringList({"ALDER &h204060 &hFEDCBA 1"}));
  EXPECT_EQ(folder.column("SELECT TeamName FROM Teams WHERE DefaultTeam=1"), QStringList({"Alder Hollow Owls"}));
  EXPECT_EQ(folder.column("SELECT Venue FROM Venues WHERE TeamName='Alder Hollow Owls' ORDER BY Venue"),
            QStringList({"Alder Field", "Owl Hall"}));

  // The form is ready for the next team; only the default box keeps its state.
  QStringList teams = kDemoTeams;
  teams.insert(1, "Alder Hollow Owls");
  EXPECT_EQ(Rows(Box("cbx_teamname")), teams);
  EXPECT_EQ(Box("cbx_teamname").Text(), "");
  EXPECT_EQ(ShortName().Text(), "");
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  EXPECT_EQ(Swatch("btn_awaycolor"), kAwayDesign);
  EXPECT_EQ(Cells(Venues()), Empty(20));
  EXPECT_EQ(Venues().ListIndex(), -1);
  EXPECT_TRUE(w.Get<fw::CheckBox>("ch_defaultteam").Value());

  // Still ticked: the next team becomes the default in its turn.
  ui::Type(Box("cbx_teamname"), "Birch Lake");
  ui::Type(ShortName(), "BIRCH");  // five characters at most
  ui::Type(ShortName(), "X");
  EXPECT_EQ(ShortName().Text(), "BIRCH");
  Press("btn_addfavorite");
  EXPECT_EQ(folder.column("SELECT TeamName FROM Teams WHERE DefaultTeam=1"), QStringList({"Birch Lake"}));
  EXPECT_EQ(folder.value("SELECT count(*) FROM Venues WHERE TeamName='Birch Lake'"), "0");

  w.Close();
  auto& setup = fw::Single<wdw_SelectSport>();
  EXPECT_EQ(setup.Get<fw::ComboBox>("edit_home").List(0), "Birch Lake");
  EXPECT_EQ(setup.Get<fw::ComboBox>("edit_home").Text(), "Birch Lake");
  EXPECT_EQ(setup.Get<fw::EditField>("edit_homeshort").Text(), "BIRCH");
}

// The list of a stored team shows its stored venues: adding the team again stores what
// the list holds once, whatever was stored before and however often it is added; a
// venue the list holds twice stands twice, and nothing stored is taken away.
TEST_F(Favorites, AddingAStoredTeamAgainStoresItsListOnce) {
  folder.exec("INSERT INTO Venues (TeamName, Venue) VALUES ('St. Orlan^s Harriers', 'Ann^s Field');");
  const struct {
    const char* what;
    int row;  // the cell written before the add; -1: none
    const char* venue;
    QStringList stored;  // the team's venue rows after it, in order
  } cases[] = {
      {"as listed", -1, "", {"Ann^s Field", "Harrier Stadium", "Orlan Hall"}},
      {"as listed, once more", -1, "", {"Ann^s Field", "Harrier Stadium", "Orlan Hall"}},
      {"a cell changed to a new venue",
       2,
       "Orlan Annex",
       {"Ann^s Field", "Harrier Stadium", "Orlan Annex", "Orlan Hall"}},
      {"a venue listed twice",
       0,
       "Harrier Stadium",
       {"Ann^s Field", "Harrier Stadium", "Harrier Stadium", "Orlan Annex", "Orlan Hall"}},
      {"twice, once more", -1, "", {"Ann^s Field", "Harrier Stadium", "Harrier Stadium", "Orlan Annex", "Orlan Hall"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pick(Box("cbx_teamname"), "St. Orlan's Harriers");
    if (c.row >= 0) Venues().SetCell(c.row, 0, c.venue);
    Press("btn_addfavorite");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
    const QStringList stored =
        folder.column("SELECT Venue FROM Venues WHERE TeamName='St. Orlan^s Harriers' ORDER BY Venue");
    EXPECT_EQ(stored.join(" | ").toStdString(), c.stored.join(" | ").toStdString());
    EXPECT_EQ(Cells(Venues()), Empty(20));  // the form is cleared for the next team
  }
  EXPECT_EQ(folder.value("SELECT count(*) FROM Venues"), "11");  // the other teams' venues are untouched
}

TEST_F(Favorites, AddingNeedsBothNames) {
  const struct {
    const char* team;
    const char* shortName;
  } cases[] = {{"Cedar Ridge", ""}, {"", "CEDAR"}, {"", ""}};
  for (const auto& c : cases) {
    Box("cbx_teamname").SetText(c.team);
    ShortName().SetText(c.shortName);
    dialogs.clear();
    Press("btn_addfavorite");
    EXPECT_EQ(dialogs.messages(), QStringList({"You must enter both a Team Name and Shortname!"})) << c.team;
    EXPECT_EQ(Box("cbx_teamname").Text(), c.team);
  }
  EXPECT_EQ(folder.value("SELECT count(*) FROM Teams"), "4");
}

// Pasted text keeps whole characters within the short name's five and stays one line.
TEST_F(Favorites, PastedEmojiAndLineBreaksAreStoredWhole) {
  OpenActive();
  const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
  const auto paste = [](fw::Control& field, const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    ui::Click(field);
    ui::Key(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  };
  paste(Box("cbx_teamname"), "Cedar\nRidge\tOwls");
  paste(ShortName(), grin + grin + grin + "CEDAR");
  EXPECT_EQ(Box("cbx_teamname").Text(), "Cedar Ridge Owls");
  EXPECT_EQ(ShortName().Text(), grin + grin + grin + "CE");
  Press("btn_addfavorite");
  EXPECT_EQ(folder.value("SELECT ShortName FROM Teams WHERE TeamName='Cedar Ridge Owls'"), grin + grin + grin + "CE");
}

TEST_F(Favorites, ApostrophesAndCaretsAreStoredEscapedAndShownWithApostrophes) {
  ui::Type(Box("cbx_teamname"), "O'Dell ^ Sons");
  ui::Type(ShortName(), "O'D");
  Venues().SetCell(0, 0, "St. Ann's");
  Press("btn_addfavorite");
  EXPECT_EQ(folder.column("SELECT TeamName || '|' || ShortName FROM Teams WHERE TeamName LIKE 'O%'"),
            QStringList({"O^Dell ^ Sons|O^D"}));
  EXPECT_EQ(folder.column("SELECT Venue FROM Venues WHERE TeamName='O^Dell ^ Sons'"), QStringList({"St. Ann^s"}));
  EXPECT_TRUE(Rows(Box("cbx_teamname")).contains("O'Dell ' Sons"));  // a typed caret comes back as an apostrophe

  Pick(Box("cbx_teamname"), "O'Dell ' Sons");  // found again by its escaped name
  EXPECT_EQ(ShortName().Text(), "O'D");
  EXPECT_EQ(Cells(Venues()), QStringList({"St. Ann's"}));

  // Values that look like SQL are only ever data.
  ui::Type(Box("cbx_networkname"), "Kat's'); DROP TABLE Network;--");
  Press("btn_removenetwork12");
  ui::Type(Box("cbx_sponsorname"), "Bo's Bait ^ Tackle");
  Press("btn_removenetwork11");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
  EXPECT_EQ(folder.value("SELECT NetworkName FROM Network WHERE NetworkName LIKE 'Kat%'"),
            "Kat^s^); DROP TABLE Network;--");
  EXPECT_TRUE(Rows(Box("cbx_networkname")).contains("Kat's'); DROP TABLE Network;--"));
  EXPECT_TRUE(Rows(Box("cbx_sponsorname")).contains("Bo's Bait ' Tackle"));
}

TEST_F(Favorites, AFailedStoreLeavesNothingHalfWritten) {
  folder.exec("CREATE TRIGGER no_venues BEFORE INSERT ON Venues BEGIN SELECT RAISE(ABORT, 'venues are locked'); END;");
  auto& w = Open();
  ui::Type(Box("cbx_teamname"), "Dunmore Rovers");
  ui::Type(ShortName(), "DUN");
  Venues().SetCell(0, 0, "Rover Park");
  ui::Click(w.Get<fw::CheckBox>("ch_defaultteam"));
  Press("btn_addfavorite");

  EXPECT_EQ(dialogs.messages(), QStringList({"venues are locked"}));
  EXPECT_EQ(folder.value("SELECT count(*) FROM Teams WHERE TeamName='Dunmore Rovers'"), "0");
  EXPECT_EQ(folder.column("SELECT TeamName FROM Teams WHERE DefaultTeam=1"), QStringList({"Marrowfield Comets"}));
  // The form keeps what it holds, for another try.
  EXPECT_EQ(Box("cbx_teamname").Text(), "Dunmore Rovers");
  EXPECT_EQ(ShortName().Text(), "DUN");
  EXPECT_EQ(Venues().Cell(0, 0), "Rover Park");
  EXPECT_EQ(Rows(Box("cbx_teamname")), kDemoTeams);
}

TEST_F(Favorites, AddingNetworksAndSponsors) {
  const struct {
    const char* box;
    const char* add;
    const char* missing;
    const char* stored;
  } cases[] = {
      {"cbx_networkname", "btn_removenetwork12", "You must enter a broadcast network's name!",
       "SELECT NetworkName FROM Network ORDER BY NetworkName"},
      {"cbx_sponsorname", "btn_removenetwork11", "You must enter a sponsor's name!",
       "SELECT SponsorName FROM Sponsor ORDER BY SponsorName"},
  };
  for (const auto& c : cases) {
    auto& box = Box(c.box);
    dialogs.clear();
    Press(c.add);
    EXPECT_EQ(dialogs.messages(), QStringList({c.missing}));

    const QStringList before = folder.column(c.stored);
    ui::Type(box, "Apex");
    Press(c.add);
    ui::Type(box, "Apex");  // a name already stored is stored again
    Press(c.add);
    EXPECT_EQ(folder.column(c.stored).size(), before.size() + 2) << c.box;
    EXPECT_EQ(Rows(box).mid(0, 3), QStringList({"", "Apex", "Apex"})) << c.box;
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_EQ(box.Text(), "");
  }
}

// The three removals: each asks first, and only its own button goes on.
struct Removal {
  const char* box;
  const char* button;
  const char* name;
  const char* count;  // stored rows of the name
  const char* question;
  const char* caption;
};
const Removal kRemovals[] = {
    {"cbx_networkname", "btn_removenetwork", "Channel 14 Sports",
     "SELECT count(*) FROM Network WHERE NetworkName='Channel 14 Sports'",
     "Are you sure you want to remove this network from the database? ", "Remove Network"},
    {"cbx_sponsorname", "btn_removenetwork1", "Quillon's Pizza Barn",
     "SELECT count(*) FROM Sponsor WHERE SponsorName='Quillon^s Pizza Barn'",
     "Are you sure you want to remove this sponsor from the database? ", "Remove sponsor"},
    {"cbx_teamname", "btn_removenetwork2", "St. Orlan's Harriers",
     "SELECT count(*) FROM Teams WHERE TeamName='St. Orlan^s Harriers'",
     "Are you sure you want to remove this team and associated venues from the database? ", "Remove Team"},
};

TEST_F(Favorites, RemovingAsksAndGoesOnOnlyForTheRemoveButton) {
  folder.exec("INSERT INTO Teams (TeamName, ShortName) VALUES ('St. Orlan^s Harriers', 'DUP');");
  for (const Removal& r : kRemovals) {
    SCOPED_TRACE(r.box);
    auto& box = Box(r.box);
    const QStringList rows = Rows(box);
    Pick(box, r.name);

    dialogs.clear();
    dialogs.answerAlert(fw::AlertButton::Action);  // "Cancel"
    Press(r.button);
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::Alert), 1);
    const fw::AlertSpec& asked = dialogs.calls().back().alert;
    EXPECT_EQ(asked.message, r.question);
    EXPECT_EQ(asked.icon, 1);
    EXPECT_EQ(asked.actionCaption, "Cancel");
    EXPECT_TRUE(asked.alternateVisible);
    EXPECT_EQ(asked.alternateCaption, r.caption);
    EXPECT_NE(folder.value(r.count), "0");
    EXPECT_EQ(Rows(box), rows);
    EXPECT_EQ(box.Text(), r.name);

    dialogs.answerAlert(fw::AlertButton::Alternate);
    Press(r.button);
    EXPECT_EQ(folder.value(r.count), "0");  // every stored row of the name
    QStringList left = rows;
    left.removeAll(r.name);  // with the other row of the same name: the box lists what is stored
    EXPECT_EQ(Rows(box), left);
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_EQ(box.Text(), "");
    EXPECT_TRUE(dialogs.messages().isEmpty());

    dialogs.clear();
    Press(r.button);  // nothing chosen
    EXPECT_EQ(dialogs.messages(), QStringList({"You have not selected anything to delete!"}));
  }
  // The team's venues went with it; its players stay.
  EXPECT_EQ(folder.value("SELECT count(*) FROM Venues WHERE TeamName='St. Orlan^s Harriers'"), "0");
  EXPECT_NE(folder.value("SELECT count(*) FROM Basketball WHERE Team='St. Orlan^s Harriers'"), "0");
  EXPECT_EQ(folder.value("SELECT count(*) FROM Venues"), "6");
}

TEST_F(Favorites, ATypedNameIsDeletedWithItsRowsOfTheBox) {
  const struct {
    const char* pick;  // chosen before typing; nullptr: none
    const char* typed;
    const char* stored;  // rows of the typed name after the removal
  } cases[] = {
      {nullptr, "Kestwood Pines", "0"},
      {"Brenmoor Tide", " II", "0"},  // matches no stored team: nothing to delete, no message
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto& box = Box("cbx_teamname");
    if (c.pick) Pick(box, c.pick);
    ui::Type(box, c.typed);
    const QString name = box.Text();
    const QStringList rows = Rows(box);
    dialogs.clear();
    dialogs.answerAlert(fw::AlertButton::Alternate);
    Press("btn_removenetwork2");
    EXPECT_EQ(folder.value("SELECT count(*) FROM Teams WHERE TeamName='" + name + "'"), c.stored);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    QStringList left = rows;
    left.removeAll(name);
    EXPECT_EQ(Rows(box), left);
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_EQ(box.Text(), "");
  }
  EXPECT_EQ(folder.value("SELECT count(*) FROM Teams WHERE TeamName='Brenmoor Tide'"), "1");
}

TEST_F(Favorites, AFailedDeleteShowsTheMessageAndKeepsTheRow) {
  folder.exec(
      "CREATE TRIGGER keep_networks BEFORE DELETE ON Network BEGIN SELECT RAISE(ABORT, 'locked'); END;"
      "CREATE TRIGGER keep_sponsors BEFORE DELETE ON Sponsor BEGIN SELECT RAISE(ABORT, 'locked'); END;"
      "CREATE TRIGGER keep_teams BEFORE DELETE ON Teams BEGIN SELECT RAISE(ABORT, 'locked'); END;");
  for (const Removal& r : kRemovals) {
    SCOPED_TRACE(r.box);
    auto& box = Box(r.box);
    const QStringList rows = Rows(box);
    Pick(box, r.name);
    dialogs.clear();
    dialogs.answerAlert(fw::AlertButton::Alternate);
    Press(r.button);
    EXPECT_EQ(dialogs.messages(), QStringList({"locked"}));
    EXPECT_NE(folder.value(r.count), "0");
    EXPECT_EQ(Rows(box), rows);
    EXPECT_EQ(box.Text(), r.name);
  }
  // A refused team delete keeps its venues too.
  EXPECT_NE(folder.value("SELECT count(*) FROM Venues WHERE TeamName='St. Orlan^s Harriers'"), "0");
}

TEST_F(Favorites, WithoutTheDatabaseATeamDeleteReportsOnce) {
  Pick(Box("cbx_teamname"), "Kestwood Pines");
  folder.removeDatabase();
  dialogs.answerAlert(fw::AlertButton::Alternate);
  Press("btn_removenetwork2");
  const auto& calls = dialogs.calls();
  ASSERT_EQ(calls.size(), 3);
  EXPECT_EQ(calls[0].text, "The Database is Not Connected");  // before the question
  EXPECT_EQ(calls[1].kind, ScriptedDialogs::Kind::Alert);
  EXPECT_EQ(calls[2].kind, ScriptedDialogs::Kind::MessageBox);  // the database's reason, once
  EXPECT_TRUE(Rows(Box("cbx_teamname")).contains("Kestwood Pines"));
  EXPECT_EQ(Box("cbx_teamname").Text(), "Kestwood Pines");
}

TEST_F(Favorites, TabWalksDownThroughEmptyVenueCells) {
  OpenActive();
  auto& venues = Venues();
  venues.SetCell(3, 0, "Filled");
  ui::Type(ShortName(), "WALK");

  Tab();  // from the short name into the first venue cell
  EXPECT_EQ(EditedRow(), 0);
  EXPECT_EQ(ShortName().Text(), "WALK");
  TypeIntoFocus("North Gym");
  Tab();  // the next cell is empty: editing moves down
  EXPECT_EQ(EditedRow(), 1);
  EXPECT_EQ(venues.ListIndex(), 1);
  EXPECT_EQ(venues.Cell(0, 0), "North Gym");
  Tab();
  EXPECT_EQ(EditedRow(), 2);
  TypeIntoFocus("East Field");
  Tab();  // the cell below holds text: editing ends with the edited row chosen
  EXPECT_EQ(EditedRow(), -1);
  EXPECT_EQ(venues.ListIndex(), 2);
  EXPECT_EQ(venues.Cell(2, 0), "East Field");
  EXPECT_EQ(QApplication::focusWidget(), venues.widget());

  venues.EditCell(19, 0);
  TypeIntoFocus("Last");
  Tab();  // the last row: no row is added
  EXPECT_EQ(EditedRow(), -1);
  EXPECT_EQ(venues.ListIndex(), 19);
  EXPECT_EQ(venues.ListCount(), 20);
  EXPECT_EQ(venues.Cell(19, 0), "Last");

  // Choosing a row from code ends an edit too, keeping what was typed.
  venues.EditCell(7, 0);
  TypeIntoFocus("Annex");
  venues.SetListIndex(7);
  EXPECT_EQ(EditedRow(), -1);
  EXPECT_EQ(venues.Cell(7, 0), "Annex");

  // Other keys go into the cell; a click opens an editable cell.
  auto* table = static_cast<QTableView*>(venues.widget());
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(table->model()->index(5, 0))
                        .center());
  EXPECT_EQ(EditedRow(), 5);
  TypeIntoFocus("Dome");
  ui::Key(QApplication::focusWidget(), Qt::Key_Return);
  ui::Settle();
  EXPECT_EQ(venues.Cell(5, 0), "Dome");
  EXPECT_EQ(EditedRow(), -1);

  // A key typed while Tab is held down never reaches the short name.
  QWidget* field = ShortName().widget();
  QTest::keyPress(field, Qt::Key_Tab);
  QTest::keyClick(field, Qt::Key_Z);
  QTest::keyRelease(field, Qt::Key_Tab);
  EXPECT_EQ(ShortName().Text(), "WALK");
  EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(Favorites, TabInTheShortNameOnlyMovesTheFocusWhenThereAreNoVenueRows) {
  OpenActive();
  Venues().DeleteAllRows();
  ShortName().SetFocus();
  Tab();
  EXPECT_EQ(QApplication::focusWidget(), Venues().widget());
  EXPECT_EQ(EditedRow(), -1);
}

TEST_F(Favorites, MenuEnablingFollowsTheWindowInFront) {
  auto* app = fw::Application::Current();
  ASSERT_NE(app, nullptr);
  const struct {
    const char* front;
    bool changeSport, setFavorites;
  } cases[] = {{"setup", false, true}, {"editor", true, false}, {"about", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front);
    const QString front = c.front;
    if (front == "setup") fw::Single<wdw_SelectSport>();
    if (front == "editor") Open();
    if (front == "about") fw::Single<wdw_about>().Show();
    app->UpdateMenuEnabling();
    EXPECT_EQ(ChangeSport().Enabled, c.changeSport);
    EXPECT_EQ(Enabled("SetFavorites"), c.setFavorites);
    EXPECT_TRUE(Enabled("FileQuit"));
    EXPECT_TRUE(Enabled("AboutTallovar"));
  }
}

TEST_F(Favorites, CommandMinusOpensTheEditorFromTheSetUpWindow) {
  auto& setup = fw::Single<wdw_SelectSport>();
  const fw::WeakWindow setupRef(&setup);
  ui::Key(setup, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);  // Change Sport is off here
  ASSERT_TRUE(setupRef);
  EXPECT_EQ(fw::IfOpen<wdw_SetFavorites>(), nullptr);

  ui::Key(setup, Qt::Key_Minus, Qt::ControlModifier);
  ui::Settle();
  auto* editor = fw::IfOpen<wdw_SetFavorites>();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(setupRef);
  EXPECT_EQ(fw::FrontWindow(), editor);

  ui::Key(*editor, Qt::Key_Minus, Qt::ControlModifier);  // off while the editor is in front
  ui::Settle();
  EXPECT_EQ(fw::WindowCount(), 1);
  EXPECT_EQ(fw::IfOpen<wdw_SetFavorites>(), editor);
}

}  // namespace
