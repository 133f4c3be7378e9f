#pragma once
// Tallovar on the X display: a fresh program folder, the set-up window, and a
// game of a sport started by a real click on Enter.
#include <gtest/gtest.h>

#include "framework/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"
#include "tests/support/xdisplay/XDisplay.h"

class TallovarOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  // The console of a game of the sport, with the keyboard's focus.
  template <class Console>
  static Console& StartGame(const QString& sport) {
    auto& setUp = fw::Single<wdw_SelectSport>();
    ui::Pick(setUp.Find("pop_selectsport"), sport);
    xdisplay::Click(setUp.Find("btn_selectsport"));
    Console* console = fw::IfOpen<Console>();
    EXPECT_TRUE(console && fw::IfOpen<wdw_Scoreboard>()) << "no game of " << sport.toStdString();
    if (!console) throw std::runtime_error("no console");
    xdisplay::Focus(*console);
    return *console;
  }
  static wdw_Scoreboard& Air() { return *fw::IfOpen<wdw_Scoreboard>(); }
  static QString OnAir(const char* label) { return Air().Get<fw::Label>(label).Text(); }
  static bool ClockRuns(const ScoreConsole& console) {
    return console.Get<fw::PushButton>("btn_RunClock").Caption() == caption::StopClock;
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};
