// Clicks that meet a file another program holds wait their turn on the database's
// work thread, far past the busy timeout, while the editor counts on: they are
// stored once the file is free, and nobody is told anything. Only clicks finally
// not stored are told, in one notice, by figure and count, beside the figures as
// they are stored.
#include <signal.h>

#include <QTest>
#include <optional>

#include "common/DbAction.h"
#include "framework/app/SessionEnd.h"
#include "framework/database/BusyWait.h"
#include "framework/database/WorkQueue.h"
#include "tests/stats_editors/HeldFileFixture.h"
#include "tests/support/FileHolder.h"
#include "tests/support/StandardError.h"

namespace {

using namespace std::chrono_literals;

// A store's patience is spent by the waits' clock alone, which the tests here move
// by hand: while it stands, real time far past the patience ends no wait, and moving
// it by the patience does. Without that, each bound these tests hold by moving the
// clock (29 s, 30 s, 5 s) would be held by the machine's clock, only slower.
TEST_F(HeldFile, AStoresPatienceIsSpentOnlyAsTheWaitsClockMoves) {
  constexpr auto kPatience = 100ms;
  fw::testing::SetBusyTimeout(0);
  fw::testing::DriveWaitClock(true);
  stats_editors::testing::SetPatience(int(kPatience.count()));
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  FileHolder holder(file());
  click(editor, "UpDownArrows5");
  ASSERT_TRUE(awaitWaiting()) << "the store did not wait";
  QTest::qWait(int(5 * kPatience.count()));  // the clock stands
  EXPECT_TRUE(awaitWaiting()) << "the store's wait ended while the waits' clock stood";
  EXPECT_EQ(text(editor, "txt_assists"), "1");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  fw::testing::MoveWaitClock(kPatience);
  ASSERT_TRUE(ui::Await([&] { return text(editor, "txt_assists") == "0"; })) << "the click was not taken back";
  ASSERT_TRUE(awaitWaiting()) << "the row was not read again";
  fw::testing::MoveWaitClock(kPatience);
  ui::AwaitDatabase();
  EXPECT_EQ(dialogs.messages(),
            QStringList({"Not counted for Desmond Achterberg: 1 click of Assists up.\nAnother program held the "
                         "database file and holds it still: the figures shown are those last read from it."}));
  dialogs.clear();
}

// A click that meets a held file waits its turn far past the busy timeout, for as
// long as the programs wait (30 s, the waits' clock moved by hand), while the editor
// counts on; once the other program lets go, every click is stored and nobody is
// told anything: no message ever stands for a click that was stored.
TEST_F(HeldFile, ClicksWaitTheirTurnPastTheBusyTimeoutAndAreStoredOnceTheFileIsFree) {
  fw::testing::SetBusyTimeout(0);  // without their own wait they would fail at once
  fw::testing::DriveWaitClock(true);
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  {
    FileHolder holder(file());
    click(editor, "UpDownArrows5");
    ASSERT_TRUE(awaitWaiting()) << "the store did not wait";
    fw::testing::MoveWaitClock(29s);  // held just inside the programs' patience
    ASSERT_TRUE(awaitWaiting()) << "the store gave up";
    click(editor, "UpDownArrows5");
    click(editor, "UpDownArrows6");
    EXPECT_EQ(text(editor, "txt_assists"), "2");
    EXPECT_EQ(text(editor, "txt_reb"), "1");
    EXPECT_FALSE(fw::WorkQueue::Database().Drained());
  }
  ui::AwaitDatabase();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  EXPECT_EQ(figures("Basketball", "Desmond", "Achterberg", "Marrowfield Comets"), "0|0|0|0|0|0|2|1|0");
  EXPECT_EQ(text(editor, "txt_assists"), "2");
}

// Clicks finally not stored (the file still held when their wait is over, here
// ended by hand) are taken back and told in one notice that blocks no click: how
// many clicks of which figure for which player. A click stored before is not in it.
TEST_F(HeldFile, ClicksFinallyNotStoredAreToldInOneNoticeByFigureAndCount) {
  fw::testing::SetBusyTimeout(0);
  stats_editors::testing::SetPatience(600'000);  // bounds a hang only
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  clickArrow(editor, "UpDownArrows5", true);  // stored
  {
    FileHolder holder(file());
    for (const char* arrows : {"UpDownArrows5", "UpDownArrows5", "UpDownArrows6", "UpDownArrows5"})
      click(editor, arrows);
    ui::ClickArrow(editor.Find("UpDownArrows5"), false);
    ui::Settle();
    EXPECT_EQ(text(editor, "txt_assists"), "3");
    ASSERT_TRUE(awaitWaiting());
    dialogs.whileShown = [&](const QString&) { EXPECT_EQ(text(editor, "txt_assists"), "1"); };
    {
      const fw::WaitsEndBy over(0ms);  // the store's wait, and the row's read again after it
      ui::AwaitDatabase();
    }
    dialogs.whileShown = nullptr;
    EXPECT_EQ(dialogs.messages(),
              QStringList({"Not counted for Desmond Achterberg: 3 clicks of Assists up, 1 click of Reb. up, "
                           "1 click of Assists down.\n"
                           "Another program held the database file and holds it still: the figures shown are "
                           "those last read from it."}));
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Notice), 1);
    EXPECT_EQ(text(editor, "txt_assists"), "1");
    EXPECT_EQ(text(editor, "txt_reb"), "0");
  }
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(assists("Achterberg"), "2");
  EXPECT_EQ(dialogs.messages().size(), 1);
  dialogs.clear();
}

// Another program stored figures of the player, then held the file past the
// clicks' wait: the notice waits until the row has been read again, with the same
// patience, and stands beside what the row holds, which the console's preview
// shows too. Held past that read's wait too, it says the figures shown are those
// read before.
TEST_F(HeldFile, ClicksNotCountedAreToldBesideTheFiguresAnotherProgramStored) {
  const QString notCounted = "Not counted for Desmond Achterberg: 3 clicks of Assists up.\n";
  struct Case {
    const char* what;
    bool letGo;  // while the row is read again; else held past that read's wait
    QString told;
    QString shown;  // the assists beside the notice
  };
  const Case cases[] = {
      {"let go while the row is read again", true,
       notCounted + "Another program held the database file. The figures shown are those stored.", "15"},
      {"held past the wait of that read too", false,
       notCounted + "Another program held the database file and holds it still: the figures shown are those last read "
                    "from it.",
       "0"},
  };
  fw::testing::SetBusyTimeout(0);
  fw::testing::DriveWaitClock(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.exec("UPDATE Basketball SET s7=0 WHERE LastName='Achterberg'");
    auto& console = OpenBasketballConsole();
    auto& editor = ShowEditorFrom(console, "Basketball");
    ASSERT_EQ(text(editor, "txt_assists"), "0");
    folder.exec("UPDATE Basketball SET s7=s7+15 WHERE LastName='Achterberg'");  // the other program's 15 clicks
    std::optional<FileHolder> holder(std::in_place, file());
    for (int i = 0; i < 3; ++i) click(editor, "UpDownArrows5");
    EXPECT_EQ(text(editor, "txt_assists"), "3");
    ASSERT_TRUE(awaitWaiting()) << "the store did not wait";
    fw::testing::MoveWaitClock(30s);  // the clicks' wait is over
    ASSERT_TRUE(ui::Await([&] { return text(editor, "txt_assists") == "0"; })) << "the clicks were not taken back";
    ASSERT_TRUE(awaitWaiting()) << "the row was not read again";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "told before the row was read again";
    QString shownWithNotice;
    dialogs.whileShown = [&](const QString&) { shownWithNotice = text(editor, "txt_assists"); };
    if (c.letGo)
      holder.reset();
    else
      fw::testing::MoveWaitClock(30s);
    ui::AwaitDatabase();
    dialogs.whileShown = nullptr;
    EXPECT_EQ(dialogs.messages(), QStringList({c.told}));
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Notice), 1);
    EXPECT_EQ(shownWithNotice, c.shown);
    EXPECT_EQ(text(editor, "txt_assists"), c.shown);
    EXPECT_EQ(preview(console), "FG: 0-0; PTS: 0; Assists: " + c.shown + "; REB: 0");
    holder.reset();
    EXPECT_EQ(assists("Achterberg"), "15");
    dialogs.clear();
    ui::CloseAllWindows();
  }
}

// The operator quits, or the session ends, while clicks wait behind a hold that
// outlasts every wait of theirs: the program waits 5 s for the file at most (the
// waits' clock moved by that alone), and ends while the file is still held, having
// told the clicks: in a box at quit, on standard error at a session's end.
TEST_F(HeldFile, TheProgramEndsWhileTheFileIsStillHeldOnceItsLastWaitIsOverAndTellsTheClicks) {
  const QString notStored =
      "The figures last counted for Desmond Achterberg were not stored: 2 clicks of Assists up.\n"
      "Another program held the database file.";
  struct Case {
    const char* what;
    std::function<void(const fw::Window& editor)> end;
    bool sessionEnded;
  };
  const Case cases[] = {
      {"the operator quits", [](const fw::Window& editor) { ui::Key(editor, Qt::Key_Q, Qt::ControlModifier); }, false},
      {"the session ends", [](const fw::Window&) { raise(SIGTERM); }, true},
  };
  stats_editors::testing::SetPatience(600'000);  // only the program's last wait ends theirs
  fw::testing::DriveWaitClock(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
    FileHolder holder(file());
    click(editor, "UpDownArrows5");
    click(editor, "UpDownArrows5");
    ASSERT_TRUE(awaitWaiting());
    bool letGo = false;
    QObject hang;
    QTimer::singleShot(120'000, &hang, [&] {  // bounds a hang only: the clicks are stored then
      letGo = true;
      holder.Release();
    });
    StandardError standardError;
    EXPECT_EQ(runThenEnd([&] { c.end(editor); }, [] { fw::testing::MoveWaitClock(5s); }), 0);
    const QString written = standardError.Written();
    EXPECT_FALSE(letGo) << "the program waited for the file past its last wait";
    const QString program = QCoreApplication::applicationName();
    EXPECT_EQ(written, c.sessionEnded ? program + ": " + notStored + "\n" : "");
    EXPECT_EQ(dialogs.messages(), c.sessionEnded ? QStringList() : QStringList({notStored}));  // no box unanswered
    holder.Release();
    EXPECT_EQ(assists("Achterberg"), "0");
    fw::testing::ResumeSession();
    dialogs.clear();
  }
}

}  // namespace
