// The program never runs without a window: closing the last one brings the
// set-up window back, and closing the set-up window when it is the last ends
// the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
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
