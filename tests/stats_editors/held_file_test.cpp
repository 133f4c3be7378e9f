// Another program holds the database file while a game is on air. The air
// never waits: the clock counts on, clicks show at once and are stored in the
// order made once the file is free, or taken back with one notice when the
// file stays held past their wait; a player chosen meanwhile shows nothing
// rather than another player's figures, and is told once.
#include <QTest>
#include <QTimer>

#include "common/DbAction.h"
#include "framework/database/WorkQueue.h"
#include "tests/stats_editors/HeldFileFixture.h"
#include "tests/support/FileHolder.h"
#include "tests/support/QueueGate.h"

namespace {

TEST_F(HeldFile, TheClockCountsOnAirWhileClicksWaitAndTheyAreStoredInOrderOnceTheFileIsFree) {
  // The stores wait as long as it takes here: what is watched cannot end on its own.
  fw::testing::SetBusyTimeout(600'000);
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  ASSERT_EQ(playerBox(editor).Text(), "Desmond Achterberg");
  ui::Click(console.Find("btn_RunClock"));
  {
    FileHolder holder(file());
    click(editor, "UpDownArrows5");
    click(editor, "UpDownArrows5");
    click(editor, "UpDownArrows6");
    EXPECT_EQ(text(editor, "txt_assists"), "2");  // shown at once
    EXPECT_EQ(text(editor, "txt_reb"), "1");
    // The clock's tenths go on while the stores wait; the console shows stored figures only.
    QString shown = airClock();
    for (int tenth = 0; tenth < 5; ++tenth) {
      const QDeadlineTimer deadline(60'000);
      while (airClock() == shown && !deadline.hasExpired()) QTest::qWait(5);
      ASSERT_NE(airClock(), shown) << "the clock stood still on air";
      shown = airClock();
      EXPECT_FALSE(fw::WorkQueue::Database().Drained());
    }
    EXPECT_FALSE(preview(console).contains("Assists: 2")) << preview(console).toStdString();
  }
  ui::AwaitDatabase();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", "Marrowfield Comets"), "0|0|0|0|0|0|2|1|0");
  EXPECT_EQ(preview(console), "FG: 0-0; PTS: 0; Assists: 2; REB: 1");
}

TEST_F(HeldFile, ClicksPastTheirWaitAreTakenBackWithOneNoticeAndStoreAgainOnceFree) {
  // The stores, and the row read again after them, wait the busy timeout only.
  stats_editors::testing::SetPatience(0);
  const QString notCounted =
      "Not counted for Desmond Achterberg: 2 clicks of Assists up.\n"
      "Another program held the database file and holds it still: the figures shown are those last read from it.";
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  clickArrow(editor, "UpDownArrows5", true);
  ui::Click(console.Find("btn_RunClock"));
  const QString clockBefore = airClock();
  {
    FileHolder holder(file());
    // The figure goes back to what is stored before the operator is told.
    dialogs.whileShown = [&](const QString&) { EXPECT_EQ(text(editor, "txt_assists"), "1"); };
    click(editor, "UpDownArrows5");
    click(editor, "UpDownArrows5");
    EXPECT_EQ(text(editor, "txt_assists"), "3");
    // The store waits the whole busy timeout for the file; the clock counts
    // tenths on air all the while, not one jump once the wait is over.
    int tenthsWhileWaiting = 0;
    for (double shown = gameTime(); !fw::WorkQueue::Database().Drained(); shown = gameTime()) {
      ASSERT_TRUE(ui::Await([&] { return gameTime() != shown || fw::WorkQueue::Database().Drained(); }));
      if (!fw::WorkQueue::Database().Drained()) ++tenthsWhileWaiting;
    }
    EXPECT_GE(tenthsWhileWaiting, 2) << "the clock stood still on air while the store waited";
    ui::AwaitDatabase();
    EXPECT_EQ(dialogs.messages(), QStringList({notCounted}));
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Notice), 1) << "a box would stop the counting";
    EXPECT_EQ(text(editor, "txt_assists"), "1");
    // Still held: a click after the notice is taken back again, and told again:
    // the operator learns which clicks did not count.
    clickArrow(editor, "UpDownArrows5", true);
    EXPECT_EQ(text(editor, "txt_assists"), "1");
    EXPECT_EQ(dialogs.messages().value(1), QString(notCounted).replace("2 clicks", "1 click"));
    dialogs.whileShown = nullptr;
  }
  EXPECT_NE(airClock(), clockBefore);
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(text(editor, "txt_assists"), "2");
  EXPECT_EQ(assists("Achterberg"), "2");
  EXPECT_EQ(preview(console), "FG: 0-0; PTS: 0; Assists: 2; REB: 0");
  EXPECT_EQ(dialogs.messages().size(), 2);
  dialogs.clear();
}

// The console's preview is read again from what was stored, and meets a file
// another program holds just then (its operator counting too): nothing was lost,
// so nobody is told to try again, and the preview is read once the file is free.
TEST_F(HeldFile, APreviewReadThatMeetsAHeldFileTellsNothingAndReadsOnceItIsFree) {
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  clickArrow(editor, "UpDownArrows5", true);
  ASSERT_EQ(preview(console), "FG: 0-0; PTS: 0; Assists: 1; REB: 0");
  editor.Hide();
  {
    FileHolder holder(file());
    editor.Show();  // the preview is read again as the editor shows
    ui::Settle();
    ui::Settle(20);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  }
  EXPECT_TRUE(ui::Await([&] { return preview(console) == "FG: 0-0; PTS: 0; Assists: 1; REB: 0"; }))
      << preview(console).toStdString();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
}

// One pick while the file is held: one message, and while it shows no name
// stands beside another player's figures, in the console or the editor: nor
// when a click on the player before is refused once the pick has been made.
TEST_F(HeldFile, APickWhileTheFileIsHeldIsToldOnceAndShowsNothingStale) {
  stats_editors::testing::SetPatience(0);  // the click waits the busy timeout only
  folder.exec("UPDATE Basketball SET s1=4, s2=9, s7=7 WHERE LastName='Achterberg'");
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  ASSERT_EQ(text(editor, "txt_assists"), "7");
  {
    FileHolder holder(file());
    dialogs.whileShown = [&](const QString&) {
      EXPECT_EQ(preview(console), "");
      EXPECT_EQ(text(editor, "txt_assists"), "");
    };
    ui::ClickArrow(editor.Find("UpDownArrows5"), true);
    ui::Pick(playerBox(editor), "Tobin Markle");
    ui::Settle();
    ui::AwaitDatabase();
    dialogs.whileShown = nullptr;
    // The pick and the click, each told: the pick at once, the click once its wait is
    // over, and with no word of figures that are another player's.
    EXPECT_EQ(dialogs.messages(), QStringList({common::DatabaseBusyMessage,
                                               "Not counted for Desmond Achterberg: 1 click of Assists up.\n"
                                               "Another program held the database file."}));
    EXPECT_EQ(text(editor, "txt_assists"), "");
  }
  EXPECT_EQ(assists("Achterberg"), "7");
  // An arrow on the unloaded editor says why nothing was counted, as it happened:
  // the file may be free by now.
  const QString notRead =
      "Nothing was counted: this player's figures could not be read while another program held the file.\n"
      "Choose the player again to read them.";
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(dialogs.messages().mid(2), QStringList({notRead}));
  EXPECT_EQ(text(editor, "txt_assists"), "");
  // Picking the same player again reads him.
  ui::Pick(playerBox(editor), "Tobin Markle");
  ui::Settle();
  ui::AwaitDatabase();
  EXPECT_EQ(text(editor, "txt_assists"), "0");
  EXPECT_EQ(preview(console), "FG: 0-0; PTS: 0; Assists: 0; REB: 0");
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(assists("Markle"), "1");
  EXPECT_EQ(dialogs.messages().size(), 3);
  dialogs.clear();
}

// Each pick is an action of its own: the same player picked again while the file
// is still held is told again, once, though the outage has been told already and
// the console, its player unchanged, reads nothing.
TEST_F(HeldFile, EachPickWhileTheFileIsHeldIsToldOnce) {
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  fw::testing::SetBusyTimeout(0);  // the look-ups fail at once
  FileHolder holder(file());
  for (const char* pick : {"first", "again"}) {
    SCOPED_TRACE(pick);
    ui::Pick(playerBox(editor), "Tobin Markle");
    ui::Settle();
    ui::AwaitDatabase();
    EXPECT_EQ(dialogs.messages(), QStringList({common::DatabaseBusyMessage}));
    EXPECT_EQ(text(editor, "txt_assists"), "");
    dialogs.clear();
  }
}

// A pick on a console that failed while the file was held reads the player when
// he is picked again: his number and position, and his line in the preview.
TEST_F(HeldFile, APlayerPickedAgainOnTheConsoleOnceTheFileIsFreeIsRead) {
  struct Case {
    const char* sport;
    const char* player;
    const char* number;
    const char* position;
    const char* line;  // the start of the preview
  };
  const Case cases[] = {{"Basketball", "Jarrett Okonvale", "34", "PF", "FG: 0-0;"},
                        {"Football", "Pierce Maddigan", "12", "QB", "COMP-ATT: 0-0;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sport);
    fw::Window& console = c.sport == QStringLiteral("Football") ? static_cast<fw::Window&>(OpenFootballConsole())
                                                                : OpenBasketballConsole();
    auto& box = console.Get<fw::ComboBox>("cbx_statsplayer");
    {
      FileHolder holder(file());
      ui::Pick(box, c.player);
      EXPECT_EQ(dialogs.messages(), QStringList({common::DatabaseBusyMessage}));
      EXPECT_EQ(Scripts::Number, "");
      EXPECT_EQ(preview(console), "");
    }
    dialogs.clear();
    ui::Pick(box, c.player);
    EXPECT_EQ(Scripts::Number, c.number);
    EXPECT_EQ(Scripts::Position, c.position);
    EXPECT_TRUE(preview(console).startsWith(c.line)) << preview(console).toStdString();
    ui::CloseAllWindows();
  }
}

// The operator quits while clicks wait behind another program's hold on the file:
// the program ends only once they are stored, when the file is free again.
TEST_F(HeldFile, ClicksWaitingAtQuitAreStoredOnceTheFileIsFreeBeforeTheProgramEnds) {
  fw::testing::SetBusyTimeout(600'000);
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  FileHolder holder(file());
  click(editor, "UpDownArrows5");
  click(editor, "UpDownArrows5");
  ui::ClickArrow(editor.Find("UpDownArrows6"), true);  // not sent yet: the quit sends it
  EXPECT_EQ(runThenQuit(editor, [&holder] { holder.Release(); }), 0);
  EXPECT_EQ(fw::WindowCount(), 0);
  EXPECT_TRUE(fw::WorkQueue::Database().Drained());
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", "Marrowfield Comets"), "0|0|0|0|0|0|2|1|0");
}

// Clicks that cannot be stored by the time the program ends (the file still held
// once their wait is over) are told before it ends, in one message with the player
// they were for and what they counted.
TEST_F(HeldFile, ClicksThatCannotBeStoredAtQuitAreToldBeforeTheProgramEnds) {
  stats_editors::testing::SetPatience(0);
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  FileHolder holder(file());
  QueueGate gate;  // the stores wait behind it until the quit
  click(editor, "UpDownArrows5");
  click(editor, "UpDownArrows6");
  EXPECT_EQ(runThenQuit(editor,
                        [&gate] {
                          fw::testing::SetBusyTimeout(0);  // their wait is over at once
                          gate.Open();
                        }),
            0);
  EXPECT_EQ(dialogs.messages(),
            QStringList({"The figures last counted for Desmond Achterberg were not stored: 1 click of Assists up, "
                         "1 click of Reb. up.\nAnother program held the database file."}));
  dialogs.clear();
  holder.Release();
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", "Marrowfield Comets"), "0|0|0|0|0|0|0|0|0");
}

// Clicks made while the chosen player's figures are still loading (behind stores
// that wait for the file, say) count once the figures are read; when they cannot
// count, the operator is told why, once.
TEST_F(HeldFile, ClicksWhileThePlayersFiguresLoadCountOnceReadOrAreToldWhyNot) {
  std::optional<FileHolder> holder;
  using Step = std::function<void(fw::Window& editor)>;
  struct Case {
    const char* what;
    Step beforeClicks;  // the load of the player picked is still waiting
    Step afterClicks;
    QString told;                // the one message; none: nothing is told
    QString markle;              // his stored assists afterwards
    std::optional<QString> shown;  // the assists the editor shows afterwards
  };
  const Case cases[] = {
      {"nothing else", {}, {}, "", "6", "6"},
      {"the player deleted meanwhile",
       {},
       [&](fw::Window&) { folder.exec("DELETE FROM Basketball WHERE LastName='Markle'"); },
       "Nothing was counted: this player is not in the database.",
       "",
       ""},
      {"the file held when the figures are read",
       {},
       [&](fw::Window&) {
         holder.emplace(file());
         fw::testing::SetBusyTimeout(0);
       },
       "Nothing was counted: this player's figures could not be read while another program held the file.\n"
       "Choose the player again to read them.",
       "4",
       ""},
      {"another player chosen before they were read",
       {},
       [](fw::Window& editor) { ui::Pick(playerBox(editor), "Ansel D'Arcy"); },
       "Nothing was counted for Tobin Markle: another player was chosen before his figures were read.",
       "4",
       "0"},
      {"the editor closed before they were read",
       {},
       [](fw::Window& editor) { editor.Close(); },
       "Nothing was counted for Tobin Markle: the editor closed before his figures were read.",
       "4",
       std::nullopt},
      // Two loads in flight: the first answer, of a player no longer shown, is
      // not taken for the second's.
      {"a name without a row typed over him first",
       [](fw::Window& editor) { playerBox(editor).SetText("Nobody Here"); },
       {},
       "Nothing was counted: this player is not in the database.",
       "4",
       ""},
  };
  folder.exec("UPDATE Basketball SET s7=4 WHERE LastName='Markle'");
  const QByteArray stored = folder.snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.restore(stored);
    auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
    {
      QueueGate gate;
      ui::Pick(playerBox(editor), "Tobin Markle");
      ui::Settle();  // the console's preview follows him
      if (c.beforeClicks) c.beforeClicks(editor);
      ui::ClickArrow(editor.Find("UpDownArrows5"), true);
      ui::ClickArrow(editor.Find("UpDownArrows5"), true);
      EXPECT_EQ(text(editor, "txt_assists"), "");  // nothing to count into yet
      if (c.afterClicks) c.afterClicks(editor);
      gate.Open();
      ui::AwaitDatabase();
    }
    holder.reset();
    fw::testing::SetBusyTimeout(-1);
    EXPECT_EQ(dialogs.messages(), c.told.isEmpty() ? QStringList() : QStringList({c.told}));
    EXPECT_EQ(assists("Markle"), c.markle);
    if (c.shown) {
      EXPECT_EQ(text(editor, "txt_assists"), *c.shown);
    }
    dialogs.clear();
    ui::CloseAllWindows();
  }
}

}  // namespace
