/*
 * Base fixture for on-air tests: each test starts with the scripts' state reset, the picture
 * catalogue forgotten and refresh at 0, and the helpers reach the on-air window's controls by
 * name.
 */
#pragma once
// The real on-air window over a fresh program folder (art included), with
// dialogs answered by script. Every window closes after each test.
#include <gtest/gtest.h>

#include "framework/controls/Controls.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

class OnAirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    Pictures::testing::Forget();
    Scripts::refresh = 0;
  }
  void TearDown() override {
    ui::CloseAllWindows();
    Pictures::testing::Forget();
    // A test that expects a dialog has to clear the recorded messages itself, as the clock's
    // failure tests do, or this check fails it.
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  }

  static wdw_Scoreboard& onAir() { return fw::Single<wdw_Scoreboard>(); }
  static fw::Label& label(const QString& name) { return onAir().Get<fw::Label>(name); }
  static fw::Canvas& canvas(const QString& name) { return onAir().Get<fw::Canvas>(name); }
  static fw::Timer& timer(const QString& name) { return onAir().Get<fw::Timer>(name); }
  static QString text(const QString& name) { return label(name).Text(); }

  ProgramFolder folder{ProgramFolder::Rows::None};
  ScriptedDialogs dialogs;
};
