// The on-air window on a desktop with a second monitor for the air, at each
// scaling of the desktop and under each window manager (tests/CMakeLists.txt):
// the window manager puts it full screen on that monitor exactly, its picture one
// pixel for one, Escape brings it back to the main screen and "f" sends it there
// again; what the air paints reaches the screen, full screen and windowed, also two
// paints close together (GNOME Shell's and mutter's compositor before 46 could lose
// the second, and loses it for certain in their rows: LosePaintsOf).

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/support/xdisplay/OtherProcess.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMainMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 800, 600);

class AirOnTwoMonitors : public TallovarOnX {
 protected:
  static bool AirLiesOn(const QRect& place) { return xdisplay::DeviceGeometry(Air()) == place; }
  // The screen shows the air's picture, one pixel for one, once it has been drawn there.
  static bool AirShown() {
    return xdisplay::DevicePixels(Air()) == ui::Grab(Air()).convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(AirOnTwoMonitors, FullScreenOnTheSecondBackWithEscapeAndThereAgainWithF) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ScoreByKeyAndByClick(console, "2");
  xdisplay::Await([&] { return console.Get<fw::Label>("txt_HomeScore").Text() == "2"; }, "the preview");
  ASSERT_TRUE(xdisplay::Await([] { return AirLiesOn(kSecondMonitor); }, "the air full screen on the second monitor"));
  EXPECT_TRUE(Air().FullScreen());
  EXPECT_TRUE(xdisplay::Await(AirShown, "the air's picture on the second monitor"));
  xdisplay::ScreenshotDesktop(QString("two_monitors_%1_game_on_air_at_%2")
                                  .arg(xdisplay::WindowManagerName())
                                  .arg(console.Handle()->devicePixelRatioF()));

  xdisplay::Focus(Air());
  xdisplay::Tap(XK_Escape);
  // Back as the operator sees it come back: in the window manager's frame. metacity puts
  // it in a new one when it gets round to it, possibly after it lies there, and the
  // keyboard's focus goes to the window under the pointer meanwhile.
  EXPECT_TRUE(xdisplay::Await(
      [] {
        const QRect air = xdisplay::DeviceGeometry(Air());
        return air.size() == QSize(800, 600) && kMainMonitor.contains(air) && xdisplay::Framed(Air());
      },
      "the air, 800 x 600, on the main screen in its frame"));
  EXPECT_FALSE(Air().FullScreen());
  EXPECT_EQ(console.Get<fw::PushButton>("btn_FullScreen").Caption(), caption::FullScreen);

  xdisplay::Focus(Air());  // a moment later, as an operator: the window manager is done with the move
  xdisplay::Tap(XK_f);
  EXPECT_TRUE(xdisplay::Await([] { return AirLiesOn(kSecondMonitor); }, "the air back on the second monitor"))
      << WhereTheAirIs();
  EXPECT_TRUE(Air().FullScreen());
  EXPECT_EQ(console.Get<fw::PushButton>("btn_FullScreen").Caption(), caption::ExitFullScreen);
  EXPECT_TRUE(xdisplay::Await(AirShown, "the air's picture on the second monitor"));
  // It had the keyboard as "f" sent it there, and keeps it: Escape takes it out again.
  EXPECT_TRUE(xdisplay::Await(
      [] { return QApplication::activeWindow() == Air().Handle() && xdisplay::HasKeyboard(Air().Handle()->winId()); },
      "the air's keyboard"))
      << "the keyboard with " << KeyboardHolder();

  // A score on the full-screen air, its paint lost where the rows' compositor loses it:
  // clicked in the program once the console has the keyboard, so that the window
  // manager's handing it over does not have the air paint again after the loss.
  xdisplay::Focus(console);
  xdisplay::LosePaintsOf(Air(), [&] { ui::Click(console.Find("btn_homep2")); });
  EXPECT_EQ(OnAir("txt_HomeScoreFS"), "4");
  EXPECT_TRUE(xdisplay::Await(AirShown, "the new score on the full-screen air"));
}

TEST_F(AirOnTwoMonitors, WindowedOnTheMainMonitorTwoScoresCloseTogetherReachTheScreen) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  xdisplay::Click(console.Find("btn_FullScreen"));
  ASSERT_TRUE(xdisplay::Await([] { return AirWindowedOn(kMainMonitor); }, "the air windowed on the main monitor"))
      << WhereTheAirIs();
  xdisplay::Focus(Air());  // over the console, which stays in front as the air leaves full screen
  EXPECT_TRUE(xdisplay::Await(AirShown, "the windowed air's picture"));

  // Clicked in the program, so the console stays where it is, below the air; each once
  // the window manager is done with what came before (the keyboard asked for the console
  // as it is clicked), so that the compositor has read the first before the second
  // comes; the second's paint lost where the rows' compositor loses it.
  xdisplay::Settle();
  ui::Click(console.Find("btn_Awayp3"));
  xdisplay::Settle();
  xdisplay::LosePaintsOf(Air(), [&] { ui::Click(console.Find("btn_Awayp2")); });
  EXPECT_EQ(OnAir("txt_awayscore"), "5");
  EXPECT_TRUE(xdisplay::Await(AirShown, "both scores on the windowed air"));
}

}  // namespace
