// What the keyer takes from the air's monitor under each window manager and
// compositor (tests/CMakeLists.txt): as the air comes up at a game's start, as it is
// minimised and restored, as it goes back to full screen from the console, and through
// a commercial fade, the monitor shows the air's own pixels and nothing of a
// compositor's (its fades, its shadows, its grey), nor of the window manager's (a
// frame, an unpainted window, the air put elsewhere first). The air asks compositors to
// leave it alone; picom, which does not listen, runs with the air left out of its fades
// and shadows, and Cinnamon with its window effects off, as the README says. Before the
// air comes, the monitor shows a pattern of the test's own, which is neither the air
// nor its green, so that an unpainted air showing what was there is told apart.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QThread>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/Ticks.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/support/xdisplay/Backdrop.h"
#include "tests/support/xdisplay/PlacesShown.h"
#include "tests/support/xdisplay/ScreenRecording.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kSecondMonitor(1280, 0, 800, 600);

// Each exposure of the air (the X server has not had its pixels there yet, or has lost
// them, and shows what it shows of a window not painted) reaches the program only once
// the screen has been read after it: what the air's monitor shows before the air
// paints is read, however fast the machine paints.
class ExposuresRead : public QObject {
 public:
  explicit ExposuresRead(const xdisplay::ScreenRecording& recording) : recording_(recording) {
    qApp->installEventFilter(this);
  }
  ~ExposuresRead() override { qApp->removeEventFilter(this); }
  ExposuresRead(const ExposuresRead&) = delete;
  ExposuresRead& operator=(const ExposuresRead&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* air = fw::IfOpen<wdw_Scoreboard>();
    if (event->type() != QEvent::Expose || !air || watched != air->Handle()->windowHandle()) return false;
    // The reading under way may have begun before the exposure: the one after it.
    const int begun = recording_.Readings() + 1;
    const QDeadlineTimer deadline(10000);  // bounds a hang
    while (recording_.Readings() <= begun && !deadline.hasExpired()) QThread::yieldCurrentThread();
    EXPECT_FALSE(deadline.hasExpired()) << "no reading of the screen after an exposure of the air";
    return false;
  }

 private:
  const xdisplay::ScreenRecording& recording_;
};

class AirMonitorPixels : public TallovarOnX {
 protected:
  void TearDown() override {
    TallovarOnX::TearDown();
    fw::testing::SetTicksSource(nullptr);
  }
  int64_t now_ = 0;
  static QImage AirPicture() { return ui::Grab(Air()).convertToFormat(QImage::Format_RGB32); }
  static QImage Monitor() { return xdisplay::ScreenPixels(kSecondMonitor); }
  // The monitor's pixels that are none of the pictures' at their place; within `own`
  // none of the first `ownPictures`.
  static int Foreign(const QImage& shown, const std::vector<const QImage*>& pictures, QRgb* example,
                     const QRegion& own = {}, size_t ownPictures = 0) {
    int found = 0;
    for (int y = 0; y < shown.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      for (int x = 0; x < shown.width(); ++x) {
        const size_t count = own.contains(QPoint(x, y)) ? ownPictures : pictures.size();
        bool known = false;
        for (size_t picture = 0; picture < count; ++picture)
          known = known || reinterpret_cast<const QRgb*>(pictures[picture]->constScanLine(y))[x] == row[x];
        if (!known && ++found == 1) *example = row[x];
      }
    }
    return found;
  }
  static int Foreign(const QImage& shown, const QImage& one, const QImage& other, QRgb* example) {
    return Foreign(shown, {&one, &other}, example);
  }
  // The air full screen on its monitor as the window manager holds it, settled, and
  // its picture there.
  static void AwaitTheAirOnItsMonitor(const QString& when) {
    ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor " + when))
        << WhereTheAirIs();
    xdisplay::Settle();
    xdisplay::Await([] { return Monitor() == AirPicture(); }, "the air's picture on its monitor " + when);
  }
  // What the monitor shows from before `bringTheAir` until the air is full screen on
  // it and drawn, each exposure of the air read.
  static void Recorded(const QString& when, const std::function<void()>& bringTheAir) {
    xdisplay::ScreenRecording recording(kSecondMonitor, "Scoreboard");
    {
      const ExposuresRead exposures(recording);
      bringTheAir();
      ASSERT_NO_FATAL_FAILURE(AwaitTheAirOnItsMonitor(when));
    }
    OnlyWhatWasThereOrTheAir(recording, when);
  }
  // Every picture the monitor showed while the air came, read from before it came:
  // at each pixel, what the monitor showed before the window manager took the air
  // (its first picture, and any other read before that), the air's picture as
  // finally drawn, or the air's own green where it is not painted yet (the key:
  // nothing on air). Where the screen showed the air's own window (no compositor),
  // only the air's picture or its green. A reading made while the screen was part
  // drawn passes; a pixel of anything else, even one, fails it.
  static void OnlyWhatWasThereOrTheAir(xdisplay::ScreenRecording& recording, const QString& when) {
    const std::vector<xdisplay::ScreenRecording::Picture> pictures = recording.Stop();
    const QImage air = AirPicture();
    EXPECT_FALSE(pictures.front().pixels == air)
        << "the air on its monitor already as the recording began, " << when.toStdString();
    QImage unpainted(air.size(), air.format());
    unpainted.fill(qRgb(0x00, 0xFF, 0x00));
    std::vector<const QImage*> known = {&air, &unpainted};
    for (const auto& picture : pictures)
      if (picture.before) known.push_back(&picture.pixels);
    int strays = 0, worst = 0;
    QRgb example = 0;
    QImage worstShown;
    std::string seen;
    for (const auto& picture : pictures) {
      // One read before the air came is what was there, but where the air showed already.
      const int foreign = Foreign(
          picture.pixels, picture.before ? std::vector<const QImage*>{&air, &unpainted, &picture.pixels} : known,
          &example, picture.awaitedOwn, 2);
      if (foreign == 0) continue;
      ++strays;
      seen += QString(" %1 pixels for %2 ms at %3 ms (such as #%4);")
                  .arg(foreign)
                  .arg(picture.untilMs - picture.fromMs, 0, 'f', 0)
                  .arg(picture.fromMs, 0, 'f', 0)
                  .arg(example & 0xFFFFFF, 6, 16, QChar('0'))
                  .toStdString();
      if (foreign > worst) {
        worst = foreign;
        worstShown = picture.pixels;
      }
    }
    if (strays > 0) ui::Screenshot(worstShown, "air_monitor_" + xdisplay::WindowManagerName() + "_" + when);
    EXPECT_EQ(strays, 0) << "pictures on the air's monitor " << when.toStdString()
                         << " of neither what was there nor the air, of " << pictures.size() << " pictures in "
                         << recording.Readings() << " readings over " << pictures.back().untilMs << " ms:" << seen;
    EXPECT_TRUE(pictures.back().pixels == air) << "the air's picture last, " << when.toStdString();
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

// From before the air maps at a game's start until it is full screen and drawn,
// and from its being minimised (i3: its monitor given another workspace) until it is
// restored.
TEST_F(AirMonitorPixels, OnlyWhatWasThereOrTheAirAsItMapsAndIsRestored) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  // What the monitor shows without the air: neither the air's pixels nor its green.
  const xdisplay::Backdrop backdrop(kSecondMonitor);
  ASSERT_NO_FATAL_FAILURE(Recorded("as_the_game_starts", [] { EnterGame<wdw_ScoreControl_Basketball>("Basketball"); }));
  EXPECT_EQ(xdisplay::NumberProperty(Air(), "_NET_WM_BYPASS_COMPOSITOR"), 1) << "asked to be left alone";

  xdisplay::Minimise(Air());
  xdisplay::Await([&] { return backdrop.Shown(); }, "the air off its monitor");
  Recorded("restored", [] { xdisplay::Restore(Air()); });
}

// From the console's Full Screen button, the air windowed on the main monitor, until
// the air is full screen and drawn on its own monitor again; and where no compositor
// runs, so that the screen shows the air wherever the X server has it, however briefly,
// it lay on its monitor only as the whole of it: never in a frame, nor windowed.
TEST_F(AirMonitorPixels, OnlyWhatWasThereOrTheAirBackToFullScreen) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  const xdisplay::Backdrop backdrop(kSecondMonitor);
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_NO_FATAL_FAILURE(AwaitTheAirOnItsMonitor("as_the_game_starts"));
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  xdisplay::Click(button);
  ASSERT_TRUE(
      xdisplay::Await([&] { return !Air().FullScreen() && backdrop.Shown(); }, "the air windowed, off its monitor"));
  xdisplay::Settle();
  xdisplay::PlacesShown places(Air().Handle()->winId());
  Recorded("back_to_full_screen", [&] { xdisplay::Click(button); });
  for (const QRect& place : places.Stop())
    EXPECT_TRUE(places.Composited() || !place.intersects(kSecondMonitor) || place == kSecondMonitor)
        << "the air, its frame included, lay " << place.width() << " x " << place.height() << " at " << place.x()
        << ", " << place.y() << " on its monitor";
}

// The commercial board faded in a step at a time, the fade's clock moved on by hand:
// after each step the monitor shows the step before or this one, pixel by pixel.
TEST_F(AirMonitorPixels, OnlyTheAirsOwnInACommercialFade) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_NO_FATAL_FAILURE(AwaitTheAirOnItsMonitor("before_the_fade"));
  now_ = fw::Ticks();
  fw::testing::SetTicksSource([this] { return now_; });
  xdisplay::Click(console.Find("btn_fadescore"));
  auto& timer = Air().Get<fw::Timer>("CommercialTimer");
  QImage step = AirPicture();
  // A compositor shows what the air drew a frame or more later.
  xdisplay::Await([&] { return Monitor() == step; }, "the air's picture on its monitor as the fade begins");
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
