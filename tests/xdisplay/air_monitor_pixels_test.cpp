// What the keyer takes from the air's monitor under each window manager and
// compositor (tests/CMakeLists.txt): as the air comes up at a game's start, as it is
// minimised and restored, and through a commercial fade, the monitor shows the
// air's own pixels and nothing of a compositor's (its fades, its shadows, its grey).
// The air asks compositors to leave it alone; picom, which does not listen, runs
// with the air left out of its fades and shadows, as the README says.
#include <QImage>
#include <cstdint>
#include <QString>

#include "framework/base/Ticks.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kSecondMonitor(1280, 0, 800, 600);

class AirMonitorPixels : public TallovarOnX {
 protected:
  void TearDown() override {
    TallovarOnX::TearDown();
    fw::testing::SetTicksSource(nullptr);
  }
  int64_t now_ = 0;
  static QImage AirPicture() { return ui::Grab(Air()).convertToFormat(QImage::Format_RGB32); }
  static QImage Monitor() { return xdisplay::ScreenPixels(kSecondMonitor); }
  // The monitor's pixels that are none of the pictures' at their place.
  static int Foreign(const QImage& shown, const QImage& one, const QImage& other, QRgb* example) {
    int found = 0;
    for (int y = 0; y < shown.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      const auto* first = reinterpret_cast<const QRgb*>(one.constScanLine(y));
      const auto* second = reinterpret_cast<const QRgb*>(other.constScanLine(y));
      for (int x = 0; x < shown.width(); ++x)
        if (row[x] != first[x] && row[x] != second[x] && ++found == 1) *example = row[x];
    }
    return found;
  }
  // The monitor read again and again until it shows the air's picture (`now`),
  // each reading showing at each pixel only that picture's or `before`'s: what
  // the monitor showed before the change, or the air's picture before it.
  static void OnlyTheAirs(const QImage& before, const QImage& now, const QString& when) {
    int worst = 0, readings = 0;
    QRgb example = 0;
    QImage worstShown;
    xdisplay::Await(
        [&] {
          const QImage shown = Monitor();
          ++readings;
          if (const int foreign = Foreign(shown, before, now, &example); foreign > worst) {
            worst = foreign;
            worstShown = shown;
          }
          return shown == now;
        },
        "the air's picture on its monitor " + when);
    if (worst > 0) ui::Screenshot(worstShown, "air_monitor_" + xdisplay::WindowManagerName() + "_" + when);
    EXPECT_EQ(worst, 0) << "pixels of neither the air nor what was there before, " << when.toStdString()
                        << ", in one of " << readings << " readings, such as #" << std::hex << example;
  }
};

TEST_F(AirMonitorPixels, OnlyTheAirsOwnAfterMapRestoreAndACommercialFade) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  const QImage empty = Monitor();
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return xdisplay::DeviceGeometry(Air()) == kSecondMonitor; },
                              "the air full screen on its monitor"));
  xdisplay::Settle();
  EXPECT_EQ(xdisplay::NumberProperty(Air(), "_NET_WM_BYPASS_COMPOSITOR"), 1) << "asked to be left alone";
  OnlyTheAirs(empty, AirPicture(), "after_map");

  xdisplay::Minimise(Air());
  const QImage minimised = Monitor();
  xdisplay::Restore(Air());
  ASSERT_TRUE(xdisplay::Await([] { return xdisplay::DeviceGeometry(Air()) == kSecondMonitor; },
                              "the air full screen on its monitor again"));
  OnlyTheAirs(minimised, AirPicture(), "after_restore");

  // The commercial board faded in a step at a time, the fade's clock moved on by hand.
  now_ = fw::Ticks();
  fw::testing::SetTicksSource([this] { return now_; });
  xdisplay::Focus(console);
  xdisplay::Click(console.Find("btn_fadescore"));
  auto& timer = Air().Get<fw::Timer>("CommercialTimer");
  QImage step = AirPicture();
  for (int steps = 0; timer.Mode() != 0; ++steps) {
    ASSERT_LT(steps, 40) << "the fade ends";
    now_ += 3;
    timer.Fire();
    xdisplay::Sync();
    const QImage next = AirPicture();
    OnlyTheAirs(step, next, QString("in_the_fade_step_%1").arg(steps));
    step = next;
  }
  EXPECT_TRUE(OffGreen(step, Air().Find("cvs_commercial"))) << "the commercial board on air";
}

}  // namespace
