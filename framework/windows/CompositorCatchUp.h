#pragma once
// A compositor that can go on showing a window as it was before its last paint:
// mutter before 46 (GNOME Shell's on X11, as Debian 12, Ubuntu 22.04 and RHEL 9 ship
// it). As it draws a frame it queues the request that clears a window's damage on its
// window manager's connection to the X server, and reads the window's picture on
// another; a paint that reaches the server between the read and that request raises
// no damage, as the damage it adds to is not cleared yet, and the request then clears
// it: the screen keeps the older picture until the window paints again. mutter 46
// sends the request at once. Under a Wayland session it reads XWayland's windows
// otherwise, and loses nothing.
#include <memory>

class QWidget;

namespace fw::detail {

class CompositorCatchUp {
 public:
  virtual ~CompositorCatchUp() = default;
  // Around the window's own paint to the screen, the repaint of what Qt was asked to
  // update: the paints in between are what reached the screen.
  virtual void PaintBegins() = 0;
  virtual void PaintEnds() = 0;
  // The window system showed the window anew: all of it went to the screen.
  virtual void Exposed() = 0;
};

// Keeps the screen showing the top-level window's last paint where the compositor can
// lose it: once a window of the program has stopped painting, a request the window
// manager answers on that connection (so the queued clearing has reached the server
// once the answer comes), then what each window painted before it is shown again.
// One request serves every window of the program, its other top-level widgets too
// (boxes, dialogs, pop-ups) while they are shown. Nothing waits on the answer. None
// under any other window manager, or off X.
std::unique_ptr<CompositorCatchUp> KeepCompositorCurrent(QWidget& frame);

}  // namespace fw::detail
