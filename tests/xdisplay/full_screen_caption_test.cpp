// The console's Full Screen caption against the air's state as the window manager
// holds it, on two monitors under each window manager and desktop
// (tests/CMakeLists.txt). The process's first game, so that the keyboard at a
// game's start (game_start_keys_test) does not stand in its way.
#include <string>

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/support/xdisplay/StateNotices.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMainMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 800, 600);

class FullScreenCaption : public TallovarOnX {};

// Out of full screen and back by the button, step by step: once the window manager
// has settled each step, the caption tells the air's state as the window manager
// holds it (its _NET_WM_STATE and its place, read from the X server), whatever the
// program believes.
TEST_F(FullScreenCaption, TellsTheAirsStateAfterEachStep) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  for (int step = 1; step <= 10; ++step) {
    const bool out = step % 2 == 1;
    SCOPED_TRACE(QString("step %1, %2").arg(step).arg(out ? "out of full screen" : "back").toStdString());
    xdisplay::Click(button);
    ASSERT_TRUE(xdisplay::Await([&] { return out ? AirWindowedOn(kMainMonitor) : AirFullScreenOn(kSecondMonitor); },
                                out ? "the air, 800 x 600, on the main monitor" : "the air back on its monitor"))
        << WhereTheAirIs();
    xdisplay::Settle();
    xdisplay::Settle();
    const bool fullScreen = xdisplay::FullScreenForWindowManager(Air());
    EXPECT_EQ(fullScreen, !out) << "the air stays as the button left it; " << WhereTheAirIs();
    EXPECT_EQ(button.Caption().toStdString(),
              (fullScreen ? caption::ExitFullScreen : caption::FullScreen).toStdString())
        << WhereTheAirIs();
  }
}

// Two notices of the air's state close together, out of full screen and back in (mutter
// sends them as it moves the air): the caption follows the second, which comes with the
// state it tells as its old one.
TEST_F(FullScreenCaption, FollowsTwoNoticesCloseTogether) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  xdisplay::Settle();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  ASSERT_EQ(button.Caption().toStdString(), caption::ExitFullScreen.toStdString());
  // The second notice is read with the first only as the program's reader takes them
  // off its connection together: three times, so that a reader that was slow once
  // cannot hide a caption that stopped following.
  for (int round = 1; round <= 3; ++round) {
    xdisplay::TwoStateNoticesCloseTogether(Air());
    EXPECT_TRUE(Air().FullScreen()) << "round " << round;
    EXPECT_EQ(button.Caption().toStdString(), caption::ExitFullScreen.toStdString()) << "round " << round;
  }
}

}  // namespace
