#pragma once
// A known picture on an area of the desktop, beneath every window: a window of the
// tests' own that the X server paints by itself, tiled with a pattern no window of the
// program draws and that is not the key green. What a monitor shows before a window
// of the program comes there, and once it has gone, is then that and nothing else.
#include <QImage>
#include <QRect>

namespace xdisplay {

class Backdrop {
 public:
  // Returns once it is shown.
  explicit Backdrop(const QRect& area);
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // The area as it shows it.
  QImage Picture() const;
  // Whether the screen shows it, where no window of a desktop's own lies over it (a
  // bar along an edge).
  bool Shown() const;

 private:
  const QRect area_;
  unsigned long window_ = 0;
};

}  // namespace xdisplay
