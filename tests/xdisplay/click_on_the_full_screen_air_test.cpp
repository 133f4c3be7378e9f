// The operator's click on the full-screen air on a desktop of one monitor, under the
// window managers of tests/CMakeLists.txt: put full screen from the console's button,
// the air covers the console, which keeps the keyboard, and the pointer rests on the
// air where the button was. The window manager has given the air the keyboard as it
// made it full screen (xfwm4, and GNOME Shell most times, only as the click comes), and
// the program handed it back to the console: the click where the pointer rests gives it
// to the air, whose Escape then takes it out of full screen.
#include <QApplication>
#include <QCursor>

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/support/Ui.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMonitor(0, 0, 1280, 1024);

class ClickOnTheFullScreenAir : public TallovarOnX {
 protected:
  // The screen's pixel under the pointer is the air's own there.
  static bool ShowsTheAirUnderThePointer() {
    const QPoint at = QCursor::pos();
    const QImage screen = xdisplay::ScreenPixels(QRect(at, QSize(1, 1)));
    const QImage air = ui::Grab(Air());
    return screen.pixel(0, 0) == air.pixel(Air().Content()->mapFromGlobal(at));
  }
};

TEST_F(ClickOnTheFullScreenAir, TheAirTakesTheKeyboardFromTheConsoleUnderIt) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && !xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  xdisplay::Click(button);
  ASSERT_TRUE(xdisplay::Await([] { return Air().FullScreen() && xdisplay::DeviceGeometry(Air()) == kMonitor; },
                              "the air full screen"))
      << WhereTheAirIs();
  xdisplay::Settle();
  xdisplay::Settle();
  ASSERT_FALSE(xdisplay::OnTop(button)) << "the console stands over the full-screen air";
  ASSERT_EQ(QApplication::activeWindow(), console.Handle()) << "the keyboard with " << KeyboardHolder();

  // As the operator, who clicks the air once he sees it there: GNOME Shell shows the
  // air full screen some 0.2 s after the X server has it so, and until then takes a
  // click where the console still shows for one on the console, and raises that.
  ASSERT_TRUE(xdisplay::Await([] { return ShowsTheAirUnderThePointer(); }, "the screen to show the air"));
  xdisplay::ClickHereUnhandled();
  xdisplay::Settle();
  ASSERT_TRUE(xdisplay::Await([] { return QApplication::activeWindow() == Air().Handle(); }, "the air's keyboard"))
      << "the keyboard with " << KeyboardHolder();
  // As the operator, who types once he sees the air take the keyboard: the window
  // manager is done with what the click made it do.
  xdisplay::Settle();
  ASSERT_EQ(QApplication::activeWindow(), Air().Handle()) << "the keyboard back with " << KeyboardHolder();
  xdisplay::Tap(XK_Escape);
  EXPECT_TRUE(
      xdisplay::Await([] { return !Air().FullScreen() && xdisplay::DeviceGeometry(Air()).size() == QSize(800, 600); },
                      "Escape on the air to take it out of full screen"))
      << WhereTheAirIs();
  EXPECT_EQ(button.Caption(), caption::FullScreen);
}

}  // namespace
