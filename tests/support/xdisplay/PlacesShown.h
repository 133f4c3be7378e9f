#pragma once
// Every place the X server gave a window of the program's on the desktop while it was
// mapped, from the server's notices on a connection and a thread of its own. Where no
// compositor runs the screen shows the windows as the server has them, so a place the
// screen showed for too short a time for any reading of it is known all the same; a
// compositor shows a window as it chooses, and may leave a place out. The window's
// place on the desktop is that of its outermost window: the window manager's frame
// round it, or the window itself where it has none.
#include <QRect>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace xdisplay {

class PlacesShown {
 public:
  // Once it returns, every notice from then on is read.
  explicit PlacesShown(unsigned long window);
  ~PlacesShown();
  PlacesShown(const PlacesShown&) = delete;
  PlacesShown& operator=(const PlacesShown&) = delete;

  // Stops reading, once the server has sent every notice of what it has done so far:
  // each place the outermost window had while mapped, in turn.
  std::vector<QRect> Stop();
  // Whether a compositor ran as the reading began.
  bool Composited() const { return composited_; }

 private:
  void Read(void* display, unsigned long outermost);

  const unsigned long window_;
  bool composited_ = false;
  std::vector<QRect> places_;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace xdisplay
