#include "tests/support/xdisplay/WindowManagerRequests.h"

#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {
constexpr long kFromApplication = 1;
}  // namespace

// A message to the window manager goes to every client that selects, on the root window,
// one of the kinds of event it is sent as; Qt sends it as a change of structure too.
WindowManagerRequests::WindowManagerRequests() {
  Display* display = detail::Connection();
  XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
  XSync(display, False);
}

WindowManagerRequests::~WindowManagerRequests() {
  Display* display = detail::Connection();
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  XSync(display, False);
  XEvent event;
  while (XCheckWindowEvent(display, DefaultRootWindow(display), StructureNotifyMask, &event)) {
  }
  while (XCheckTypedEvent(display, ClientMessage, &event)) {
  }
}

std::vector<unsigned long> WindowManagerRequests::Activated() {
  Display* display = detail::Connection();
  Sync();  // what the program sent so far has reached the server
  XSync(display, False);
  const Atom activate = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  XEvent event;
  // A message about a window names that window, not the root window it went to.
  while (XCheckTypedEvent(display, ClientMessage, &event))
    if (event.xclient.message_type == activate && event.xclient.data.l[0] == kFromApplication)
      windows_.push_back(event.xclient.window);
  return windows_;
}

}  // namespace xdisplay
