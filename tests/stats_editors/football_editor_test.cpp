// The football statistics editor beside the football console, driven by real
// clicks on the demo database: its design, its opening on the console's
// side, position and player, counting into exactly the loaded row, the
// positions' layouts, the keyboard, and its life with the console.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "framework/base/Text.h"
#include "tests/stats_editors/EditorFixture.h"

namespace {

using FootballEditor = EditorTest;

const QString kComets = "Marrowfield Comets";

// Looks the football editor up in the registry by role and sport and dereferences the result, so
// it is called only after ShowEditorFrom has opened that editor.
wdw_Stats_Football& Editor() {
  return *registry::IfOpenAs<wdw_Stats_Football>(registry::Role::StatsEditor, "Football");
}

// Gathers the seven shown figures, txt_s1 to txt_s7, in order, so a whole editor compares as one
// list. s8 and s9 have no label here, which is why the reset test checks them through figures()
// instead.
QStringList Figures(const fw::Window& editor) {
  QStringList shown;
  for (const char* text : {"txt_s1", "txt_s2", "txt_s3", "txt_s4", "txt_s5", "txt_s6", "txt_s7"})
    shown << editor.Get<fw::Label>(text).Text();
  return shown;
}

TEST_F(FootballEditor, IsBuiltFromItsTable) {
  auto& console = OpenFootballConsole();
  auto& editor = ShowEditorFrom(console, "Football");
  EXPECT_EQ(editor.Title(), "Football Stats Editor");
  EXPECT_EQ(editor.Width(), 263);
  EXPECT_EQ(editor.Height(), 309);
  EXPECT_EQ(editor.Frame(), 3);
  // The count is of every control on the window, nested ones included, so adding or removing any
  // control changes it.
  EXPECT_EQ(editor.Controls().size(), 33u);
  EXPECT_EQ(editor.menuBar(), &MainMenu::Instance());
  // The editor's Change Sport item is the shared main menu's own item, not a copy of it.
  EXPECT_EQ(&Editor().ChangeSport(), MainMenu::Instance().Find("ChangeSport"));
  EXPECT_EQ(editor.Get<fw::PushButton>("btn_reset").Caption(), "Reset Player's Stats");
  EXPECT_EQ(editor.Find("btn_reset").Left(), 133);
  EXPECT_EQ(editor.Find("btn_reset").Top(), 273);
  // Inside its group, in window coordinates.
  EXPECT_EQ(editor.Find("arw_s3_3").Left(), 92);
  EXPECT_EQ(editor.Find("arw_s3_3").Top(), 166);
  EXPECT_EQ(editor.Find("arw_s3_3").Parent(), &editor.Find("group_s3"));
  EXPECT_EQ(text(editor, "txt_y12"), "10");
  const QStringList bound = editor.BoundHandlers();
  // The five handlers for side, player and reset come first, and the first arrow's Up follows
  // them.
  EXPECT_EQ(bound.mid(0, 6),
            QStringList({"rbtn_editstatshome_Action", "rbtn_editstatsaway_Action", "cbx_editstatsplayer_Change",
                         "cbx_editstatsplayer_ChosenAgain", "btn_reset_Action", "arw_s1_Up"}));
  EXPECT_TRUE(bound.contains("arw_s3_3_Down"));
  EXPECT_EQ(bound.last(), "popm_position_Change");
  // The five handlers ahead of the arrows, eighteen arrow handlers, and the position menu's
  // handler last.
  EXPECT_EQ(bound.size(), 5 + 18 + 1);
}

TEST_F(FootballEditor, OpensOnTheConsolesPositionSideAndPlayer) {
  auto& console = OpenFootballConsole();
  EXPECT_EQ(console.Get<fw::PushButton>("btn_editstats").Caption(), "Show Stats Editor");
  auto& editor = ShowEditorFrom(console, "Football");
  EXPECT_EQ(console.Get<fw::PushButton>("btn_editstats").Caption(), "Hide Stats Editor");
  EXPECT_TRUE(editor.Visible());
  // Once the editor is shown, prohibitAction is down.
  EXPECT_FALSE(Editor().prohibitAction);

  EXPECT_EQ(editor.Get<fw::RadioButton>("rbtn_editstatshome").Caption(), "MARR");
  EXPECT_EQ(editor.Get<fw::RadioButton>("rbtn_editstatsaway").Caption(), "STO");
  EXPECT_TRUE(editor.Get<fw::RadioButton>("rbtn_editstatshome").Value());
  const auto& positions = editor.Get<fw::PopupMenu>("popm_position");
  EXPECT_EQ(rows(positions), QStringList({"All Def.", "QB", "RB", "WR", "TE", "K"}));
  // The editor opens on the console's position, QB, and the captions below are QB's.
  EXPECT_EQ(positions.Text(), "QB");
  // Until the operator changes the position, every counter stands at its design place.
  const char* captions[] = {"COMP", "ATT", "YDS", "TD", "FUMB", "INT", "SACKS"};
  for (int i = 0; i < 7; ++i) {
    const QString group = QString("group_s%1").arg(i + 1);
    EXPECT_EQ(editor.Get<fw::GroupBox>(group).Caption(), captions[i]);
    EXPECT_TRUE(editor.Find(group).Visible()) << group.toStdString();
  }
  // SACKS keeps its design place of 124,201 here; the "All Def." layout later moves it to 124,81.
  EXPECT_EQ(editor.Find("group_s7").Left(), 124);
  EXPECT_EQ(editor.Find("group_s7").Top(), 201);

  EXPECT_EQ(rows(playerBox(editor)), QStringList({"Brody Keswick", "Pierce Maddigan"}));
  EXPECT_EQ(playerBox(editor).Text(), "Brody Keswick");
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_statsplayer").Text(), "Brody Keswick");
  // On the demo database each of the seven shown figures of the first QB starts at zero.
  EXPECT_EQ(Figures(editor), QStringList(7, "0"));
}

TEST_F(FootballEditor, LoadsThePlayersStoredFiguresAndCountsIntoHisRow) {
  // The row is set before the console opens, so the editor's first read has non-zero figures to
  // show.
  folder.exec("UPDATE Football SET s1=12, s2=20, s3=140, s7=4 WHERE LastName='Keswick'");
  // This snapshot is taken before any click and is compared with the database once the clicks are
  // undone.
  const QString before = folder.dump();
  auto& console = OpenFootballConsole();
  auto& editor = ShowEditorFrom(console, "Football");
  EXPECT_EQ(Figures(editor), QStringList({"12", "20", "140", "0", "0", "0", "4"}));

  // Raising COMP also raises ATT: 12 and 20 become 13 and 21, while YDS stays at 140.
  clickArrow(editor, "arw_s1", true);  // a completion is an attempt too
  EXPECT_EQ(text(editor, "txt_s1"), "13");
  EXPECT_EQ(text(editor, "txt_s2"), "21");
  // figures() joins s1 to s9 of the row picked by first name, last name and team with '|', so all
  // nine columns are checked.
  EXPECT_EQ(figures("Football", "Brody", "Keswick", kComets), "13|21|140|0|0|0|4|0|0");
  clickArrow(editor, "arw_s7", true);
  EXPECT_EQ(figures("Football", "Brody", "Keswick", kComets), "13|21|140|0|0|0|5|0|0");

  ui::ScreenshotBeside({&console, &editor}, "stats_editor_football");

  // Nothing but his game figures changed.
  folder.exec("UPDATE Football SET s1=12, s2=20, s7=4 WHERE LastName='Keswick'");
  // With the three touched columns put back, the whole dump matches again, which proves that no
  // other row or column changed.
  EXPECT_EQ(folder.dump(), before);
}

TEST_F(FootballEditor, TheConsolesPreviewAndTheBarOnAirFollowTheStoredCounts) {
  auto& console = OpenFootballConsole();
  const auto preview = [&console] { return fw::Shown(console.Get<fw::Label>("txt_stats").Text()); };
  EXPECT_EQ(preview(), "COMP-ATT: 0-0; Yards: 0; TD: 0; INT: 0");
  auto& editor = ShowEditorFrom(console, "Football");
  clickArrow(editor, "arw_s1", true);
  // Two clicks on the ten-yard arrow add 20 yards, as the preview then shows.
  clickArrow(editor, "arw_s3_3", true, 2);
  ui::Settle();  // the refresh's turn; nothing is repainted to make it happen
  EXPECT_EQ(preview(), "COMP-ATT: 1-1; Yards: 20; TD: 0; INT: 0");

  ui::Click(console.Find("rbtn_dropdown"));
  // With the dropdown option chosen, the same stored counts are written as one line led by the
  // player's name.
  EXPECT_EQ(preview(), "Brody Keswick: 1-1, 20 Yards");
  // The five-yard arrow counts down, so 20 yards becomes 15.
  clickArrow(editor, "arw_s3_2", false);
  ui::AwaitDatabase();
  EXPECT_EQ(preview(), "Brody Keswick: 1-1, 15 Yards");
  ui::Click(console.Find("btn_stats"));
  finishSlides();
  // The bar on air adds the position and the home side's short name to the dropdown line.
  EXPECT_EQ(onAirText("txt_bar"), "QB Brody Keswick (MARR): 1-1, 15 Yards");
  ui::ScreenshotBeside({&console, &editor, &onAir()}, "stats_editor_football_bar");
}

TEST_F(FootballEditor, CountsYardsInStepsOfOneFiveAndTen) {
  auto& editor = ShowEditorFrom(OpenFootballConsole(), "Football");
  QStringList shown;
  // The steps go +10, +10, -5, -10 and -10, giving 10, 20, 15, 5 and 0, as checked below.
  for (const auto& [arrows, up] : {std::pair{"arw_s3_3", true},
                                   {"arw_s3_3", true},
                                   {"arw_s3_2", false},
                                   {"arw_s3_3", false},
                                   {"arw_s3_3", false}}) {
    clickArrow(editor, arrows, up);
    shown << text(editor, "txt_s3");
  }
  EXPECT_EQ(shown, QStringList({"10", "20", "15", "5", "0"}));
  // The stored yards follow what is shown, down to zero.
  EXPECT_EQ(folder.value("SELECT s3 FROM Football WHERE LastName='Keswick'"), "0");
  // Three one-yard clicks and one five-yard click make 3 + 5 = 8.
  clickArrow(editor, "arw_s3_1", true, 3);
  clickArrow(editor, "arw_s3_2", true);
  EXPECT_EQ(text(editor, "txt_s3"), "8");
  EXPECT_EQ(folder.value("SELECT s3 FROM Football WHERE LastName='Keswick'"), "8");
}

TEST_F(FootballEditor, EachPositionLaysTheCountersOut) {
  auto& console = OpenFootballConsole();
  auto& editor = ShowEditorFrom(console, "Football");
  auto& positions = editor.Get<fw::PopupMenu>("popm_position");
  // Shown groups by caption at left, top; "-" where hidden.
  const auto layout = [&editor] {
    QStringList seen;
    for (int i = 1; i <= 7; ++i) {
      const auto& group = editor.Get<fw::GroupBox>(QString("group_s%1").arg(i));
      seen << (group.Visible() ? QString("%1 %2,%3").arg(group.Caption()).arg(group.Left()).arg(group.Top()) : "-");
    }
    return seen;
  };
  // Each case gives a position, the layout expected once it is chosen, and the players listed for
  // it on the home side.
  struct Case {
    const char* position;
    QStringList groups;
    QStringList players;
  } cases[] = {
      {"K", {"FGM 10,81", "FGA 67,81", "Long FG 10,139", "-", "-", "-", "-"}, {"Leif Sandoval"}},
      {"All Def.",
       {"-", "-", "-", "TD 181,81", "FUMB 10,81", "INT 67,81", "SACKS 124,81"},
       {"Emory Blaylock", "Reid Castellan", "Wade Hartigan", "Barrett Kolbeck", "Amari Lockridge", "Cyrus Mayhew",
        "Samson O'Malley", "Ogden Pruett", "Darnell Quaid", "Tavian Rook", "Tucker Vandermeer", "Wyatt D'Angelo",
        "Keon Marsh", "Jonah Steadman"}},
      {"QB",
       {"COMP 10,81", "ATT 67,81", "YDS 10,139", "TD 124,81", "FUMB 10,201", "INT 67,201", "-"},
       {"Brody Keswick", "Pierce Maddigan"}},
      {"WR",
       {"-", "REC 10,81", "YDS 10,139", "TD 67,81", "FUMB 10,201", "INT 67,201", "-"},
       {"Sully Amberton", "Jory Farrow", "Micah Trevane", "Kade Hollister"}},
      {"RB",
       {"-", "RUSH 10,81", "YDS 10,139", "TD 67,81", "FUMB 10,201", "INT 67,201", "-"},
       {"Dante Whitacre", "Tyrell Banning"}},
      {"TE",
       {"-", "REC 10,81", "YDS 10,139", "TD 67,81", "FUMB 10,201", "INT 67,201", "-"},
       {"Garrett Holmquist", "Rowan Pitt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ui::Click(positions);  // the operator's choice: the list opens, then a row is chosen
    // Each row is found by its name, so the order of the menu's rows does not matter to the cases.
    positions.SetListIndex(rows(positions).indexOf(c.position));
    // A change of position reads a new player list, so the test waits for the database before
    // checking it.
    ui::AwaitDatabase();
    EXPECT_EQ(layout(), c.groups);
    EXPECT_EQ(rows(playerBox(editor)), c.players);
    // A new position always chooses its first player, and the console shows that player too.
    EXPECT_EQ(playerBox(editor).Text(), c.players.first());
    // The console follows: its position, and the editor's player in its box.
    EXPECT_EQ(console.Get<fw::PopupMenu>("popm_position").Text(), c.position);
    EXPECT_EQ(console.Get<fw::ComboBox>("cbx_statsplayer").Text(), c.players.first());
  }
  // Hidden, the kicker's touchdown group still stands where "K" puts it.
  positions.SetListIndex(rows(positions).indexOf("K"));
  // The TE case just before put group_s4 at 67; choosing K moves it to 124 even though K keeps it
  // hidden.
  EXPECT_EQ(editor.Find("group_s4").Left(), 124);
  EXPECT_FALSE(editor.Find("group_s4").Visible());
}

TEST_F(FootballEditor, OpensOnTheAwaySideWhenTheConsoleShowsIt) {
  auto& console = OpenFootballConsole();
  // The console is turned to the away side before the editor opens, so the editor has to take its
  // side from the console.
  console.Get<fw::RadioButton>("rbtn_statsaway").SetValue(true);
  console.Get<fw::PopupMenu>("popm_position").SetListIndex(4);  // "K"
  auto& editor = ShowEditorFrom(console, "Football");
  EXPECT_TRUE(editor.Get<fw::RadioButton>("rbtn_editstatsaway").Value());
  EXPECT_EQ(editor.Get<fw::PopupMenu>("popm_position").Text(), "K");
  EXPECT_EQ(rows(playerBox(editor)), QStringList({"Rasmus Ellery"}));
  clickArrow(editor, "arw_s3_3", true, 4);  // a 40-yard field goal, in the kicker's "Long FG"
  // Only the away team's kicker row takes the 40 yards; the query names that team as the database
  // stores it.
  EXPECT_EQ(folder.value("SELECT s3 FROM Football WHERE LastName='Ellery' AND Team='St. Orlan^s Harriers'"), "40");

  // Home lists the home team at the editor's position and turns the console's side.
  ui::Click(editor.Find("rbtn_editstatshome"));
  ui::AwaitDatabase();
  EXPECT_TRUE(console.Get<fw::RadioButton>("rbtn_statshome").Value());
  // The position stays K, so the home list holds only the home kicker.
  EXPECT_EQ(rows(playerBox(editor)), QStringList({"Leif Sandoval"}));
  // The home kicker's own row is read, and it has none of the away kicker's 40 yards.
  EXPECT_EQ(text(editor, "txt_s3"), "0");
}

TEST_F(FootballEditor, OpensOnThePlayerTheConsoleShows) {
  auto& console = OpenFootballConsole();
  // The console's player is set before the editor exists, so the editor has to take its player
  // from the console.
  console.Get<fw::ComboBox>("cbx_statsplayer").SetText("Pierce Maddigan");
  auto& editor = ShowEditorFrom(console, "Football");
  EXPECT_EQ(playerBox(editor).Text(), "Pierce Maddigan");
  // Opening on the second player still lists every QB.
  EXPECT_EQ(rows(playerBox(editor)), QStringList({"Brody Keswick", "Pierce Maddigan"}));
}

TEST_F(FootballEditor, ResetClearsAllNineFiguresOfThePlayer) {
  // No WHERE clause, so every Football row is set; this lets the test show that reset touches only
  // the loaded player.
  folder.exec("UPDATE Football SET s1=3, s2=4, s3=5, s4=6, s5=7, s6=8, s7=9, s8=10, s9=11");
  auto& editor = ShowEditorFrom(OpenFootballConsole(), "Football");
  EXPECT_EQ(Figures(editor), QStringList({"3", "4", "5", "6", "7", "8", "9"}));
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  EXPECT_EQ(Figures(editor), QStringList(7, "0"));
  // s8 and s9 are cleared as well, though Figures does not show them.
  EXPECT_EQ(figures("Football", "Brody", "Keswick", kComets), "0|0|0|0|0|0|0|0|0");
  // The other QB's row keeps all nine figures.
  EXPECT_EQ(figures("Football", "Pierce", "Maddigan", kComets), "3|4|5|6|7|8|9|10|11");
}

TEST_F(FootballEditor, TheSpaceBarRunsTheClockWhileCounting) {
  auto& console = OpenFootballConsole();
  auto& editor = ShowEditorFrom(console, "Football");
  editor.SetFocus();
  // The space bar in the editor starts the console's clock.
  ui::Key(editor, Qt::Key_Space);
  EXPECT_EQ(console.Get<fw::PushButton>("btn_RunClock").Caption(), "Stop Clock");

  // A blank typed into the player box stays there...
  playerBox(editor).SetText("");
  // A space typed into the player box goes into its text and does not reach the clock.
  ui::Type(playerBox(editor), "Brody ");
  EXPECT_EQ(playerBox(editor).Text(), "Brody ");
  EXPECT_EQ(console.Get<fw::PushButton>("btn_RunClock").Caption(), "Stop Clock");
  // ... and a click on an arrow gives the keyboard back to the window.
  choosePlayer(editor, "Brody Keswick");
  clickArrow(editor, "arw_s4", true);
  // After the arrow click the keyboard is back on the window's content, so the next space reaches
  // the clock.
  EXPECT_EQ(QApplication::focusWidget(), editor.Content());
  ui::Key(editor, Qt::Key_Space);
  // The second space stops the clock.
  EXPECT_EQ(console.Get<fw::PushButton>("btn_RunClock").Caption(), "Run Clock");
  EXPECT_EQ(folder.value("SELECT s4 FROM Football WHERE LastName='Keswick'"), "1");

  // A held space bar's repeats leave the clock as its press set it.
  QWidget* window = editor.Content();
  // The first press starts the clock again, so the caption reads "Stop Clock".
  QTest::sendKeyEvent(QTest::Press, window, Qt::Key_Space, QString(" "), Qt::NoModifier);
  for (const bool marked : {false, true}) {  // a press of a key that is down repeats, marked or not
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", marked);
    QApplication::sendEvent(window, &repeat);
  }
  QTest::sendKeyEvent(QTest::Release, window, Qt::Key_Space, QString(" "), Qt::NoModifier);
  EXPECT_EQ(console.Get<fw::PushButton>("btn_RunClock").Caption(), "Stop Clock");
}

TEST_F(FootballEditor, HidesShowsAndClosesWithTheConsole) {
  auto& console = OpenFootballConsole();
  auto& editor = ShowEditorFrom(console, "Football");
  // One FUMB is counted before hiding, and it has to survive both the hide and the close.
  clickArrow(editor, "arw_s5", true);
  ui::Click(console.Find("btn_editstats"));
  ui::AwaitDatabase();
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(console.Get<fw::PushButton>("btn_editstats").Caption(), "Show Stats Editor");
  // Shown again, it is the same window with its player and figures.
  EXPECT_EQ(&ShowEditorFrom(console, "Football"), &editor);
  EXPECT_EQ(text(editor, "txt_s5"), "1");

  // Its close box: the console's button says so, and the next show builds a new one.
  editor.Handle()->close();
  ui::AwaitDatabase();
  EXPECT_EQ(registry::IfOpen(registry::Role::StatsEditor, "Football"), nullptr);
  EXPECT_EQ(console.Get<fw::PushButton>("btn_editstats").Caption(), "Show Stats Editor");
  auto& again = ShowEditorFrom(console, "Football");
  // The new editor is built from scratch: its position menu again has its six rows.
  EXPECT_EQ(again.Get<fw::PopupMenu>("popm_position").ListCount(), 6);
  // The FUMB count of 1 is read back from the database by the new window.
  EXPECT_EQ(text(again, "txt_s5"), "1");

  // Closing the console closes its editor, and nothing comes back.
  console.Close();
  ui::AwaitDatabase();
  EXPECT_EQ(registry::IfOpen(registry::Role::StatsEditor, "Football"), nullptr);
  // The console and its editor are both gone after the console closes.
  EXPECT_EQ(fw::IfOpen<wdw_ScoreControl_Football>(), nullptr);
  EXPECT_EQ(fw::IfOpen<wdw_Stats_Football>(), nullptr);
}

}  // namespace
