#pragma once
// The on-air window alone over a fresh program folder (the art, no rows) on one
// screen of 1280 pixels; every window closes after each test, and the screens and the
// console's sport are put back.
#include <gtest/gtest.h>

#include "framework/windows/Screens.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Ui.h"

class OnAirWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    fw::testing::SetScreens(1, 1280);
  }
  void TearDown() override {
    ui::CloseAllWindows();
    fw::testing::SetScreens(0, 0);
    Scripts::wdw_control.clear();
  }

  static wdw_Scoreboard& Open() {
    auto& window = fw::Single<wdw_Scoreboard>();
    window.SetFocus();
    ui::Settle();
    return window;
  }

  ProgramFolder folder_{ProgramFolder::Rows::None};
};
