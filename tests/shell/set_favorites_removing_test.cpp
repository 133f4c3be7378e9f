// Set Favorites removing a network, a sponsor or a team (with its venues): each asks
// first, a refused delete keeps the row, and a missing database is told once.
#include "tests/shell/FavoritesFixture.h"

namespace {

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
  ASSERT_EQ(calls.size(), 2);
  // Before the question, with the reason; the statements that then fail add nothing.
  EXPECT_EQ(calls[0].text, "The Database is Not Connected: " + folder.databaseMissing());
  EXPECT_EQ(calls[1].kind, ScriptedDialogs::Kind::Alert);
  EXPECT_TRUE(Rows(Box("cbx_teamname")).contains("Kestwood Pines"));
  EXPECT_EQ(Box("cbx_teamname").Text(), "Kestwood Pines");
}

}  // namespace
