// What a desktop does to the program's windows, through the X server: the
// window manager's close box and activation, another program taking the
// keyboard, and the pixels as the server holds them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "framework/windows/Window.h"
#include "tests/support/Ui.h"
#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

// A message to the window manager about a client window, as a pager sends it
// (source 2: the window manager takes it as the user's own wish).
void AskWindowManager(const char* request, unsigned long window, long first, long second) {
  Display* display = detail::Connection();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, request, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

constexpr long kFromPager = 2;

// A window of another program: the tests' own connection is another client.
unsigned long OtherProgramsWindow() {
  static const unsigned long window = [] {
    Display* display = detail::Connection();
    const unsigned long made =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 1000, 860, 240, 120, 0, 0, 0x808080);
    XStoreName(display, made, "Another program");
    XMapWindow(display, made);
    XSync(display, False);
    return made;
  }();
  return window;
}

bool Mapped(unsigned long window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(detail::Connection(), window, &attributes) && attributes.map_state == IsViewable;
}

// Whether the window manager says the window is minimised (its WM_STATE): some keep
// a minimised window mapped and leave it off the screen (mutter).
bool Minimised(unsigned long window) {
  const std::vector<long> state = detail::Numbers(detail::Connection(), window, "WM_STATE");
  return !state.empty() && state.front() == IconicState;
}

// A command to i3, as its user's key bindings send them (i3-msg finds i3 through the
// display).
void AskI3(const QString& command) {
  QProcess message;
  message.start("i3-msg", {command});
  Await([&] { return message.state() == QProcess::NotRunning; }, "i3-msg");
  EXPECT_EQ(message.exitCode(), 0) << "i3 did not take \"" << command.toStdString()
                                   << "\": " << message.readAll().toStdString();
}

// A window of the tests' own that the window manager never manages: what it
// is asked about to learn that it has got so far.
unsigned long Probe() {
  static const unsigned long window = [] {
    Display* display = detail::Connection();
    return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  }();
  return window;
}

}  // namespace

namespace detail {


// The window manager answers a request for a window's frame extents by setting
// them on it; it handles what reaches it in order, so once they are set it has
// handled every event that came before, such as a window of the program going.
// KWin answers none: it is asked instead for the time it took the window manager's
// selection at (WM_S0, as the desktop standards have every window manager own it),
// which it answers in the same order. It answers each such question twice, the second
// time through the clipboard of the toolkit it is built on, which knows no such
// selection and sends no property: only the answer that carries it counts, or every
// round trip after the first would end at once on the last one's second answer.
void WindowManagerRoundTrip() {
  if (!HasWindowManager()) return;
  if (const server::Compositor* compositor = WaylandCompositor()) return compositor->roundTrip();
  Display* display = Connection();
  if (WindowManagerName() == "kwin") {
    const Atom answer = XInternAtom(display, "TALLOVAR_WM_TIMESTAMP", False);
    XConvertSelection(display, XInternAtom(display, "WM_S0", False), XInternAtom(display, "TIMESTAMP", False), answer,
                      Probe(), CurrentTime);
    XEvent event{};
    Await(
        [&] {
          while (XCheckTypedWindowEvent(display, Probe(), SelectionNotify, &event) == True)
            if (event.xselection.property == answer) return true;
          return false;
        },
        "the window manager to answer");
    XDeleteProperty(display, Probe(), answer);
    return;
  }
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XDeleteProperty(display, Probe(), extents);
  AskWindowManager("_NET_REQUEST_FRAME_EXTENTS", Probe(), 0, 0);
  Await(
      [&] {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, Probe(), extents, 0, 4, False, AnyPropertyType, &type, &format, &count, &left,
                           &data);
        if (data) XFree(data);
        return type != None;
      },
      "the window manager to answer");
}


namespace {
// The X server's time now, as a pager stamps its requests with the time of the user's
// action: asked with no time, mutter gives the focus at the last time it saw, which the
// server refuses once a program has taken the focus later, while mutter goes on
// holding that window active and takes every further request for it as done.
Time ServerTime(Display* display) {
  static const ::Window clock = [display] {
    const ::Window window = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                                          CopyFromParent, 0, nullptr);
    XSelectInput(display, window, PropertyChangeMask);
    return window;
  }();
  static const Atom tick = XInternAtom(display, "TALLOVAR_TEST_TICK", False);
  XChangeProperty(display, clock, tick, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  XEvent event;
  XWindowEvent(display, clock, PropertyChangeMask, &event);
  return event.xproperty.time;
}
}  // namespace

void Activate(unsigned long window) {
  if (const server::Compositor* compositor = WaylandCompositor()) return compositor->activate(window);
  Display* display = Connection();
  if (HasWindowManager()) {
    AskWindowManager("_NET_ACTIVE_WINDOW", window, kFromPager, ServerTime(display));
    return;
  }
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  XSync(display, False);
}

bool ActiveForWindowManager(unsigned long window) {
  if (!HasWindowManager()) return true;
  Display* display = Connection();
  const std::vector<long> active = Numbers(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
  return !active.empty() && static_cast<unsigned long>(active.front()) == window;
}


}  // namespace detail

void CloseBox(const fw::Window& window) { CloseBox(window.Handle()); }

void CloseBox(QWidget* window) {
  const int before = detail::CloseRequests();
  const unsigned long id = window->winId();
  if (const server::Compositor* compositor = detail::WaylandCompositor()) {
    compositor->close(id);
  } else if (HasWindowManager()) {
    AskWindowManager("_NET_CLOSE_WINDOW", id, CurrentTime, kFromPager);
  } else {
    Display* display = detail::Connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, id, False, NoEventMask, &event);
    XSync(display, False);
  }
  Await([before] { return detail::CloseRequests() > before; }, "the close request of " + window->windowTitle());
  Sync();
}

void FocusOtherProgram() {
  const unsigned long other = OtherProgramsWindow();
  Await([other] { return Mapped(other); }, "another program's window on the screen");
  detail::Activate(other);
  Await([] { return QApplication::activeWindow() == nullptr; }, "the keyboard with another program");
  Sync();
}

void FocusRootWindow() {
  Display* display = detail::Connection();
  XSetInputFocus(display, DefaultRootWindow(display), RevertToPointerRoot, CurrentTime);
  XSync(display, False);
  Await([] { return QApplication::activeWindow() == nullptr; }, "the keyboard focus on the root window");
  Sync();
}

void Raise(const fw::Window& window) {
  Display* display = detail::Connection();
  const unsigned long id = window.Handle()->winId();
  if (HasWindowManager()) {
    AskWindowManager("_NET_RESTACK_WINDOW", id, kFromPager, 0);  // no sibling: above all
  } else {
    XRaiseWindow(display, id);
    XSync(display, False);
  }
  // The window manager restacks it as it stacks every window: a window full
  // screen on a monitor may stay above it there.
  detail::WindowManagerRoundTrip();
  Sync();
}

void Settle() {
  detail::WindowManagerRoundTrip();
  Sync();
}

QRect DeviceGeometry(const fw::Window& window) { return detail::DeviceGeometry(window.Handle()->winId()); }

QImage DevicePixels(const fw::Window& window) { return detail::RootPixels(detail::Connection(), DeviceGeometry(window)); }

QImage ScreenPixels(const QRect& area) { return detail::RootPixels(detail::Connection(), area); }

std::optional<long> NumberProperty(const fw::Window& window, const char* name) {
  const std::vector<long> numbers = detail::Numbers(detail::Connection(), window.Handle()->winId(), name);
  if (numbers.empty()) return std::nullopt;
  return numbers.front();
}

bool FullScreenForWindowManager(const fw::Window& window) {
  Display* display = detail::Connection();
  const std::vector<long> state = detail::Numbers(display, window.Handle()->winId(), "_NET_WM_STATE");
  return std::find(state.begin(), state.end(), long(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False))) !=
         state.end();
}


void Minimise(const fw::Window& window) {
  Display* display = detail::Connection();
  const unsigned long id = window.Handle()->winId();
  if (WindowManagerName() == "i3") {
    // i3 minimises nothing: its user shows another workspace, a new one, on the
    // window's monitor, and i3 takes the window off the screen.
    AskI3(QString("[id=%1] focus; workspace number 9").arg(id));
    Await([id] { return !Mapped(id); }, "the window's workspace hidden");
    Settle();
    return;
  }
  XIconifyWindow(display, id, DefaultScreen(display));
  XSync(display, False);
  Await([id] { return Minimised(id); }, "the window minimised");
  Settle();
}

void Restore(const fw::Window& window) {
  const unsigned long id = window.Handle()->winId();
  detail::Activate(id);
  Await([id] { return !Minimised(id) && Mapped(id); }, "the window back");
  Settle();
}

void LeaveFullScreenByWindowManager(const fw::Window& window) {
  constexpr long kRemove = 0;
  Display* display = detail::Connection();
  AskWindowManager("_NET_WM_STATE", window.Handle()->winId(), kRemove,
                   long(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)));
  Await([&] { return !window.FullScreen(); }, "the window out of full screen");
  Settle();
}

void ScreenshotDesktop(const QString& name) {
  Display* display = detail::Connection();
  ui::Screenshot(detail::RootPixels(display, QRect(0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0))), name);
}

}  // namespace xdisplay
