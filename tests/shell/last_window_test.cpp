// The program never runs without a window: closing the last one brings the
// set-up window back, and closing the set-up window when it is the last ends
// the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "common/DbAction.h"
#include "framework/database/Database.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/FileHolder.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

class LastWindow : public TallovarGame {
 protected:
  // The window system's close box.
  static void CloseBox(fw::Window& window) {
    window.Handle()->close();
    ui::Settle();
  }
};

TEST_F(LastWindow, ClosingTheConsoleBringsTheSetUpBack) {
  fw::Single<wdw_SelectSport>().SubmitSport();
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl>());
  ASSERT_FALSE(fw::IfOpen<wdw_SelectSport>());
  CloseBox(*fw::IfOpen<wdw_ScoreControl>());
  EXPECT_FALSE(fw::IfOpen<wdw_Scoreboard>());
  auto* setUp = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(setUp);
  EXPECT_TRUE(setUp->Visible());
  EXPECT_EQ(fw::WindowCount(), 1);
}

// Another program holds the file as the console closes: the set-up window comes
// back at once and says so while the file is still held, and its lists come back
// on their own once the file is free, the first team chosen with its venues.
TEST_F(LastWindow, ClosingTheConsoleWhileTheFileIsHeldGivesTheSetUpItsListsOnceTheFileIsFree) {
  // Waits for the file never end by themselves here: what is watched cannot be the wait's end.
  fw::testing::SetBusyTimeout(600'000);
  struct Back {
    ~Back() { fw::testing::SetBusyTimeout(-1); }
  } back;
  auto& start = fw::Single<wdw_SelectSport>();
  ui::Pick(start.Find("pop_selectsport"), "Basketball");
  ui::Click(start.Find("btn_selectsport"));
  auto* console = fw::IfOpen<wdw_ScoreControl_Basketball>();
  ASSERT_TRUE(console);
  ui::Click(console->Find("btn_editstats"));
  ui::AwaitDatabase();
  fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, "Basketball");
  ASSERT_TRUE(editor);

  auto holder = std::make_unique<FileHolder>(folder.databasePath());
  ui::ClickArrow(editor->Find("UpDownArrows5"), true);  // stored once the file is free
  bool toldWhileHeld = false;
  dialogs.whileShown = [&](const QString&) { toldWhileHeld = holder != nullptr; };
  CloseBox(*console);
  auto* setUp = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(setUp);
  EXPECT_TRUE(setUp->Visible());
  ASSERT_TRUE(ui::Await([&] { return !dialogs.messages().isEmpty(); }));
  EXPECT_EQ(dialogs.messages(), QStringList({common::DatabaseBusyMessage}));
  EXPECT_TRUE(toldWhileHeld);
  EXPECT_EQ(setUp->Get<fw::ComboBox>("edit_home").ListCount(), 0);

  holder.reset();
  ASSERT_TRUE(ui::Await([&] { return setUp->Get<fw::ComboBox>("cbx_venue").ListCount() > 0; }));
  const auto listed = [&](const char* box) { return setUp->Get<fw::ComboBox>(box).ListCount(); };
  EXPECT_EQ(listed("edit_home"), 4);
  EXPECT_EQ(listed("edit_away"), 4);
  EXPECT_EQ(listed("cbx_network"), 2);
  EXPECT_EQ(setUp->Get<fw::ComboBox>("edit_home").Text(), "Marrowfield Comets");
  EXPECT_EQ(setUp->Get<fw::EditField>("edit_homeshort").Text(), "MARR");
  EXPECT_EQ(setUp->Get<fw::ComboBox>("cbx_venue").Text(), setUp->Get<fw::ComboBox>("cbx_venue").List(0));
  EXPECT_FALSE(setUp->Get<fw::ComboBox>("cbx_network").Text().isEmpty());
  ui::AwaitDatabase();
  EXPECT_EQ(folder.value("SELECT s7 FROM Basketball WHERE LastName='Achterberg'"), "1");
  EXPECT_EQ(dialogs.messages().size(), 1);
  dialogs.whileShown = nullptr;
  dialogs.clear();
}

TEST_F(LastWindow, ClosingTheTeamEditorBringsTheSetUpBack) {
  fw::Single<wdw_SetFavorites>();
  ASSERT_EQ(fw::WindowCount(), 1);
  CloseBox(*fw::IfOpen<wdw_SetFavorites>());
  ASSERT_TRUE(fw::IfOpen<wdw_SelectSport>());
  EXPECT_TRUE(fw::IfOpen<wdw_SelectSport>()->Visible());
}

TEST_F(LastWindow, ClosingTheSetUpWhenItIsTheLastEndsTheProgram) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  QTimer::singleShot(0, [&setUp] { setUp.Handle()->close(); });
  QTimer::singleShot(5000, [] { qApp->exit(1); });  // the program did not end by itself
  EXPECT_EQ(TallovarApp().Run(), 0);
  EXPECT_EQ(fw::WindowCount(), 0);
}

}  // namespace
