// What the air's monitor shows under a Wayland compositor as a game starts, and as the
// air comes back to full screen after Exit Full Screen: read again and again from
// before each change until the air is full screen there with its own picture, each
// reading shows, pixel by pixel, what the monitor showed before (the desktop, the
// windowed air), the air's own picture or its green (nothing on air yet), never a
// picture of the compositor's own making (the air faded, scaled or cross-faded by an
// animation, or shown in its frame or at its windowed size elsewhere than it stood),
// which the keyer would put on air.
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/wayland/TallovarOnWayland.h"

namespace {

// The air's monitor read again and again on a thread of its own (as fast as KWin's
// server answers), as long as it lives: each reading's pixels are those of the first
// reading (what the monitor showed before), of the monitor without the air, of the
// air's own picture (read at the end), or its green. Each picture is kept once for
// each run of readings that showed it.
class MonitorReadings {
 public:
  explicit MonitorReadings(const QImage& withoutTheAir)
      : before_(wayland::AirMonitor()), empty_(withoutTheAir), reader_([this] {
          while (!stop_) {
            QImage shown = wayland::AirMonitor();
            ++readings_;
            if (pictures_.empty() || pictures_.back() != shown) pictures_.push_back(std::move(shown));
          }
        }) {}
  ~MonitorReadings() { Stop(); }
  MonitorReadings(const MonitorReadings&) = delete;
  MonitorReadings& operator=(const MonitorReadings&) = delete;
  // Stops reading; the count of pictures read with a pixel of none of those allowed,
  // the worst of them kept as `worst`.
  int Foreign(const QImage& air, QImage* worst, std::string* seen) {
    Stop();
    const QRgb green = qRgb(0x00, 0xFF, 0x00);
    int strays = 0, most = 0;
    for (size_t at = 0; at < pictures_.size(); ++at) {
      const QImage& shown = pictures_[at];
      int foreign = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const QRgb pixel = shown.pixel(x, y);
          foreign +=
              pixel != before_.pixel(x, y) && pixel != empty_.pixel(x, y) && pixel != air.pixel(x, y) && pixel != green;
        }
      if (foreign == 0) continue;
      ++strays;
      *seen += " picture " + std::to_string(at + 1) + ": " + std::to_string(foreign) + " pixels;";
      if (foreign > most) {
        most = foreign;
        *worst = shown;
      }
    }
    *seen += " of " + std::to_string(pictures_.size()) + " pictures in " + std::to_string(readings_) + " readings";
    return strays;
  }

 private:
  void Stop() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
  }

  const QImage before_, empty_;
  std::vector<QImage> pictures_;
  int readings_ = 0;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

class AirMonitorPixels : public TallovarOnWayland {
 protected:
  // What the monitor shows from before `change` until the air is full screen on it
  // with its own picture: only what it showed before, the air, or the air's green.
  void OnlyWhatWasThereOrTheAir(const char* when, const std::function<void()>& change) {
    MonitorReadings readings(withoutTheAir_);
    change();
    ASSERT_TRUE(xdisplay::Await(AirFullScreenOnItsMonitor, "the air full screen on its monitor")) << AsShown();
    const QImage air = ui::Grab(Air()).convertToFormat(QImage::Format_RGB32);
    xdisplay::Await([&] { return wayland::AirMonitor() == air; }, QString("the air's picture on its monitor ") + when);
    QImage worst;
    std::string seen;
    const int strays = readings.Foreign(air, &worst, &seen);
    if (strays > 0) ui::Screenshot(worst, Shot("air_monitor_") + when);
    EXPECT_EQ(strays, 0) << "the air's monitor showed pictures of neither what was there nor the air " << when
                         << " (the worst one in build/screenshots/):" << seen;
  }
  // What the monitor shows before the game: the desktop.
  const QImage withoutTheAir_ = wayland::AirMonitor();
};

TEST_F(AirMonitorPixels, OnlyWhatWasThereOrTheAirAtTheStartAndBackInFullScreen) {
  ASSERT_NO_FATAL_FAILURE(
      OnlyWhatWasThereOrTheAir("as_the_game_starts", [] { EnterGame<wdw_ScoreControl_Basketball>("Basketball"); }));
  auto& console = *fw::IfOpen<wdw_ScoreControl_Basketball>();
  xdisplay::Focus(console);  // the operator's click on the console
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(QString("round %1").arg(round).toStdString());
    const QImage fullScreen = wayland::AirMonitor();
    xdisplay::Click(button);
    ASSERT_TRUE(xdisplay::Await(AirWindowed, "the air out of full screen")) << AsShown();
    // The windowed air drawn where the compositor put it: the monitor no longer shows
    // the full-screen air, and shows the same before and after the compositor has
    // handled all that came before.
    xdisplay::Await(
        [&] {
          const QImage shown = wayland::AirMonitor();
          wayland::Desktop().RoundTrip();
          return shown != fullScreen && wayland::AirMonitor() == shown;
        },
        "the air's monitor settled with the air windowed");
    ASSERT_NO_FATAL_FAILURE(OnlyWhatWasThereOrTheAir("back_to_full_screen", [&] { xdisplay::Click(button); }));
  }
}

}  // namespace
