// The general console's keyboard map: physical keys with Command (Ctrl),
// Shift and Control (Alt), every row tested on every key event.
#include <QApplication>

#include "tests/consoles/KeyMapFixture.h"

namespace {

using KeysTest = KeysTestOf<wdw_ScoreControl>;
using State = KeyState;

const KeyCase kKeyMap[] = {
    {"space", Qt::Key_Space, {}, [](State& s) { s.runClock = "Stop Clock"; }},
    {"Control-F", Qt::Key_F, Qt::AltModifier,
     [](State& s) { s.fullScreen = true, s.fullScreenCaption = "Exit Full Screen"; }},
    {"Command-F", Qt::Key_F, Qt::ControlModifier, [](State& s) { s.fade = "Fade Out", s.hide = "Show Scoreboard"; }},
    {"Command-S", Qt::Key_S, Qt::ControlModifier, [](State& s) { s.hide = "Show Scoreboard"; }},
    {"Shift-S", Qt::Key_S, Qt::ShiftModifier, [](State& s) { s.stats = "Hide"; }},
    {"Command-D", Qt::Key_D, Qt::ControlModifier,
     [](State& s) { s.dead = "Dead-Time Off", s.hide = "Show Scoreboard"; }},
    {"Command-Shift-D", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier,
     [](State& s) { s.dead = "Dead-Time Off", s.hide = "Show Scoreboard"; }},
    {"Control-Command-F", Qt::Key_F, Qt::AltModifier | Qt::ControlModifier,
     [](State& s) {
       s.fullScreen = true, s.fullScreenCaption = "Exit Full Screen", s.fade = "Fade Out", s.hide = "Show Scoreboard";
     }},
    {"up", Qt::Key_Up, {}, [](State& s) { s.clock = "10:31"; }},
    {"Control-up", Qt::Key_Up, Qt::AltModifier, [](State& s) { s.clock = "10:31"; }},
    {"down", Qt::Key_Down, {}, [](State& s) { s.clock = "10:29"; }},
    {"Command-up", Qt::Key_Up, Qt::ControlModifier, [](State& s) { s.home = 11; }},
    {"Shift-up", Qt::Key_Up, Qt::ShiftModifier, [](State& s) { s.away = 11; }},
    {"Command-Shift-up", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, [](State& s) { s.home = 11; }},
    {"Command-down", Qt::Key_Down, Qt::ControlModifier, [](State& s) { s.home = 4; }},
    {"Shift-down", Qt::Key_Down, Qt::ShiftModifier, [](State& s) { s.away = 4; }},
    {"Command-Shift-down", Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, [](State& s) { s.home = 4; }},
    {"F", Qt::Key_F, {}, [](State&) {}},
    {"S", Qt::Key_S, {}, [](State&) {}},
    {"D", Qt::Key_D, {}, [](State&) {}},
    {"Shift-F", Qt::Key_F, Qt::ShiftModifier, [](State&) {}},
    {"Shift-D", Qt::Key_D, Qt::ShiftModifier, [](State&) {}},
    {"X", Qt::Key_X, {}, [](State&) {}},
};

TEST_F(KeysTest, EachKeyDoesWhatTheMapSays) { runKeyMap(kKeyMap); }

TEST_F(KeysTest, ThePreviewShowsAKeyedScoreAtItsNextFiring) {
  Open();
  key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(text("txt_HomeScore"), "0");
  firePreview();
  EXPECT_EQ(text("txt_HomeScore"), "1");
}

// The space bar held while another key comes also toggles the clock again.
TEST_F(KeysTest, AHeldSpaceBarCountsForEveryKeyEvent) {
  Open();
  console().SetFocus();
  QTest::keyPress(console().Content(), Qt::Key_Space);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  QTest::keyClick(console().Content(), Qt::Key_Up);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  QTest::keyRelease(console().Content(), Qt::Key_Space);
}

// Return and Enter press Run Clock in the console as it opens and after a click on its
// background; in the clock editor's fields Return stays theirs.
TEST_F(KeysTest, ReturnAndEnterRunTheClockWheneverNoFieldTakesThem) {
  Open();
  ui::Key(console(), Qt::Key_Return);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  ui::Click(console().Find("cbx_toprow"));
  QTest::mouseClick(console().Content(), Qt::LeftButton, {}, QPoint(3, 3));  // the background
  ui::Key(console(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");

  click("btn_edittime");
  ui::Key(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
}

// Keys typed into a field are the field's, not the map's.
TEST_F(KeysTest, FieldsKeepTheirKeys) {
  Open();
  ui::Type(console().Find("cbx_toprow"), "S ");
  ui::Key(console().Find("cbx_toprow").widget(), Qt::Key_S, Qt::ShiftModifier);
  ui::Type(console().Find("edit_bottom"), " ");
  click("btn_edittime");
  ui::Key(QApplication::focusWidget(), Qt::Key_Space);
  ui::Key(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(onAirText("txt_time"), "20:00");
}

// A held key: the press acts, its repeats step only the clock.
TEST_F(KeysTest, AHeldKeyTogglesAndScoresOnceButStepsTheClockOnEveryRepeat) {
  Open();
  start();
  hold(Qt::Key_Space, {}, 4);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
  hold(Qt::Key_Up, Qt::ControlModifier, 4);
  EXPECT_EQ(onAir().HomeScore, 11);
  hold(Qt::Key_Down, Qt::ShiftModifier, 4);
  EXPECT_EQ(onAir().AwayScore, 4);
  hold(Qt::Key_Up, {}, 4);
  EXPECT_EQ(onAirText("txt_time"), "10:35");
}

// The window manager gives the full-screen air the keyboard, and the program hands it
// back to the console: keys typed before the console has it again reach the air, and
// are the console's; once the console has it, the air's own keys are the air's again.
TEST_F(KeysTest, KeysThatReachTheAirAsItHandsTheKeyboardBackAreTheConsoles) {
  Open();
  click("btn_FullScreen");
  ASSERT_TRUE(onAir().FullScreen());
  QApplication::setActiveWindow(onAir().Handle());  // the console's activation the program asks waits
  ASSERT_EQ(QApplication::activeWindow(), onAir().Handle());
  QWindow* air = onAir().Handle()->windowHandle();
  QTest::keyClick(air, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(air, Qt::Key_Space);
  EXPECT_EQ(onAir().HomeScore, 1);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  EXPECT_TRUE(onAir().FullScreen());

  QApplication::setActiveWindow(console().Handle());  // the hand-back lands
  QApplication::setActiveWindow(onAir().Handle());   // the operator's, this time
  QTest::keyClick(air, Qt::Key_Escape);
  EXPECT_FALSE(onAir().FullScreen());
  EXPECT_EQ(onAir().HomeScore, 1);
}

}  // namespace
