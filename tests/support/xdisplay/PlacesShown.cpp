#include "tests/support/xdisplay/PlacesShown.h"

#include <poll.h>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

// Where a window of the root lies, its border included; empty once it is gone.
QRect PlaceOf(Display* display, ::Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  const int border = attributes.border_width;
  return {attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border};
}

bool Mapped(Display* display, ::Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
}

}  // namespace

PlacesShown::PlacesShown(unsigned long window) : window_(window) {
  Display* display = XOpenDisplay(nullptr);
  // The root's children (the frames, a window without one) and the window's own
  // parent, from now on.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSelectInput(display, window, StructureNotifyMask);
  composited_ = XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != None;
  XSync(display, False);
  const unsigned long outermost = detail::OutermostWindow(window);
  reader_ = std::thread([this, display, outermost] { Read(display, outermost); });
}

PlacesShown::~PlacesShown() { Stop(); }

std::vector<QRect> PlacesShown::Stop() {
  if (reader_.joinable()) {
    // The window manager has done what it was asked, and the server told it.
    detail::WindowManagerRoundTrip();
    stop_ = true;
    reader_.join();
  }
  return places_;
}

void PlacesShown::Read(void* connection, unsigned long outermost) {
  auto* display = static_cast<Display*>(connection);
  bool mapped = Mapped(display, outermost);
  QRect place = PlaceOf(display, outermost);
  if (mapped) places_.push_back(place);
  const auto note = [&] {
    if (mapped && (places_.empty() || places_.back() != place)) places_.push_back(place);
  };
  // The notices already sent once stopping is asked are read before it stops.
  for (bool last = false; !last;) {
    last = stop_;
    XSync(display, False);
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ReparentNotify && event.xreparent.window == window_) {
        outermost = event.xreparent.parent == DefaultRootWindow(display) ? window_ : event.xreparent.parent;
        mapped = Mapped(display, outermost);
        place = PlaceOf(display, outermost);
      } else if (event.type == ConfigureNotify && event.xconfigure.window == outermost &&
                 event.xconfigure.event == DefaultRootWindow(display)) {
        const int border = event.xconfigure.border_width;
        place = QRect(event.xconfigure.x, event.xconfigure.y, event.xconfigure.width + 2 * border,
                      event.xconfigure.height + 2 * border);
      } else if (event.type == MapNotify && event.xmap.window == outermost) {
        mapped = true;
      } else if (event.type == UnmapNotify && event.xunmap.window == outermost) {
        mapped = false;
      }
      note();
    }
    if (!last) {
      pollfd connectionReady{ConnectionNumber(display), POLLIN, 0};
      poll(&connectionReady, 1, 20);
    }
  }
  XCloseDisplay(display);
}

}  // namespace xdisplay
