#include "tests/support/xdisplay/XDisplay.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <map>

#include "framework/controls/Control.h"
#include "framework/windows/Window.h"

// Xlib last: its macros (Status, Bool, KeyPress) would clash with Qt's names.
#include <X11/extensions/XTest.h>

#include "tests/support/xdisplay/Connection.h"
#include "tests/support/xdisplay/OtherProcess.h"

namespace xdisplay {
namespace {

// Far beyond any normal wait on a busy machine: it only turns a hang into a failure.
constexpr int kDeadlineMs = 60000;

// Watches the program's own X connection: counts key presses as they arrive
// and sees the sync messages, which the program never gets.
class Watcher : public QAbstractNativeEventFilter {
 public:
  std::map<unsigned, int> presses;  // by key code
  unsigned long syncSeen = 0;
  Atom syncAtom = 0;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_KEY_PRESS:
        ++presses[static_cast<xcb_key_press_event_t*>(message)->detail];
        return false;
      case XCB_CLIENT_MESSAGE: {
        auto* client = static_cast<xcb_client_message_event_t*>(message);
        if (client->type != syncAtom) return false;
        syncSeen = client->data.data32[0];
        return true;
      }
      default:
        return false;
    }
  }
};

// Counts what the window system delivered to the program's windows, as it is
// delivered: a click's release and a close request reach the program a while
// after the X server passed them on, behind a window manager's grab or Qt's
// own queue, so they are awaited themselves.
class Deliveries : public QObject {
 public:
  int releases = 0;
  int closes = 0;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (receiver->isWindowType() && event->spontaneous()) {
      if (event->type() == QEvent::MouseButtonRelease) ++releases;
      if (event->type() == QEvent::Close) ++closes;
    }
    return false;
  }
};

Deliveries& deliveries() {
  static Deliveries* counted = [] {
    auto* made = new Deliveries;
    qApp->installEventFilter(made);
    return made;
  }();
  return *counted;
}

Watcher& watcher() {
  static Watcher* watcher = [] {
    auto* made = new Watcher;
    made->syncAtom = XInternAtom(detail::Connection(), "XDISPLAY_TEST_SYNC", False);
    qApp->installNativeEventFilter(made);
    return made;
  }();
  return *watcher;
}

// A window of the program's that lives as long as the binary: sync messages go to it.
unsigned long SyncWindow() {
  static QWindow* window = [] {
    auto* made = new QWindow;
    made->create();
    return made;
  }();
  return window->winId();
}

QWidget* TopLevel(const fw::Window& window) { return window.Handle(); }

// Checks `done` until it holds or the deadline passes, doing `meanwhile` between checks.
bool AwaitBy(const std::function<bool()>& done, const QString& what, const std::function<void()>& meanwhile) {
  QDeadlineTimer deadline(kDeadlineMs);
  while (!done()) {
    if (deadline.hasExpired()) {
      ADD_FAILURE() << "still waiting for " << what.toStdString();
      return false;
    }
    meanwhile();
  }
  return true;
}

}  // namespace

bool Await(const std::function<bool()>& done, const QString& what) {
  return AwaitBy(done, what, [] { QTest::qWait(2); });
}

bool AwaitUnread(const std::function<bool()>& done, const QString& what) {
  return AwaitBy(done, what, [] { QThread::msleep(2); });
}

void Sync() {
  static unsigned long serial = 0;
  Watcher& watch = watcher();
  XClientMessageEvent message{};
  message.type = ClientMessage;
  message.window = SyncWindow();
  message.message_type = watch.syncAtom;
  message.format = 32;
  message.data.l[0] = long(++serial);
  // Sent after the input: the server hands the program every event that input made first.
  Display* display = detail::Connection();
  XSendEvent(display, message.window, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
  XSync(display, False);
  const unsigned long awaited = serial;
  Await([&] { return watch.syncSeen >= awaited; }, "the program to take the events sent");
  // What the events posted runs as well.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

namespace {
// A window manager takes a window shown a moment ago only once it has handled
// its showing, may give the focus elsewhere a moment after it was given here,
// and takes the first click on a window it does not hold active for itself:
// the focus is asked for, once the window manager has handled everything before,
// until both the program and the window manager hold the window active and the
// keyboard's focus is in it (metacity, putting a window in a new frame, takes the
// focus from it for a moment while both still hold it active).
void FocusTopLevel(QWidget* top) {
  const auto active = [top] { return QApplication::activeWindow() == top && HasKeyboard(top->winId()); };
  const QDeadlineTimer deadline(kDeadlineMs);
  while (!active()) {
    if (deadline.hasExpired()) {
      const QWidget* holder = QApplication::activeWindow();
      ADD_FAILURE() << "still waiting for the input focus on " << top->windowTitle().toStdString()
                    << ": the program's keyboard with "
                    << (holder ? holder->windowTitle().toStdString() : "none of its windows")
                    << ", the window manager's "
                    << (detail::ActiveForWindowManager(top->winId()) ? "with it" : "elsewhere")
                    << ", the server's focus " << (HasKeyboard(top->winId()) ? "in it" : "elsewhere");
      return;
    }
    detail::WindowManagerRoundTrip();
    detail::Activate(top->winId());
    detail::WindowManagerRoundTrip();
    Sync();
    if (!active()) QTest::qWait(10);  // the program takes its activation from the events that followed
  }
}
}  // namespace

void Focus(const fw::Window& window) { FocusTopLevel(TopLevel(window)); }
void Focus(QWidget* window) { FocusTopLevel(window); }

namespace {
// Whether the pointer is over the X window (or a window inside it), as the
// server stacks the windows now: a window manager raises a window it has just
// activated a moment after.
bool PointerOver(unsigned long window) {
  Display* display = detail::Connection();
  ::Window root = 0, under = DefaultRootWindow(display);
  int rootX, rootY, x, y;
  unsigned mask;
  for (::Window at = under; at != None; under = at)
    if (!XQueryPointer(display, under, &root, &at, &rootX, &rootY, &x, &y, &mask) || at == window) return at == window;
  return under == window;
}
}  // namespace

void PointerTo(QWidget* widget, int x, int y) {
  QWidget* top = widget->window();
  Display* display = detail::Connection();
  ::Window child = 0;
  int left = 0, upper = 0;
  XTranslateCoordinates(display, top->winId(), DefaultRootWindow(display), 0, 0, &left, &upper, &child);
  const QPoint at = QPoint(left, upper) + widget->mapTo(top, QPoint(x, y)) * top->devicePixelRatioF();
  XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
  XSync(display, False);
  Await([top] { return PointerOver(top->winId()); }, "the pointer over " + top->windowTitle());
}

void ClickHereUnhandled() {
  Display* display = detail::Connection();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  const QDeadlineTimer deadline(kDeadlineMs);  // bounds a hang
  for (;;) {
    ::Window root = 0, child = 0;
    int rootX, rootY, x, y;
    unsigned mask = Button1Mask;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    if (!(mask & Button1Mask)) return;
    if (deadline.hasExpired()) {
      ADD_FAILURE() << "still waiting for the window manager to pass the click on";
      return;
    }
    QThread::msleep(1);
  }
}

void ClickAt(QWidget* widget, int x, int y) {
  FocusTopLevel(widget->window());
  ClickAsItComes(widget, x, y);
}

void ClickAsItComes(QWidget* widget, int x, int y) {
  QWidget* top = widget->window();
  Display* display = detail::Connection();
  PointerTo(widget, x, y);
  Deliveries& delivered = deliveries();
  const int released = delivered.releases;
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  // A window manager that gives the focus on a press holds the click until it
  // has, so the sync message may come first: the release is awaited itself.
  Await([&] { return delivered.releases > released; }, "the click on " + top->windowTitle());
  Sync();
}

void Click(const fw::Control& control) {
  QWidget* widget = control.widget();
  ClickAt(widget, widget->width() / 2, widget->height() / 2);
}

void ClickArrow(const fw::Control& arrows, bool up) {
  QWidget* widget = arrows.widget();
  ClickAt(widget, widget->width() / 2, up ? widget->height() / 4 : widget->height() * 3 / 4);
}

namespace detail {

int PressesSeen(unsigned keyCode) { return watcher().presses[keyCode]; }
int CloseRequests() { return deliveries().closes; }

}  // namespace detail

}  // namespace xdisplay
