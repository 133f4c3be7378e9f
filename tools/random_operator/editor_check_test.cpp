// What the random operator checks and reports at the end of a run: that each open
// editor of Tallovar shows what is stored, and how the run changed the database.
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/TallovarApp.h"
#include "tools/random_operator/EditorCheck.h"
#include "tools/random_operator/StoredChanges.h"

namespace {

using EditorCheck = EditorTest;

std::string Lines(const QStringList& lines) { return lines.join("\n").toStdString(); }

const QString kAchterberg = "Basketball Stats Editor (Desmond Achterberg, home)";

// Clicks not yet stored are stored before the comparison; a figure changed behind the
// editor's back is what it then fails on. A player changed or removed by the other
// program cannot hold the editor to his row, and is only noted.
TEST_F(EditorCheck, AStatisticsEditorShowsItsPlayersStoredFigures) {
  struct Case {
    const char* outside;  // what the other program stores meanwhile
    QStringList notes, failures;
  };
  const Case cases[] = {
      {"", {kAchterberg + ": shows what is stored (0 0 0 0 0 0 2 0 0)"}, {}},
      {"UPDATE Basketball SET s7=5 WHERE LastName='Achterberg'",
       {},
       {kAchterberg + ": shows figures 0 0 0 0 0 0 2 0 0, stored 0 0 0 0 0 0 5 0 0"}},
      {"UPDATE Basketball SET s2=1 WHERE LastName='Achterberg'",
       {},
       {kAchterberg + ": shows figures 0 0 0 0 0 0 2 0 0, stored 0 1 0 0 0 0 2 0 0"}},
      {"DELETE FROM Basketball WHERE LastName='Achterberg'",
       {kAchterberg + ": not checked, the side's players were changed from outside since they were listed"},
       {}},
      {"UPDATE Basketball SET FirstName='Des' WHERE LastName='Achterberg'",
       {kAchterberg + ": not checked, the side's players were changed from outside since they were listed"},
       {}},
  };
  const QByteArray demo = folder.snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outside);
    folder.restore(demo);
    auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
    ASSERT_EQ(playerBox(editor).Text(), "Desmond Achterberg");
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);  // assists, s7
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);
    if (*c.outside) {
      ui::AwaitDatabase();
      folder.exec(c.outside);
    }
    const randomop::EditorsChecked checked = randomop::CheckTallovarEditors();
    EXPECT_EQ(Lines(checked.notes), Lines(c.notes));
    EXPECT_EQ(Lines(checked.failures), Lines(c.failures));
    ui::CloseAllWindows();
  }
}

// A run that leaves no editor open is checked all the same: a statistics editor is
// opened as the operator opens one, from the console of the game on air, or from a
// game of basketball started for the check between the two teams with most players;
// on a side that has players.
TEST_F(EditorCheck, WithNoEditorOpenOneIsOpenedToCheck) {
  const QByteArray demo = folder.snapshot();
  OpenBasketballConsole();  // its editor never shown
  folder.exec("UPDATE Basketball SET s7=3 WHERE LastName='Achterberg'");
  randomop::EditorsChecked checked = randomop::CheckTallovarEditors();
  EXPECT_EQ(Lines(checked.notes),
            Lines({"no editor was open: Basketball Stats Editor opened from the console of the game on air",
                   kAchterberg + ": shows what is stored (0 0 0 0 0 0 3 0 0)"}));
  EXPECT_EQ(Lines(checked.failures), "");
  ui::CloseAllWindows();

  // The side it opens on has no players: the other side is checked.
  folder.restore(demo);
  Scripts::Home = "Fenmoor Lanterns";
  OpenBasketballConsole();
  checked = randomop::CheckTallovarEditors();
  EXPECT_EQ(Lines(checked.notes),
            Lines({"no editor was open: Basketball Stats Editor opened from the console of the game on air",
                   "Basketball Stats Editor (Quentin Aldcroft, away): shows what is stored (0 0 0 0 0 0 0 0 0)"}));
  EXPECT_EQ(Lines(checked.failures), "");
  ui::CloseAllWindows();

  folder.restore(demo);
  folder.exec("UPDATE Basketball SET s1=4 WHERE LastName='Achterberg'");
  TallovarApp();  // its menu bar
  fw::Single<wdw_SelectSport>();
  ui::Settle();
  checked = randomop::CheckTallovarEditors();
  EXPECT_EQ(Lines(checked.notes),
            Lines({"no editor was open: Basketball Stats Editor opened from a game started for the check, "
                   "Marrowfield Comets against St. Orlan's Harriers",
                   kAchterberg + ": shows what is stored (4 0 0 0 0 0 0 0 0)"}));
  EXPECT_EQ(Lines(checked.failures), "");
}

TEST_F(EditorCheck, SetFavoritesListsTheStoredNames) {
  TallovarApp();  // its menu bar
  fw::Single<wdw_SetFavorites>();
  ui::Settle();
  randomop::EditorsChecked checked = randomop::CheckTallovarEditors();
  EXPECT_EQ(Lines(checked.notes),
            "Set Favorites' cbx_teamname: lists what is stored (4 names)\n"
            "Set Favorites' cbx_networkname: lists what is stored (2 names)\n"
            "Set Favorites' cbx_sponsorname: lists what is stored (3 names)");
  EXPECT_EQ(Lines(checked.failures), "");

  folder.exec("INSERT INTO Network (NetworkName) VALUES ('Late ^ Network')");
  folder.exec("UPDATE Sponsor SET SponsorName='Halvard ^ Sons' WHERE SponsorName='Halvard Motors'");
  checked = randomop::CheckTallovarEditors();
  EXPECT_EQ(Lines(checked.failures),
            "Set Favorites' cbx_networkname: lists \"Channel 14 Sports\", \"Ridgeline Sports Network\"; "
            "stored \"Channel 14 Sports\", \"Late ' Network\", \"Ridgeline Sports Network\"\n"
            "Set Favorites' cbx_sponsorname: lists \"Fenmoor Savings Bank\", \"Halvard Motors\", \"Quillon's Pizza "
            "Barn\"; stored \"Fenmoor Savings Bank\", \"Halvard ' Sons\", \"Quillon's Pizza Barn\"");
}

// Each statement is a transaction of its own, unless it is in one; a row changed and
// changed back is no change, and one removed or added is one.
TEST(StoredChanges, CountsTheTransactionsAndTheRowsOfEachTableThatChanged) {
  const ProgramFolder folder;
  const randomop::StoredChanges changes(folder.databasePath());
  EXPECT_EQ(changes.Since(), "stored changes: 0 transactions changed the file; 0 rows added, changed or removed");
  folder.exec("UPDATE Basketball SET s1=7 WHERE rowid=1");
  folder.exec("UPDATE Football SET s1=7 WHERE rowid=2");
  folder.exec(
      "BEGIN; INSERT INTO Network (NetworkName) VALUES ('Late Network');"
      "DELETE FROM Sponsor WHERE rowid=2; UPDATE Basketball SET s1=0 WHERE rowid=1; COMMIT;");
  folder.exec("SELECT * FROM Teams");
  EXPECT_EQ(changes.Since(),
            "stored changes: 3 transactions changed the file; 3 rows added, changed or removed: "
            "Network 1, Sponsor 1, Football 1");
}

}  // namespace
