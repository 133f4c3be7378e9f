#include "tests/support/xdisplay/WindowManagerRequests.h"

#include <algorithm>
#include <iterator>

#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {
constexpr long kFromApplication = 1;
constexpr long kRemove = 0, kToggle = 2;
constexpr long kRootEvents = StructureNotifyMask | SubstructureNotifyMask;

Atom Named(const char* name) { return XInternAtom(detail::Connection(), name, False); }

// A message to the window manager, or a change among the root window's children (a
// window put in a frame is taken from it).
Bool Watched(Display* display, XEvent* event, XPointer) {
  return event->type == ClientMessage || event->xany.window == DefaultRootWindow(display);
}
}  // namespace

// A message to the window manager goes to every client that selects, on the root window,
// one of the kinds of event it is sent as; Qt sends it as a change of structure too.
WindowManagerRequests::WindowManagerRequests() {
  Display* display = detail::Connection();
  XSelectInput(display, DefaultRootWindow(display), kRootEvents);
  XSync(display, False);
}

WindowManagerRequests::~WindowManagerRequests() {
  Display* display = detail::Connection();
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  XSync(display, False);
  XEvent event;
  while (XCheckIfEvent(display, &event, Watched, nullptr)) {
  }
}

const std::vector<WindowManagerRequests::Request>& WindowManagerRequests::Requests() {
  Display* display = detail::Connection();
  Sync();  // what the program sent so far has reached the server
  XSync(display, False);
  XEvent event;
  // In the order the server handled them. A message about a window names that window,
  // not the root window it went to.
  while (XCheckIfEvent(display, &event, Watched, nullptr)) {
    if (event.type == ReparentNotify && event.xreparent.parent != DefaultRootWindow(display))
      framed_.insert(event.xreparent.window);
    if (event.type != ClientMessage) continue;
    Request request{event.xclient.message_type, event.xclient.window, {}, framed_.contains(event.xclient.window)};
    std::copy(std::begin(event.xclient.data.l), std::end(event.xclient.data.l), request.data);
    requests_.push_back(request);
  }
  return requests_;
}

std::vector<unsigned long> WindowManagerRequests::Activated() {
  const Atom activate = Named("_NET_ACTIVE_WINDOW");
  std::vector<unsigned long> windows;
  for (const Request& request : Requests())
    if (request.type == activate && request.data[0] == kFromApplication) windows.push_back(request.window);
  return windows;
}

int WindowManagerRequests::FullScreenEnds(unsigned long window) {
  const Atom state = Named("_NET_WM_STATE"), fullScreen = Named("_NET_WM_STATE_FULLSCREEN");
  const auto ends = [&](const Request& request) {
    return request.type == state && request.window == window && request.framed &&
           (request.data[0] == kRemove || request.data[0] == kToggle) &&
           (Atom(request.data[1]) == fullScreen || Atom(request.data[2]) == fullScreen);
  };
  const auto& requests = Requests();
  return int(std::count_if(requests.begin(), requests.end(), ends));
}

}  // namespace xdisplay
