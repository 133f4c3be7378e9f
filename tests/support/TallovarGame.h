#pragma once
// Tallovar as the program runs it: the application object with its menus, a
// fresh program folder, dialogs answered by script, and the on-air window read
// by label; every window closes after each test.
#include <gtest/gtest.h>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

class TallovarGame : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  static wdw_Scoreboard& Air() { return *fw::IfOpen<wdw_Scoreboard>(); }
  static QString OnAir(const char* label) { return Air().Get<fw::Label>(label).Text(); }
  // Whether the on-air slides and wipes have ended.
  static bool SlidesEnded() {
    for (const char* timer : {"timer_dropdown", "timer_swipe", "timer_bar"})
      if (Air().Get<fw::Timer>(timer).Mode() != 0) return false;
    return true;
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};
