// The basketball statistics editor beside the basketball console, driven by
// real clicks on the demo database: its design, its opening, a game counted
// into exactly the loaded row, the fouls' ceiling, reset, the away side and
// names with apostrophes or blanks.
#include "framework/base/Text.h"
#include "tests/stats_editors/EditorFixture.h"

namespace {

using BasketballEditor = EditorTest;

const QString kComets = "Marrowfield Comets";
const QString kHarriers = "St. Orlan^s Harriers";  // as stored

// Every value text, in the order of the window's rows.
QStringList Figures(const fw::Window& editor) {
  QStringList shown;
  for (const char* text : {"txt_FGM", "txt_FGA", "txt_3PTM", "txt_3PTA", "txt_points", "txt_assists", "txt_reb",
                           "txt_FTM", "txt_FTA", "txt_foul"})
    shown << editor.Get<fw::Label>(text).Text();
  return shown;
}

TEST_F(BasketballEditor, IsBuiltFromItsTable) {
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  EXPECT_EQ(editor.Title(), "Basketball Stats Editor");
  EXPECT_EQ(editor.Width(), 313);
  EXPECT_EQ(editor.Height(), 300);
  EXPECT_EQ(editor.Frame(), 3);
  EXPECT_EQ(editor.Controls().size(), 34u);
  EXPECT_EQ(editor.menuBar(), &MainMenu::Instance());
  EXPECT_EQ(editor.Find("txt_points").Width(), 51);
  EXPECT_EQ(editor.Find("rbtn_editstatsaway").Left(), 9);
  EXPECT_EQ(editor.Find("rbtn_editstatshome").Left(), 98);
  EXPECT_EQ(editor.Find("UpDownArrows9").Parent(), &editor.Find("group_s411"));
  EXPECT_EQ(caption(editor, "group_s11"), "Assists");
  EXPECT_EQ(caption(editor, "group_s21"), "Reb.");
  const QStringList bound = editor.BoundHandlers();
  EXPECT_EQ(bound.size(), 5 + 18);
  EXPECT_EQ(bound.mid(5, 3), QStringList({"UpDownArrows1_Up", "UpDownArrows1_Down", "UpDownArrows2_Up"}));
  EXPECT_EQ(bound.last(), "UpDownArrows9_Down");
}

TEST_F(BasketballEditor, CountsAGameIntoTheLoadedRowAlone) {
  const QString before = folder.dump();
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  EXPECT_EQ(editor.Get<fw::RadioButton>("rbtn_editstatshome").Caption(), "MARR");
  EXPECT_EQ(editor.Get<fw::RadioButton>("rbtn_editstatsaway").Caption(), "STO");
  EXPECT_EQ(playerBox(editor).Text(), "Desmond Achterberg");
  EXPECT_EQ(rows(playerBox(editor)).mid(0, 5), QStringList({"Desmond Achterberg", "Tobin Markle", "Jarrett Okonvale",
                                                            "Caleb Rosswell", "Emeric Stahlgren"}));
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_statsplayer").Text(), "Desmond Achterberg");

  clickArrow(editor, "UpDownArrows1", true, 3);  // 2PTM
  clickArrow(editor, "UpDownArrows3", true, 1);  // 3PTM
  clickArrow(editor, "UpDownArrows7", true, 2);  // FTM
  clickArrow(editor, "UpDownArrows2", true, 2);  // 2PTA
  clickArrow(editor, "UpDownArrows4", true, 3);  // 3PTA
  clickArrow(editor, "UpDownArrows5", true, 4);  // Assists
  clickArrow(editor, "UpDownArrows6", true, 7);  // Reb.
  EXPECT_EQ(Figures(editor), QStringList({"3", "5", "1", "4", "11", "4", "7", "2", "2", "0"}));
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", kComets), "3|5|1|4|2|2|4|7|0");
  // The console's game line follows the stored figures; nothing was repainted to make it.
  EXPECT_EQ(fw::Shown(console.Get<fw::Label>("txt_stats").Text()), "FG: 4-9; PTS: 11; Assists: 4; REB: 7");

  ui::ScreenshotBeside({&console, &editor}, "stats_editor_basketball");

  // Fouls stop at five, and the five is stored.
  clickArrow(editor, "UpDownArrows9", true, 6);
  EXPECT_EQ(text(editor, "txt_foul"), "5");
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", kComets), "3|5|1|4|2|2|4|7|5");

  // His season figures and every other row are as they were.
  folder.exec("UPDATE Basketball SET s1=0, s2=0, s3=0, s4=0, s5=0, s6=0, s7=0, s8=0, s9=0");
  EXPECT_EQ(folder.dump(), before);
}

TEST_F(BasketballEditor, TheLoadShowsTheStoredFiguresAndTheirPoints) {
  folder.exec("UPDATE Basketball SET s1=3, s2=7, s3=2, s5=4, s9=7 WHERE LastName='Markle'");
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  choosePlayer(editor, "Tobin Markle");
  EXPECT_EQ(Figures(editor), QStringList({"3", "7", "2", "0", "16", "0", "0", "4", "0", "7"}));
  // A count above the ceiling stays; it only comes down.
  clickArrow(editor, "UpDownArrows9", true);
  EXPECT_EQ(text(editor, "txt_foul"), "7");
  clickArrow(editor, "UpDownArrows9", false);
  EXPECT_EQ(text(editor, "txt_foul"), "6");
  // Down on a made shot takes its points with it.
  clickArrow(editor, "UpDownArrows3", false);
  EXPECT_EQ(Figures(editor), QStringList({"3", "7", "1", "0", "13", "0", "0", "4", "0", "6"}));
  EXPECT_EQ(figures("Basketball", "Tobin", "Markle", kComets), "3|7|1|0|4|0|0|0|6");
}

TEST_F(BasketballEditor, ResetZeroesTheLoadedRowOnly) {
  folder.exec("UPDATE Basketball SET s1=3, s2=5, s3=1, s4=4, s5=2, s6=2, s7=4, s8=7, s9=3");
  const QString season = folder.value("SELECT sn2 FROM Basketball WHERE LastName='Achterberg'");
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  EXPECT_EQ(text(editor, "txt_points"), "11");
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  EXPECT_EQ(Figures(editor), QStringList(10, "0"));
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", kComets), "0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(folder.value("SELECT sn2 FROM Basketball WHERE LastName='Achterberg'"), season);
  EXPECT_EQ(figures("Basketball", "Tobin", "Markle", kComets), "3|5|1|4|2|2|4|7|3");
}

TEST_F(BasketballEditor, TheAwayPlayerStoredWithCaretsGetsTheClick) {
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  ui::Click(editor.Find("rbtn_editstatsaway"));
  ui::AwaitDatabase();
  EXPECT_TRUE(console.Get<fw::RadioButton>("rbtn_statsaway").Value());
  EXPECT_EQ(playerBox(editor).Text(), "Quentin Aldcroft");
  choosePlayer(editor, "D'Arcy Fennimore");
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_statsplayer").Text(), "D'Arcy Fennimore");
  clickArrow(editor, "UpDownArrows5", true, 2);
  EXPECT_EQ(figures("Basketball", "D^Arcy", "Fennimore", kHarriers), "0|0|0|0|0|0|2|0|0");
}

TEST_F(BasketballEditor, OpensOnTheSideAndPlayerTheConsoleShows) {
  auto& console = OpenBasketballConsole();
  console.Get<fw::RadioButton>("rbtn_statsaway").SetValue(true);
  console.Get<fw::ComboBox>("cbx_statsplayer").SetText("Niall O'Dowell");
  auto& editor = ShowEditorFrom(console, "Basketball");
  EXPECT_TRUE(editor.Get<fw::RadioButton>("rbtn_editstatsaway").Value());
  EXPECT_EQ(playerBox(editor).Text(), "Niall O'Dowell");
  clickArrow(editor, "UpDownArrows6", true);
  EXPECT_EQ(figures("Basketball", "Niall", "O^Dowell", kHarriers), "0|0|0|0|0|0|0|1|0");
}

TEST_F(BasketballEditor, AListedNameWithABlankIsFoundTypedNamesAreSplit) {
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Team, Starter, s7) "
      "VALUES ('Mary Ann', 'Smith', 'Marrowfield Comets', 'False', 2)");
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  choosePlayer(editor, "Mary Ann Smith");
  EXPECT_EQ(text(editor, "txt_assists"), "2");
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(folder.value("SELECT s7 FROM Basketball WHERE FirstName='Mary Ann'"), "3");

  // Typed text is split at its blanks: the first two words are the names.
  playerBox(editor).SetText("");
  ui::Type(playerBox(editor), "Tobin Markle Jr");
  ui::AwaitDatabase();
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(figures("Basketball", "Tobin", "Markle", kComets), "0|0|0|0|0|0|1|0|0");

  // A name that is no row: no figures show, and arrows and reset change nothing;
  // each says why.
  const QString before = folder.dump();
  playerBox(editor).SetText("Nobody Here");
  ui::AwaitDatabase();
  clickArrow(editor, "UpDownArrows5", true);
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  EXPECT_EQ(dialogs.messages(), QStringList({"Nothing was counted: this player is not in the database.",
                                             "Nothing was reset: this player is not in the database."}));
  dialogs.clear();
  EXPECT_EQ(text(editor, "txt_assists"), "");
  EXPECT_EQ(folder.dump(), before);
}

TEST_F(BasketballEditor, ClosingTheConsoleClosesTheEditorAndStoresWhatWasCounted) {
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  ui::ClickArrow(editor.Find("UpDownArrows8"), true);  // not yet stored when the console closes
  console.Close();
  ui::AwaitDatabase();
  EXPECT_EQ(fw::IfOpen<wdw_Stats_Basketball>(), nullptr);
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", kComets), "0|0|0|0|0|1|0|0|0");
}

}  // namespace
