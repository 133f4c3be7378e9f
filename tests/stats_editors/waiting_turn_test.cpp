// Clicks that meet a file another program holds wait their turn on the database's
// work thread, far past the busy timeout, while the editor counts on: they are
// stored once the file is free, and nobody is told anything. Only clicks finally
// not stored are told, in one notice, by figure and count.
#include "common/DbAction.h"
#include "framework/database/BusyWait.h"
#include "framework/database/WorkQueue.h"
#include "tests/stats_editors/HeldFileFixture.h"
#include "tests/support/FileHolder.h"

namespace {

// A click that meets a held file waits its turn far past the busy timeout while
// the editor counts on; once the other program lets go, every click is stored and
// nobody is told anything: no message ever stands for a click that was stored.
TEST_F(HeldFile, ClicksWaitTheirTurnPastTheBusyTimeoutAndAreStoredOnceTheFileIsFree) {
  fw::testing::SetBusyTimeout(0);                // without their own wait they would fail at once
  stats_editors::testing::SetPatience(600'000);  // bounds a hang only
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  {
    FileHolder holder(file());
    click(editor, "UpDownArrows5");
    const int waits = fw::testing::BusyWaits();
    ASSERT_TRUE(ui::Await([&] { return fw::testing::BusyWaits() > waits + 5; })) << "the store did not wait";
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
  stats_editors::testing::SetPatience(600'000);
  auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  clickArrow(editor, "UpDownArrows5", true);  // stored
  {
    FileHolder holder(file());
    for (const char* arrows : {"UpDownArrows5", "UpDownArrows5", "UpDownArrows6", "UpDownArrows5"})
      click(editor, arrows);
    ui::ClickArrow(editor.Find("UpDownArrows5"), false);
    ui::Settle();
    EXPECT_EQ(text(editor, "txt_assists"), "3");
    const int waits = fw::testing::BusyWaits();
    ASSERT_TRUE(ui::Await([&] { return fw::testing::BusyWaits() > waits + 5; }));
    dialogs.whileShown = [&](const QString&) { EXPECT_EQ(text(editor, "txt_assists"), "1"); };
    {
      const fw::WaitsEndBy over(std::chrono::milliseconds(0));
      ui::AwaitDatabase();
    }
    dialogs.whileShown = nullptr;
    EXPECT_EQ(dialogs.messages(),
              QStringList({"Not counted for Desmond Achterberg: 3 clicks of Assists up, 1 click of Reb. up, "
                           "1 click of Assists down.\n"
                           "Another program held the database file. The figures shown are those stored."}));
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Notice), 1);
    EXPECT_EQ(text(editor, "txt_assists"), "1");
    EXPECT_EQ(text(editor, "txt_reb"), "0");
  }
  clickArrow(editor, "UpDownArrows5", true);
  EXPECT_EQ(assists("Achterberg"), "2");
  EXPECT_EQ(dialogs.messages().size(), 1);
  dialogs.clear();
}

}  // namespace
