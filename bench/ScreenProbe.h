#pragma once
// Clicks sent through the X server, as a mouse sends them, each timed to the
// pixels of a screen rectangle changing. The probe's connection of its own
// sends the click (XTest) and waits for the X server to tell that drawing
// touched the rectangle (Damage), then reads the rectangle back (XGetImage) to
// see that it differs: the time is what a viewer of that display sees, the
// program's whole path and the X server's included. The clicked program runs
// in a process of its own, or in this one (its event loop running on the main
// thread as it always does while a thread of the probe waits).
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

namespace bench {

class ScreenProbe {
 public:
  static constexpr int kWaitMs = 60'000;  // only a hang takes longer

  ScreenProbe();  // connects to $DISPLAY; throws when it cannot, or lacks XTest
  ~ScreenProbe();
  ScreenProbe(const ScreenProbe&) = delete;
  ScreenProbe& operator=(const ScreenProbe&) = delete;

  struct Click {
    int64_t sent = 0;     // monotonic nanoseconds: the press and release flushed to the server
    int64_t changed = 0;  // the server told of drawing that changed the pixels; 0 if none within the limit
  };
  // Moves the pointer to `at`, clicks there and waits for `watched` (screen
  // coordinates) to change, for up to `limitMs`: the clicked program runs in
  // another process.
  Click ClickAndWait(QPoint at, QRect watched, int limitMs = kWaitMs);
  // The same for a program of this process, whose event loop runs meanwhile.
  Click ClickAndWatch(QPoint at, QRect watched);

  struct Followed {
    int64_t sent = 0;
    std::vector<int64_t> changes;  // each time drawing changed the followed pixel
  };
  // Clicks at `at`, then follows the pixel at `followed` for `forMs`: every
  // picture of a movement that reached the screen there.
  Followed ClickAndFollow(QPoint at, QPoint followed, int forMs);

 private:
  struct Connection;
  Connection* x_;
};

}  // namespace bench
