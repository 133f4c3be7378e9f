#pragma once
// Clicks sent through the X server, as a mouse sends them, each timed to the
// pixels of a screen rectangle changing. A thread with a connection of its own
// sends the click (XTest) and waits for the X server to tell that drawing
// touched the rectangle (Damage), then reads the rectangle back (XGetImage) to
// see that it differs, while the program's event loop runs on the main thread
// as it always does: the time is what a viewer of that display sees, the
// program's whole path and the X server's included.
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace bench {

class ScreenProbe {
 public:
  ScreenProbe();  // connects to $DISPLAY; throws when it cannot, or lacks XTest
  ~ScreenProbe();
  ScreenProbe(const ScreenProbe&) = delete;
  ScreenProbe& operator=(const ScreenProbe&) = delete;

  struct Click {
    int64_t sent = 0;     // monotonic nanoseconds: the press and release flushed to the server
    int64_t changed = 0;  // the server told of drawing that changed the pixels; 0 if none within the limit
  };
  // Moves the pointer to `at`, clicks there and waits for `watched` (screen
  // coordinates) to change, running the event loop meanwhile.
  Click ClickAndWatch(QPoint at, QRect watched);

 private:
  struct Connection;
  Connection* x_;
};

}  // namespace bench
