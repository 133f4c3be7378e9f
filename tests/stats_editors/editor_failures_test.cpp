// What the editors tell and keep when a store cannot happen: the database
// file gone, the loaded player deleted meanwhile, a write the database
// refuses, a duplicate name on the team. Nothing shows as stored that was not,
// and no row but the loaded one is ever touched.
#include <sqlite3.h>

#include <optional>

#include "framework/database/Database.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/FileFaults.h"

namespace {

class EditorFailures : public EditorTest {
 protected:
  // One message, with the database's reason.
  const QString kNotConnected = "The Database is Not Connected: " + folder.databaseMissing();
  const QString kClickNotCounted = kNotConnected + "\nThe click was not counted.";
};

const QString kComets = "Marrowfield Comets";

TEST_F(EditorFailures, TheFileGoneAClickIsToldOnceAndTakenBack) {
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  clickArrow(editor, "UpDownArrows1", true);
  EXPECT_EQ(text(editor, "txt_points"), "2");
  folder.removeDatabase();

  clickArrow(editor, "UpDownArrows1", true);
  EXPECT_EQ(dialogs.messages(), QStringList({kClickNotCounted}));
  EXPECT_EQ(text(editor, "txt_FGM"), "1");
  EXPECT_EQ(text(editor, "txt_FGA"), "1");
  EXPECT_EQ(text(editor, "txt_points"), "2");
  // Drawing the editor again tells nothing and reads nothing.
  fw::testing::FailNthStatement(0);
  ui::Grab(editor);
  ui::AwaitDatabase();
  EXPECT_EQ(fw::testing::StatementsSince(), 0);
  EXPECT_EQ(dialogs.messages(), QStringList({kClickNotCounted}));
  // Each click is told once.
  clickArrow(editor, "UpDownArrows6", true);
  EXPECT_EQ(dialogs.messages(), QStringList(2, kClickNotCounted));
  EXPECT_EQ(text(editor, "txt_reb"), "0");
  dialogs.clear();
}

TEST_F(EditorFailures, APlayerThatCannotBeReadShowsNoFigures) {
  folder.exec("UPDATE Basketball SET s7=5 WHERE LastName IN ('Achterberg', 'Markle')");
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  EXPECT_EQ(text(editor, "txt_assists"), "5");
  folder.removeDatabase();
  // Typing a name looks it up at every key, in the editor and on the console:
  // one failure, told once at the first key only.
  playerBox(editor).SetText("");
  ui::Type(playerBox(editor), "T");
  ui::AwaitDatabase();
  EXPECT_EQ(dialogs.messages(), QStringList({kNotConnected}));
  ui::Type(playerBox(editor), "obin");
  ui::AwaitDatabase();
  EXPECT_EQ(dialogs.messages(), QStringList({kNotConnected}));
  EXPECT_EQ(text(editor, "txt_assists"), "");
  // An arrow counts nothing, and says why.
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(text(editor, "txt_assists"), "");
  ASSERT_EQ(dialogs.messages().size(), 2);
  EXPECT_EQ(dialogs.messages()[1], "Nothing was counted: this player's figures could not be read.\n" + kNotConnected +
                                       "\nChoose the player again to read them.");
  dialogs.clear();
}

TEST_F(EditorFailures, TheFootballEditorOpenedWithoutItsFileTellsOnceAndItsPositionListWorks) {
  auto& console = OpenFootballConsole();
  const QByteArray file = folder.snapshot();
  folder.removeDatabase();
  auto& editor = ShowEditorFrom(console, "Football");
  // The editor's list tells it once, with the database's reason; the console's
  // preview, refreshed as the editor shows, meets the same failure and is quiet.
  EXPECT_EQ(dialogs.messages(), QStringList({kNotConnected}));
  dialogs.clear();
  EXPECT_FALSE(registry::IfOpenAs<wdw_Stats_Football>(registry::Role::StatsEditor, "Football")->prohibitAction);
  EXPECT_EQ(playerBox(editor).ListCount(), 0);

  folder.restore(file);
  auto& positions = editor.Get<fw::PopupMenu>("popm_position");
  positions.SetListIndex(rows(positions).indexOf("K"));
  ui::AwaitDatabase();
  EXPECT_EQ(rows(playerBox(editor)), QStringList({"Leif Sandoval"}));
  EXPECT_EQ(caption(editor, "group_s3"), "Long FG");
  dialogs.clear();  // the console tells when its look-ups work again, or not
}

TEST_F(EditorFailures, TheFileGoneResetChangesNothing) {
  folder.exec("UPDATE Football SET s4=2 WHERE LastName='Keswick'");
  auto& editor = ShowEditorFrom(OpenFootballConsole(), "Football");
  folder.removeDatabase();
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  EXPECT_EQ(dialogs.messages(), QStringList({kNotConnected + "\nThe reset was not made."}));
  EXPECT_EQ(text(editor, "txt_s4"), "2");
  dialogs.clear();
}

TEST_F(EditorFailures, ThePlayerDeletedMeanwhileIsToldAndNoOtherRowIsTouched) {
  folder.exec("UPDATE Football SET s4=3 WHERE LastName='Keswick'");
  auto& editor = ShowEditorFrom(OpenFootballConsole(), "Football");
  EXPECT_EQ(text(editor, "txt_s4"), "3");
  folder.exec("DELETE FROM Football WHERE LastName='Keswick'");
  const QString before = folder.dump();

  clickArrow(editor, "arw_s4", true);
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages().first().contains("no longer in the database"))
      << dialogs.messages().first().toStdString();
  // Reloaded: he is shown gone, with no figures, and no longer listed.
  EXPECT_EQ(text(editor, "txt_s4"), "");
  EXPECT_EQ(playerBox(editor).Text(), "Brody Keswick");
  EXPECT_FALSE(rows(playerBox(editor)).contains("Brody Keswick"));
  EXPECT_EQ(folder.dump(), before);
  // With no row loaded the arrows and reset change nothing, and say why.
  clickArrow(editor, "arw_s4", true);
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  EXPECT_EQ(text(editor, "txt_s4"), "");
  EXPECT_EQ(dialogs.messages().mid(1), QStringList({"Nothing was counted: this player is not in the database.",
                                                    "Nothing was reset: this player is not in the database."}));
  EXPECT_EQ(folder.dump(), before);
  dialogs.clear();
}

// Rostavel moved the loaded player to another team: his row is no longer the
// one loaded, and the click is neither stored there nor anywhere else.
TEST_F(EditorFailures, APlayerMovedToAnotherTeamMeanwhileIsToldAndNotWritten) {
  folder.exec("UPDATE Football SET s4=3 WHERE LastName='Keswick'");
  auto& editor = ShowEditorFrom(OpenFootballConsole(), "Football");
  ASSERT_EQ(playerBox(editor).Text(), "Brody Keswick");
  folder.exec("UPDATE Football SET Team='Kestwood Pines' WHERE LastName='Keswick'");
  const QString before = folder.dump();

  clickArrow(editor, "arw_s4", true);
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages().first().contains("no longer in the database"))
      << dialogs.messages().first().toStdString();
  EXPECT_EQ(folder.dump(), before);
  dialogs.clear();
}

TEST_F(EditorFailures, AReplacedRowOfTheSameNameIsNotWrittenByMistake) {
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  // Another program deletes the row and adds the player again: a new rowid.
  folder.exec("DELETE FROM Basketball WHERE LastName='Achterberg'");
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Team, Starter, s7) "
      "VALUES ('Desmond', 'Achterberg', 'Marrowfield Comets', 'True', 6)");
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(dialogs.messages().size(), 1);
  // The texts now show the row that is stored, and so does the console's
  // preview; the next click counts into it.
  EXPECT_EQ(text(editor, "txt_assists"), "6");
  EXPECT_EQ(console.Get<fw::Label>("txt_stats").Text(), "FG: 0-0; PTS: 0; Assists: 6; REB: 0");
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", kComets), "0|0|0|0|0|0|7|0|0");
  dialogs.clear();
}

TEST_F(EditorFailures, ARefusedWriteShowsTheDatabasesMessageAndTheStoredFigures) {
  folder.exec("UPDATE Football SET s1=4, s2=7 WHERE LastName='Keswick'");
  auto& editor = ShowEditorFrom(OpenFootballConsole(), "Football");
  fw::testing::FailNthStatement(1, "disk I/O error");
  clickArrow(editor, "arw_s1", true);
  fw::testing::FailNthStatement(0);
  const QString clickRefused =
      "The click was not counted: the database refused the change.\nThe database said: disk I/O error";
  EXPECT_EQ(dialogs.messages(), QStringList({clickRefused}));
  EXPECT_EQ(text(editor, "txt_s1"), "4");
  EXPECT_EQ(text(editor, "txt_s2"), "7");
  EXPECT_EQ(figures("Football", "Brody", "Keswick", kComets), "4|7|0|0|0|0|0|0|0");

  // A refused reset leaves the figures as stored, and the operator is told.
  fw::testing::FailNthStatement(1, "database is locked");
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  fw::testing::FailNthStatement(0);
  EXPECT_EQ(dialogs.messages(), QStringList({clickRefused,
                                             "The reset was not made: the database refused the change.\n"
                                             "The database said: database is locked"}));
  EXPECT_EQ(text(editor, "txt_s1"), "4");
  EXPECT_EQ(figures("Football", "Brody", "Keswick", kComets), "4|7|0|0|0|0|0|0|0");
  dialogs.clear();
}

// A file or folder the program may not write to, and a full disk: the click is
// taken back, and the operator reads that it was not counted, why in his own
// words, and the database's reason.
TEST_F(EditorFailures, AWriteTheFileOrDiskRefusesSaysTheClickWasNotCountedAndWhy) {
  using filefault::Fault;
  const QString readOnly = "\nThe database said: attempt to write a readonly database";
  const struct {
    const char* what;
    std::optional<Fault> fault;  // none: a full disk
    QString told;
  } cases[] = {
      {"a read-only file", Fault::ReadOnly, "The click was not counted: the database file is read-only." + readOnly},
      {"a read-only folder", Fault::ReadOnlyFolder,
       "The click was not counted: the database file's folder is read-only, and a change is first written beside "
       "the file." +
           readOnly},
      {"a full disk", std::nullopt,
       "The click was not counted: the disk is full.\nThe database said: database or disk is full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.exec("UPDATE Basketball SET s7=4 WHERE LastName='Achterberg'");
    auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
    const QString before = folder.dump();
    {
      std::optional<filefault::InForce> fault;
      if (c.fault)
        fault.emplace(folder, *c.fault, "Basketball");
      else  // the row's update is the third statement of the store, after the lock and the read
        fw::testing::FailNthStatementAs(3, "database or disk is full", SQLITE_FULL);
      ui::ClickArrow(editor.Find("UpDownArrows5"), true);
      EXPECT_EQ(text(editor, "txt_assists"), "5");  // shown at once
      ui::Settle();
      ui::AwaitDatabase();
      fw::testing::FailNthStatement(0);
      if (fault) {
        EXPECT_TRUE(fault->Untouched());
      }
    }
    EXPECT_EQ(dialogs.messages(), QStringList({c.told}));
    EXPECT_EQ(text(editor, "txt_assists"), "4");
    EXPECT_EQ(folder.dump(), before);
    dialogs.clear();
    ui::CloseAllWindows();
  }
}

TEST_F(EditorFailures, ADuplicateNameOnTheTeamChangesOnlyTheLoadedRow) {
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Team, Starter, s7, s8) "
      "VALUES ('Desmond', 'Achterberg', 'Marrowfield Comets', 'False', 9, 9)");
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  EXPECT_EQ(text(editor, "txt_assists"), "0");  // the first row of the name
  clickArrow(editor, "UpDownArrows5", true);
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  clickArrow(editor, "UpDownArrows6", true);
  EXPECT_EQ(folder.column("SELECT s7||'/'||s8 FROM Basketball WHERE LastName='Achterberg' ORDER BY rowid"),
            QStringList({"0/1", "9/9"}));
}

}  // namespace
