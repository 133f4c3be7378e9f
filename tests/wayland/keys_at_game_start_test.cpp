// The console has the keyboard as a game starts under a Wayland compositor, in a
// process's first game and in its second, with no click after Enter: the air goes
// full screen on its monitor and the console's keys reach the console.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/wayland/TallovarOnWayland.h"

namespace {

class KeysAtGameStart : public TallovarOnWayland, public ::testing::WithParamInterface<int> {};

TEST_P(KeysAtGameStart, TheConsoleHasThem) {
  auto& console = EnterGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnItsMonitor, "the air full screen on its monitor")) << AsShown();
  AirOnItsMonitor("at_the_start");
  xdisplay::Settle();
  EXPECT_TRUE(HasTheKeyboard(console)) << AsShown();
  EXPECT_EQ(console.Get<fw::PushButton>("btn_FullScreen").Caption().toStdString(),
            caption::ExitFullScreen.toStdString());
  ConsoleAnswers(console);
}

// The same test twice in one process: its first game and its second.
INSTANTIATE_TEST_SUITE_P(FirstAndSecondGame, KeysAtGameStart, ::testing::Values(1, 2));

}  // namespace
