// What the screen shows of the console after each change of its Full Screen caption,
// against the console's own picture, under GNOME Shell and mutter
// (tests/CMakeLists.txt): their compositor before 46 can keep a window's older
// picture, and the rows make its loss of a paint common, not certain
// (XDISPLAY_LATE_DAMAGE_CLEARING, tests/support/xdisplay/WindowManager.h).
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMainMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 800, 600);

class ConsolePicture : public TallovarOnX {
 protected:
  // The screen shows the console's content, one pixel for one, as the console painted it last.
  static bool Shown(const fw::Window& console) {
    QWidget* content = console.Content();
    const QRect place(xdisplay::DeviceGeometry(console).topLeft() + content->mapTo(console.Handle(), QPoint()),
                      content->size());
    return xdisplay::ScreenPixels(place) == ui::Grab(console).convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(ConsolePicture, ShowsEachFullScreenCaption) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  for (int step = 1; step <= 4; ++step) {
    const bool out = step % 2 == 1;
    const QString caption = out ? caption::FullScreen : caption::ExitFullScreen;
    SCOPED_TRACE(QString("step %1, %2").arg(step).arg(out ? "out of full screen" : "back").toStdString());
    xdisplay::Click(button);
    ASSERT_TRUE(xdisplay::Await([&] { return out ? AirWindowedOn(kMainMonitor) : AirFullScreenOn(kSecondMonitor); },
                                out ? "the air, 800 x 600, on the main monitor" : "the air back on its monitor"))
        << WhereTheAirIs();
    ASSERT_TRUE(xdisplay::Await([&] { return button.Caption() == caption; }, "the caption " + caption));
    ASSERT_TRUE(xdisplay::Await([&] { return Shown(console); }, "the console's picture on the screen"));
  }
}

}  // namespace
