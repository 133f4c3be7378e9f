// A Basic game on a real X display: the set-up window's Enter clicked, then
// the console driven by keys and clicks as the operator gives them.
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using BasicGameOnX = TallovarOnX;

TEST_F(BasicGameOnX, EnterThenTheClockAndTheScoresFromTheKeyboard) {
  auto& console = StartGame<wdw_ScoreControl>("Basic");
  EXPECT_EQ(OnAir("txt_time"), "15:00");

  RunAndStopTheClockByKey(console);
  const QString stopped = OnAir("txt_time");
  xdisplay::Tap(XK_Up, xdisplay::Ctrl);
  EXPECT_EQ(OnAir("txt_home"), "MARR");
  EXPECT_EQ(Air().HomeScore, 1);
  EXPECT_EQ(OnAir("txt_time"), stopped) << "the clock stood";
}

}  // namespace
