// Full screen on a desktop of one monitor, under each window manager
// (tests/CMakeLists.txt): the air opens as a window and the console's Full Screen
// button says so; its first press puts the air full screen, over the console, which
// keeps the keyboard; the console's key takes it out again, the console in front.
// The caption tells the air's state all along, also where i3 ends full screen itself.
// A question the console asks shows over the full-screen air.
#include <QApplication>
#include <QPushButton>

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/xdisplay/Questions.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMonitor(0, 0, 1280, 1024);

class FullScreenOnOneMonitor : public TallovarOnX {
 protected:
  static bool AirWindowed() {
    return !Air().FullScreen() && xdisplay::DeviceGeometry(Air()).size() == QSize(800, 600);
  }
  static bool AirFullScreen() { return Air().FullScreen() && xdisplay::DeviceGeometry(Air()) == kMonitor; }
};

TEST_F(FullScreenOnOneMonitor, TheCaptionTellsTheAirsStateFromTheStart) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && !xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  EXPECT_TRUE(AirWindowed()) << WhereTheAirIs();
  EXPECT_EQ(button.Caption(), caption::FullScreen) << "the caption as the game starts";

  xdisplay::Click(button);
  if (xdisplay::WindowManagerName() == "i3") {
    // i3 ends a window's full screen as soon as another window of its workspace is
    // activated, and the console takes the keyboard back: the caption says so.
    EXPECT_TRUE(xdisplay::Await([&] { return AirWindowed() && button.Caption() == caption::FullScreen; },
                                "i3 to end the air's full screen, and the caption to follow"))
        << WhereTheAirIs();
    EXPECT_EQ(QApplication::activeWindow(), console.Handle());
    return;
  }
  ASSERT_TRUE(xdisplay::Await(AirFullScreen, "the air full screen")) << WhereTheAirIs();
  xdisplay::Settle();
  EXPECT_EQ(button.Caption(), caption::ExitFullScreen);
  ConsoleAnswers(console);

  xdisplay::Tap(XK_f, xdisplay::Alt);
  ASSERT_TRUE(xdisplay::Await(AirWindowed, "the air an 800 x 600 window again")) << WhereTheAirIs();
  xdisplay::Settle();  // the window manager has stacked it, and the program answered
  xdisplay::Settle();  // and handled what the program asked of it then
  EXPECT_EQ(button.Caption(), caption::FullScreen);
  EXPECT_TRUE(xdisplay::OnTop(button)) << "the air stands over the console's Full Screen button";
  ConsoleAnswers(console);
}

// The console keeps the keyboard under the full-screen air (where i3 does not end its
// full screen): a key that makes it ask a question shows the question over the air,
// where the operator reads it and answers it.
TEST_F(FullScreenOnOneMonitor, AQuestionFromTheConsoleShowsOverTheAir) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && !xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  SetToAskForAPlayerNotStored(console);
  xdisplay::Click(console.Get<fw::PushButton>("btn_FullScreen"));
  if (xdisplay::WindowManagerName() != "i3") {
    ASSERT_TRUE(xdisplay::Await(AirFullScreen, "the air full screen")) << WhereTheAirIs();
  }
  xdisplay::Settle();
  xdisplay::Settle();
  xdisplay::AwaitTheKeyboard(console.Handle());
  console.SetFocus();
  WithRealDialogs real;
  bool shown = false;
  WhenModalOpens([&](QWidget* box) {
    xdisplay::AwaitTheKeyboard(box);
    xdisplay::Settle();  // the window manager has stacked what the question's keyboard changed
    xdisplay::Settle();  // and what the program asked of it then
    const auto* ok = box->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(xdisplay::OnTop(ok)) << "the question under the air, which is "
                                     << (Air().FullScreen() ? "full screen" : "windowed");
    shown = true;
    xdisplay::AnswerBy(xdisplay::Answer::Return, box, "OK", "");
  });
  xdisplay::Tap(XK_s, xdisplay::Shift);
  EXPECT_TRUE(xdisplay::Await([&] { return shown && !QApplication::activeModalWidget(); }, "the question answered"));
}

}  // namespace
