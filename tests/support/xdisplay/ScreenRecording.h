#pragma once
// What an area of the screen shows over a while, as a keyer taking a monitor sees it:
// read again and again, as fast as the X server answers, on a thread and a connection
// of its own, so that a picture shown for a single frame is read too.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <atomic>
#include <thread>
#include <vector>

namespace xdisplay {

class ScreenRecording {
 public:
  struct Picture {
    QImage pixels;
    // Since the recording began: the first reading that showed it, and the first
    // that showed another (or the end).
    double fromMs = 0;
    double untilMs = 0;
    // Read before a window named `awaited` was among the window manager's windows
    // (_NET_CLIENT_LIST), so with nothing of it on the screen: what was there. The
    // first reading always counts so.
    bool before = false;
    // Without a compositor, where the awaited window lay at the readings that showed
    // the picture while it was viewable (the area's coordinates): the screen showed the
    // window's own pixels there, as the X server holds them.
    QRegion awaitedOwn;
  };

  // Reads the area once before it returns, then on; `awaited` names the window
  // whose coming is recorded (its title).
  ScreenRecording(const QRect& area, const QString& awaited);
  ~ScreenRecording();
  ScreenRecording(const ScreenRecording&) = delete;
  ScreenRecording& operator=(const ScreenRecording&) = delete;

  // Stops reading: each picture read in turn, one entry for each run of readings
  // that showed it. Past kMostPictures, the readings are only counted.
  std::vector<Picture> Stop();
  // The readings made so far, each once it is done.
  int Readings() const { return readings_; }
  static constexpr int kMostPictures = 100;

 private:
  void Record();

  const QRect area_;
  const QString awaited_;
  std::vector<Picture> pictures_;
  std::atomic<bool> stop_{false};
  std::atomic<int> readings_{0};
  std::thread reader_;
};

}  // namespace xdisplay
