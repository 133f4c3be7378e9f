#include "tests/support/xdisplay/PlacesShown.h"

#include <poll.h>

#include <map>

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

// Each window's state is taken from the notices, in their order, never asked of the
// server as they are read: read late on a busy machine, a frame would be asked for its
// state once the window manager had mapped it, and each place it was given before
// that, unmapped, would count as shown.
void PlacesShown::Read(void* connection, unsigned long outermost) {
  auto* display = static_cast<Display*>(connection);
  struct Known {
    bool mapped = false;
    QRect place;
  };
  std::map<::Window, Known> known;  // the root's children, the window itself among them once it is one
  const auto stateOf = [&](::Window window) -> Known& {
    const auto [entry, added] = known.try_emplace(window);
    if (added) entry->second = {Mapped(display, window), PlaceOf(display, window)};  // there before the reading
    return entry->second;
  };
  stateOf(outermost);
  QSize size = PlaceOf(display, window_).size();
  const auto note = [&] {
    const Known& now = stateOf(outermost);
    if (now.mapped && (places_.empty() || places_.back() != now.place)) places_.push_back(now.place);
  };
  note();
  // The notices already sent once stopping is asked are read before it stops.
  for (bool last = false; !last;) {
    last = stop_;
    XSync(display, False);
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display)) {
        const XCreateWindowEvent& created = event.xcreatewindow;
        const int border = created.border_width;
        known[created.window] = {false, {created.x, created.y, created.width + 2 * border, created.height + 2 * border}};
      } else if (event.type == ReparentNotify && event.xreparent.window == window_) {
        // Reparenting unmaps a window; it is mapped again with a notice of its own.
        const bool toRoot = event.xreparent.parent == DefaultRootWindow(display);
        if (toRoot) known[window_] = {false, {QPoint(event.xreparent.x, event.xreparent.y), size}};
        outermost = toRoot ? window_ : event.xreparent.parent;
      } else if (event.type == ConfigureNotify && !event.xconfigure.send_event) {
        const XConfigureEvent& configured = event.xconfigure;
        const int border = configured.border_width;
        const QRect place(configured.x, configured.y, configured.width + 2 * border, configured.height + 2 * border);
        if (configured.window == window_) size = place.size();
        if (configured.event == DefaultRootWindow(display)) stateOf(configured.window).place = place;
      } else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
        stateOf(event.xmap.window).mapped = true;
      } else if (event.type == UnmapNotify && event.xunmap.event == DefaultRootWindow(display)) {
        stateOf(event.xunmap.window).mapped = false;
      } else if (event.type == DestroyNotify && event.xdestroywindow.event == DefaultRootWindow(display)) {
        known.erase(event.xdestroywindow.window);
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
