// The console's preview follows the stored figures through one explicit
// refresh per turn of the event loop: after every stored change, when the
// editor is shown, and when the editor's own read of its row again finds it
// changed by another program; never while it is hidden, never after a failed
// store, never after a read that finds the row as it was, and never from
// painting. The refresh runs the console's chosen option again.
#include <QWidget>

#include "common/Schema.h"
#include "framework/database/Database.h"
#include "tallovar/stats_editors/StoredCounts.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/QueueGate.h"

namespace {

using EditorRefresh = EditorTest;

// Counts the runs of each statistic option's handler on the console.
struct OptionRuns {
  explicit OptionRuns(fw::Window& console) {
    for (const char* option : {"rbtn_game", "rbtn_season", "rbtn_bio", "rbtn_manual", "rbtn_s1", "rbtn_s2", "rbtn_s3",
                               "rbtn_s4", "rbtn_s5", "rbtn_s6", "rbtn_custom"})
      console.Get<fw::RadioButton>(option).Action = [this, option] { runs << option; };
  }
  QStringList runs;
};

TEST_F(EditorRefresh, OnePerTurnAfterStoredChangesAndOnShowing) {
  auto& console = OpenBasketballConsole();
  OptionRuns options(console);
  auto& editor = ShowEditorFrom(console, "Basketball");
  EXPECT_EQ(options.runs, QStringList({"rbtn_game"}));  // shown and loaded, once

  options.runs.clear();
  // Three clicks before the event loop turns: one store, one refresh.
  for (int i = 0; i < 3; ++i) ui::ClickArrow(editor.Find("UpDownArrows5"), true);
  EXPECT_TRUE(options.runs.isEmpty());
  ui::AwaitDatabase();
  ui::AwaitDatabase();
  EXPECT_EQ(options.runs, QStringList({"rbtn_game"}));
  EXPECT_EQ(folder.value("SELECT s7 FROM Basketball WHERE LastName='Achterberg'"), "3");

  // A store answered while another is still out refreshes nothing: the preview
  // would not show every click; the last answer refreshes it.
  options.runs.clear();
  ui::ClickArrow(editor.Find("UpDownArrows5"), true);
  ui::Settle();
  {
    QueueGate gate;
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);
    ui::Settle();
    ASSERT_TRUE(gate.AwaitReached());
    ui::Settle(20);
    EXPECT_TRUE(options.runs.isEmpty());
  }
  ui::AwaitDatabase();
  EXPECT_EQ(options.runs, QStringList({"rbtn_game"}));
  EXPECT_EQ(folder.value("SELECT s7 FROM Basketball WHERE LastName='Achterberg'"), "5");

  // The statistics bar's chosen option is the one run again; a typed custom text never is.
  options.runs.clear();
  console.Get<fw::RadioButton>("rbtn_dropdown").SetValue(true);
  console.Get<fw::RadioButton>("rbtn_s4").SetValue(true);
  options.runs.clear();
  clickArrow(editor, "UpDownArrows5", true);
  ui::AwaitDatabase();
  EXPECT_EQ(options.runs, QStringList({"rbtn_s4"}));
  options.runs.clear();
  console.Get<fw::RadioButton>("rbtn_custom").SetValue(true);
  options.runs.clear();
  clickArrow(editor, "UpDownArrows5", true);
  ui::AwaitDatabase();
  EXPECT_TRUE(options.runs.isEmpty());

  // A new player is a stored change too; so is a reset.
  console.Get<fw::RadioButton>("rbtn_lowerthird").SetValue(true);
  choosePlayer(editor, "Tobin Markle");
  ui::AwaitDatabase();
  EXPECT_EQ(options.runs, QStringList({"rbtn_game"}));
  options.runs.clear();
  ui::Click(editor.Find("btn_reset"));
  ui::AwaitDatabase();
  ui::AwaitDatabase();
  EXPECT_EQ(options.runs, QStringList({"rbtn_game"}));
}

TEST_F(EditorRefresh, NoneWhileHiddenNoneAfterAFailedStoreNoneFromPainting) {
  auto& console = OpenFootballConsole();
  auto& editor = ShowEditorFrom(console, "Football");
  OptionRuns options(console);
  console.Get<fw::RadioButton>("rbtn_season").SetValue(true);
  options.runs.clear();

  ui::ClickArrow(editor.Find("arw_s6"), true);
  ui::Click(console.Find("btn_editstats"));  // hidden before the store's turn
  ui::AwaitDatabase();
  ui::AwaitDatabase();
  EXPECT_FALSE(editor.Visible());
  EXPECT_TRUE(options.runs.isEmpty());
  EXPECT_EQ(folder.value("SELECT s6 FROM Football WHERE LastName='Keswick'"), "1");
  ui::Click(console.Find("btn_editstats"));
  ui::AwaitDatabase();
  EXPECT_EQ(options.runs, QStringList({"rbtn_season"}));

  options.runs.clear();
  fw::testing::FailNthStatement(1, "disk I/O error");
  clickArrow(editor, "arw_s6", true);
  ui::AwaitDatabase();
  fw::testing::FailNthStatement(0);
  EXPECT_EQ(
      dialogs.messages(),
      QStringList({"The click was not counted: the database refused the change.\nThe database said: disk I/O error"}));
  EXPECT_TRUE(options.runs.isEmpty());
  dialogs.clear();

  for (int i = 0; i < 5; ++i) {
    ui::Grab(editor);
    editor.Handle()->repaint();
  }
  ui::AwaitDatabase();
  EXPECT_TRUE(options.runs.isEmpty());
  EXPECT_EQ(fw::testing::StatementsSince(), 0);
}

// The editor reads its row again every so often while it is shown; the preview is
// rebuilt only when a read finds what another program changed.
TEST_F(EditorRefresh, OnceARowReadAgainFindsAnotherProgramsChange) {
  stats_editors::testing::SetLookAgainEvery(10);
  auto& console = OpenBasketballConsole();
  OptionRuns options(console);
  auto& editor = ShowEditorFrom(console, "Basketball");
  const auto readsAgain = [] {  // a few reads of the row, each a statement or more
    fw::testing::FailNthStatement(0);
    return ui::Await([] { return fw::testing::StatementsSince() > 10; });
  };
  options.runs.clear();
  ASSERT_TRUE(readsAgain());
  EXPECT_TRUE(options.runs.isEmpty());

  // The other program's click, as its editor stores it.
  const qint64 rowid = folder.value("SELECT rowid FROM Basketball WHERE LastName='Achterberg'").toLongLong();
  const stats_editors::Counter assists{"txt_assists", "s7"};
  const stats_editors::Change click = &wdw_Stats_Basketball::Arrows()[8];
  ASSERT_EQ(stats_editors::HandlerName(*click), "UpDownArrows5_Up");
  stats_editors::StoreChanges(common::table::Basketball, {&assists, 1},
                              {rowid, {"Desmond", "Achterberg"}, "Marrowfield Comets"}, {&click, 1});
  EXPECT_TRUE(ui::Await([&] { return text(editor, "txt_assists") == "1"; }));
  ASSERT_TRUE(readsAgain());
  EXPECT_EQ(options.runs, QStringList({"rbtn_game"}));
}

}  // namespace
