// The on-air window on a scaled desktop (the binary runs once per scaling,
// tests/CMakeLists.txt): 800 x 600 device pixels, its picture drawn one pixel
// for one, while the console follows the desktop's scaling.
#include <QWidget>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

class ScaledAir : public TallovarOnX {
 protected:
  // The screen shows the air's picture, one device pixel for each of its
  // pixels, once the air is in front of the larger console.
  static bool AirShown() {
    xdisplay::Focus(Air());
    return xdisplay::DevicePixels(Air()) == ui::Grab(Air()).convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(ScaledAir, TheAirIs800By600DevicePixelsDrawnOneToOne) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  const qreal scale = console.Handle()->devicePixelRatioF();
  ASSERT_GT(scale, 1.0) << "the desktop is scaled";
  const QRect device = xdisplay::DeviceGeometry(console);
  EXPECT_EQ(device.width(), qRound(console.Handle()->width() * scale)) << "the console follows the scaling";

  ScoreByKeyAndByClick(console, "2");
  EXPECT_TRUE(xdisplay::Await([] { return xdisplay::DeviceGeometry(Air()).size() == QSize(800, 600); },
                              "the air at 800 x 600 device pixels"));
  EXPECT_EQ(Air().Width(), 800);
  EXPECT_EQ(Air().Height(), 600);
  EXPECT_TRUE(xdisplay::Await(AirShown, "the air's picture on the screen"));
  const QImage air = xdisplay::DevicePixels(Air());
  EXPECT_EQ(air.pixel(400, 300), qRgb(0x00, 0xFF, 0x00)) << "the key green";
  EXPECT_TRUE(Inked(air, Air().Find("txt_homescore"))) << "the home score's digits where the strip has them";
  xdisplay::ScreenshotDesktop(QString("scaled_air_at_%1").arg(scale));

  // What changes on air reaches the screen, one to one.
  xdisplay::Focus(console);
  xdisplay::Tap(XK_Up, xdisplay::Ctrl);
  EXPECT_EQ(OnAir("txt_homescore"), "4");
  EXPECT_TRUE(xdisplay::Await(AirShown, "the new score on the screen"));
}

}  // namespace
