// The air taken out of full screen and back from the console, on two monitors under
// each window manager (tests/CMakeLists.txt): the console stays in front of the air
// and keeps the keyboard, so its next click and keys reach it; the window manager's
// own full-screen key leaves the console's button to bring the air back.

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMainMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 800, 600);

class FullScreenAndBack : public TallovarOnX {
 protected:
  static bool AirFullScreenOnTheSecondMonitor() {
    return xdisplay::DeviceGeometry(Air()) == kSecondMonitor && Air().FullScreen();
  }
  static bool AirWindowedOnTheMainMonitor() {
    const QRect air = xdisplay::DeviceGeometry(Air());
    return air.size() == QSize(800, 600) && kMainMonitor.contains(air) && !Air().FullScreen();
  }
  static QString Shot(const char* what) { return xdisplay::WindowManagerName() + "_" + what; }
};

// By the button and by the console's key (Alt+F, which i3 keeps for itself), out
// and back twice: after each, the console's Full Screen button is on top where it
// lies and the console has the keyboard.
TEST_F(FullScreenAndBack, TheConsoleStaysInFrontWithTheKeyboard) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air full screen on the second monitor"))
      << WhereTheAirIs();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  EXPECT_EQ(button.Caption(), caption::ExitFullScreen) << "the caption as the game starts";
  const bool keyTaken = xdisplay::WindowManagerName() == "i3";
  for (const bool byKey : {false, true}) {
    if (byKey && keyTaken) continue;
    SCOPED_TRACE(byKey ? "Alt+F" : "btn_FullScreen");
    const auto toggle = [&] {
      if (byKey)
        xdisplay::Tap(XK_f, xdisplay::Alt);
      else
        xdisplay::Click(button);
    };
    for (int round = 0; round < 2; ++round) {
      toggle();
      ASSERT_TRUE(xdisplay::Await(AirWindowedOnTheMainMonitor, "the air, 800 x 600, on the main monitor"))
          << WhereTheAirIs();
      xdisplay::Settle();  // the window manager has stacked it, and the program answered
      xdisplay::Settle();  // and handled what the program asked of it then
      EXPECT_TRUE(xdisplay::OnTop(button)) << "the air stands over the console's Full Screen button";
      EXPECT_EQ(button.Caption(), caption::FullScreen);
      if (round == 0 && !byKey) xdisplay::ScreenshotDesktop(Shot("after_exit_full_screen"));
      ConsoleAnswers(console);

      toggle();
      ASSERT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air back on the second monitor"))
          << WhereTheAirIs();
      xdisplay::Settle();
      xdisplay::Settle();
      EXPECT_EQ(button.Caption(), caption::ExitFullScreen);
      if (round == 0 && !byKey) xdisplay::ScreenshotDesktop(Shot("air_back_on_the_second_monitor"));
      ConsoleAnswers(console);
    }
  }
}

// The operator pointed at the air earlier (under i3 the air took the keyboard then), and
// later takes it out of full screen and back from the console: each time the console
// keeps the keyboard, the pointer resting on its button.
TEST_F(FullScreenAndBack, PointedAtEarlierTheAirTakesNoKeyboardFromALaterFullScreen) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air full screen on the second monitor"))
      << WhereTheAirIs();
  xdisplay::PointerTo(Air().Content(), 400, 300);
  xdisplay::Settle();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  xdisplay::Click(button);
  ASSERT_TRUE(xdisplay::Await(AirWindowedOnTheMainMonitor, "the air, 800 x 600, on the main monitor"))
      << WhereTheAirIs();
  xdisplay::Settle();
  xdisplay::Settle();
  ConsoleAnswers(console);
  xdisplay::Click(button);
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air back on the second monitor"))
      << WhereTheAirIs();
  xdisplay::Settle();
  xdisplay::Settle();
  ConsoleAnswers(console);
}

// A window manager may give the air its frame back only once it has raised the console
// at the program's word, and stack the new frame above the console then (metacity, now
// and then): the console is raised again, and stays in front. The air is left without
// its frame until the program has answered, so here the frame always comes late.
TEST_F(FullScreenAndBack, TheConsoleStaysInFrontOfTheAirFramedLate) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air full screen on the second monitor"))
      << WhereTheAirIs();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  xdisplay::SetFramed(Air(), false);
  xdisplay::Click(button);
  ASSERT_TRUE(xdisplay::Await(AirWindowedOnTheMainMonitor, "the air, 800 x 600, on the main monitor"))
      << WhereTheAirIs();
  xdisplay::Settle();
  xdisplay::Settle();
  EXPECT_TRUE(xdisplay::OnTop(button)) << "the air stands over the console's Full Screen button before its frame";
  xdisplay::SetFramed(Air(), true);
  xdisplay::Settle();  // the program has seen the air in its frame, and asked for the console in front
  EXPECT_TRUE(xdisplay::OnTop(button)) << "the air, in its frame again, stands over the console's Full Screen button";
  EXPECT_EQ(button.Caption(), caption::FullScreen);
  ConsoleAnswers(console);
}

// The window manager's own key (i3's Alt+F, pressed on the air) or its menu takes
// the air out of full screen: the caption follows, and the console's button brings
// it back to the second monitor.
TEST_F(FullScreenAndBack, TheButtonBringsTheAirBackAfterTheWindowManagersOwnKey) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air full screen on the second monitor"))
      << WhereTheAirIs();
  if (xdisplay::WindowManagerName() == "i3") {
    xdisplay::Focus(Air());
    xdisplay::Tap(XK_f, xdisplay::Alt);
    ASSERT_TRUE(xdisplay::Await([] { return !Air().FullScreen(); }, "i3 to take the air out of full screen"));
  } else {
    xdisplay::LeaveFullScreenByWindowManager(Air());
  }
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  EXPECT_TRUE(xdisplay::Await([&] { return button.Caption() == caption::FullScreen; }, "the caption to follow"));
  xdisplay::Click(button);
  EXPECT_TRUE(xdisplay::Await(AirFullScreenOnTheSecondMonitor, "the air back on the second monitor"))
      << WhereTheAirIs();
  EXPECT_EQ(button.Caption(), caption::ExitFullScreen);
  xdisplay::Settle();
  xdisplay::Settle();
  ConsoleAnswers(console);
}

}  // namespace
