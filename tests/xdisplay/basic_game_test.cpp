// A Basic game on a real X display: the set-up window's Enter clicked, then
// the console driven by keys and clicks as the operator gives them.
#include <gtest/gtest.h>

#include "framework/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"
#include "tests/support/xdisplay/XDisplay.h"

namespace {

class BasicGameOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  static QString OnAir(const char* label) { return fw::IfOpen<wdw_Scoreboard>()->Get<fw::Label>(label).Text(); }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_F(BasicGameOnX, EnterThenTheClockAndTheScoresFromTheKeyboard) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  xdisplay::Click(setUp.Find("btn_selectsport"));
  auto* console = fw::IfOpen<wdw_ScoreControl>();
  ASSERT_TRUE(console && fw::IfOpen<wdw_Scoreboard>());
  EXPECT_EQ(OnAir("txt_time"), "15:00");

  xdisplay::Focus(*console);
  xdisplay::Tap(XK_space);
  xdisplay::Await([] { return OnAir("txt_time") != "15:00"; }, "the clock to run");
  xdisplay::Tap(XK_space);
  const QString stopped = OnAir("txt_time");
  xdisplay::Tap(XK_Up, xdisplay::Ctrl);
  EXPECT_EQ(OnAir("txt_home"), "MARR");
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>()->HomeScore, 1);
  EXPECT_EQ(OnAir("txt_time"), stopped) << "the clock stood";
}

}  // namespace
