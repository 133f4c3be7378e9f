// The basketball console's keyboard map: physical keys with Command (Ctrl),
// Shift and Control (Alt), every row tested on every key event; the arrows
// move a score by 2 points.
#include <QApplication>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/consoles/KeyMapFixture.h"

namespace {

// On the demo game, so that Shift-S has a player to put on air.
class KeysTest : public KeysTestOf<wdw_ScoreControl_Basketball> {
 protected:
  void SetUp() override {
    KeysTestOf::SetUp();
    Scripts::Home = "Marrowfield Comets";
  }
};
using State = KeyState;

const KeyCase kKeyMap[] = {
    {"space", Qt::Key_Space, {}, [](State& s) { s.runClock = "Stop Clock"; }},
    {"Shift-space", Qt::Key_Space, Qt::ShiftModifier, [](State& s) { s.runClock = "Stop Clock"; }},
    {"Control-F", Qt::Key_F, Qt::AltModifier,
     [](State& s) { s.fullScreen = true, s.fullScreenCaption = "Exit Full Screen"; }},
    {"Command-F", Qt::Key_F, Qt::ControlModifier, [](State& s) { s.fade = "Fade Out", s.hide = "Show Scoreboard"; }},
    {"Control-Command-F", Qt::Key_F, Qt::AltModifier | Qt::ControlModifier,
     [](State& s) {
       s.fullScreen = true, s.fullScreenCaption = "Exit Full Screen", s.fade = "Fade Out", s.hide = "Show Scoreboard";
     }},
    {"Command-S", Qt::Key_S, Qt::ControlModifier, [](State& s) { s.hide = "Show Scoreboard"; }},
    {"Command-D", Qt::Key_D, Qt::ControlModifier,
     [](State& s) { s.dead = "Dead-Time Off", s.hide = "Show Scoreboard"; }},
    {"Shift-S", Qt::Key_S, Qt::ShiftModifier, [](State& s) { s.stats = "Hide"; }},
    {"up", Qt::Key_Up, {}, [](State& s) { s.clock = "10:31"; }},
    {"down", Qt::Key_Down, {}, [](State& s) { s.clock = "10:29"; }},
    {"Command-up", Qt::Key_Up, Qt::ControlModifier, [](State& s) { s.home = 12; }},
    {"Shift-up", Qt::Key_Up, Qt::ShiftModifier, [](State& s) { s.away = 12; }},
    {"Command-Shift-up", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, [](State& s) { s.home = 12; }},
    {"Command-down", Qt::Key_Down, Qt::ControlModifier, [](State& s) { s.home = 8; }},
    {"Shift-down", Qt::Key_Down, Qt::ShiftModifier, [](State& s) { s.away = 8; }},
    {"F", Qt::Key_F, {}, [](State&) {}},
    {"S", Qt::Key_S, {}, [](State&) {}},
    {"D", Qt::Key_D, {}, [](State&) {}},
    {"Shift-F", Qt::Key_F, Qt::ShiftModifier, [](State&) {}},
    {"Shift-D", Qt::Key_D, Qt::ShiftModifier, [](State&) {}},
};

TEST_F(KeysTest, EachKeyDoesWhatTheMapSays) { runKeyMap(kKeyMap); }

// The keyed steps equal the buttons': 2 off a score of 1 leaves 0, and the
// clock never goes below "0:00".
TEST_F(KeysTest, KeyedStepsStopAtZero) {
  Open();
  click("btn_homep1");
  key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(onAir().HomeScore, 0);
  for (const char* label : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"}) EXPECT_EQ(onAirText(label), "0");
  onAir().Minutes = 0;
  onAir().Seconds = 0;
  Scripts::ShowClock("0:00");
  key(Qt::Key_Down);
  EXPECT_EQ(onAirText("txt_timecom"), "0:00");
  firePreview();
  EXPECT_EQ(text("txt_HomeScore"), "0");
}

// A held key: the press acts, its repeats step only the clock.
TEST_F(KeysTest, AHeldKeyScoresOnceButStepsTheClockOnEveryRepeat) {
  Open();
  start();
  hold(Qt::Key_Space, {}, 3);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
  hold(Qt::Key_Up, Qt::ControlModifier, 3);
  EXPECT_EQ(onAir().HomeScore, 12);
  hold(Qt::Key_S, Qt::ControlModifier, 3);
  EXPECT_EQ(caption("btn_hidescoreboard"), "Show Scoreboard");
  hold(Qt::Key_Down, {}, 3);
  EXPECT_EQ(onAirText("txt_time"), "10:26");
}

// Keys typed into a field are the field's, not the map's.
TEST_F(KeysTest, FieldsKeepTheirKeys) {
  Open();
  ui::Type(console().Find("cbx_statsplayer"), " S");
  ui::Key(console().Find("cbx_statsplayer").widget(), Qt::Key_S, Qt::ShiftModifier);
  click("btn_edittime");
  ui::Key(QApplication::focusWidget(), Qt::Key_Space);
  ui::Key(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(onAirText("txt_time"), "20:00");
}

}  // namespace
