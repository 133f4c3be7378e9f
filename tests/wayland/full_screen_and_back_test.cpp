// Exit Full Screen and back three times from the console under a Wayland compositor:
// each time the air comes back full screen on its monitor, 800 x 600, with its own
// pixels there; the caption tells the air's state after each step; the console stays
// in front of the air, with the keyboard. Under sway, with the README's rule, the air
// out of full screen floats at its monitor's corner, which shows its pixels alone: a
// tiled air shows sway's bar and title bar there. Each return to full screen maps the
// air anew, where sway chooses again.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/wayland/TallovarOnWayland.h"

namespace {

using FullScreenAndBack = TallovarOnWayland;

TEST_F(FullScreenAndBack, ThreeTimesOnItsMonitorWithItsPixels) {
  auto& console = EnterGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnItsMonitor, "the air full screen on its monitor")) << AsShown();
  xdisplay::Focus(console);  // the operator's click on the console
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(QString("round %1").arg(round).toStdString());
    xdisplay::Click(button);
    ASSERT_TRUE(xdisplay::Await(AirWindowed, "the air out of full screen")) << AsShown();
    xdisplay::Settle();
    if (wayland::Desktop().Name() == "sway") AirOnItsMonitor("out_of_full_screen");
    EXPECT_EQ(button.Caption().toStdString(), caption::FullScreen.toStdString());
    EXPECT_TRUE(HasTheKeyboard(console)) << AsShown();
    EXPECT_TRUE(Uncovered(button)) << "the air over the console's Full Screen button; " << AsShown();
    ConsoleAnswers(console);
    EXPECT_EQ(button.Caption().toStdString(), caption::FullScreen.toStdString()) << "still, after the keys";

    xdisplay::Click(button);
    ASSERT_TRUE(xdisplay::Await(AirFullScreenOnItsMonitor, "the air back full screen on its monitor")) << AsShown();
    AirOnItsMonitor("back_from_exit_full_screen");
    xdisplay::Settle();
    EXPECT_EQ(button.Caption().toStdString(), caption::ExitFullScreen.toStdString());
    EXPECT_TRUE(HasTheKeyboard(console)) << AsShown();
    ConsoleAnswers(console);
    EXPECT_EQ(button.Caption().toStdString(), caption::ExitFullScreen.toStdString()) << "still, after the keys";
    EXPECT_TRUE(AirFullScreenOnItsMonitor()) << "still, after the keys; " << AsShown();
    if (round == 1) ui::Screenshot(wayland::AirMonitor(), Shot("air_monitor_after_exit_full_screen_and_back"));
  }
}

}  // namespace
