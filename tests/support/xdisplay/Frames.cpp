// The window manager's frames around the program's windows: where a frame lies,
// whether a window is in one, and a window's frame taken away and given back.
#include <QRect>
#include <QWidget>
#include <map>
#include <vector>

#include "framework/windows/Window.h"
#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xlib.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {

namespace {
// The outermost window around the window below the root: the window manager's frame,
// or the window itself where it has none.
::Window FrameOf(Display* display, ::Window window) {
  ::Window root = 0, parent = 0, *children = nullptr, top = window;
  unsigned count = 0;
  for (::Window at = top; XQueryTree(display, at, &root, &parent, &children, &count); at = parent) {
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    top = parent;
  }
  return top;
}
}  // namespace

QRect FramedGeometry(const fw::Window& window) {
  Display* display = detail::Connection();
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, FrameOf(display, window.Handle()->winId()), &attributes)) return {};
  return QRect(attributes.x, attributes.y, attributes.width, attributes.height);
}

bool Framed(const fw::Window& window) {
  return FrameOf(detail::Connection(), window.Handle()->winId()) != window.Handle()->winId();
}

void SetFramed(const fw::Window& window, bool framed) {
  // The hints the program set (Qt sets them on every window), kept while it is unframed.
  static std::map<unsigned long, std::vector<long>> programs;
  Display* display = detail::Connection();
  const unsigned long id = window.Handle()->winId();
  const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  const auto write = [&](std::vector<long> values) {
    if (values.empty())
      XDeleteProperty(display, id, hints);
    else
      XChangeProperty(display, id, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char*>(values.data()),
                      int(values.size()));
  };
  if (!framed) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, id, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &left, &data);
    std::vector<long>& program = programs[id];
    if (format == 32) program.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data) XFree(data);
    std::vector<long> bare = program;
    bare.resize(5);     // flags, functions, decorations, input mode, status
    bare[0] |= 1 << 1;  // the decorations are given
    bare[2] = 0;        // none
    write(bare);
  } else if (const auto kept = programs.find(id); kept != programs.end()) {
    write(kept->second);
    programs.erase(kept);
  }
  XSync(display, False);
  Settle();
}

}  // namespace xdisplay
