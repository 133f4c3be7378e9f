#include "tests/support/xdisplay/OtherProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <vector>

#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/extensions/XTest.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

constexpr int kHangMs = 60000;  // only a hang takes this long

bool Viewable(Display* display, unsigned long window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Whether `inner` is the window or one inside it.
bool Within(Display* display, ::Window inner, unsigned long window) {
  for (::Window at = inner; at != None && at != PointerRoot;) {
    if (at == window) return true;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, at, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (parent == root) return false;
    at = parent;
  }
  return false;
}

bool PointerIn(Display* display, unsigned long window) {
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
  ::Window under = child;
  while (under != None) {
    if (under == window) return true;
    if (!XQueryPointer(display, under, &root, &child, &rootX, &rootY, &x, &y, &mask)) return false;
    under = child;
  }
  return false;
}

}  // namespace

OtherProcess::OtherProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment) {
  process_.setProgram(program);
  process_.setArguments(arguments);
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedChannels);  // its messages in the test's log
  process_.start();
  if (!process_.waitForStarted(kHangMs)) ADD_FAILURE() << "could not start " << program.toStdString();
}

OtherProcess::~OtherProcess() { Kill(); }

// The window manager lists the windows it manages (_NET_CLIENT_LIST), each with the
// process that made it (_NET_WM_PID, which Qt sets).
unsigned long OtherProcess::AwaitWindow(const QString& title) {
  Display* display = detail::Connection();
  const long pid = long(process_.processId());
  unsigned long found = 0;
  Await(
      [&] {
        for (long window : detail::Numbers(display, DefaultRootWindow(display), "_NET_CLIENT_LIST")) {
          const std::vector<long> owner = detail::Numbers(display, window, "_NET_WM_PID");
          if (!owner.empty() && owner.front() == pid && detail::WmName(display, window) == title &&
              Viewable(display, window))
            found = window;
        }
        return found != 0;
      },
      "the window " + title + " of another process");
  return found;
}

void OtherProcess::Kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(kHangMs);
  Settle();  // the window manager has seen its windows go
}

// Linked, not copied where it can be: the program's folder is the one it was started
// from.
QString InstalledIn(const QString& folder, const QString& name) {
  const QString program = folder + "/" + name;
  const QString built = QCoreApplication::applicationDirPath() + "/" + name;
  if (link(QFile::encodeName(built).constData(), QFile::encodeName(program).constData()) != 0)
    QFile::copy(built, program);
  return program;
}

QRect DeviceGeometryOf(unsigned long window) { return detail::DeviceGeometry(window); }

QRect ShownPlaceOf(unsigned long window) {
  const QRect place = detail::DeviceGeometry(window);
  return detail::DeviceGeometry(detail::OutermostWindow(window)).contains(place) ? place : QRect();
}

bool HasKeyboard(unsigned long window) {
  Display* display = detail::Connection();
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return detail::ActiveForWindowManager(window) && Within(display, focus, window);
}

// A window manager may hand the keyboard back from a window it was asked to activate
// (the program does, once, from its air at a game's start): it is asked again until the
// window keeps it. A Qt program given the keyboard names a window of its own for the
// time of its user's last action (_NET_WM_USER_TIME_WINDOW), where the window manager
// reads one; mutter, reading it only after the program has destroyed it (a window closed
// by the click that follows, a process killed), ends on the X error.
void GiveKeyboard(unsigned long window) {
  Display* display = detail::Connection();
  Await(
      [window] {
        detail::Activate(window);
        detail::WindowManagerRoundTrip();
        return HasKeyboard(window);
      },
      "the keyboard with the window");
  const std::vector<long> supported = detail::Numbers(display, DefaultRootWindow(display), "_NET_SUPPORTED");
  const long userTimeWindow = long(XInternAtom(display, "_NET_WM_USER_TIME_WINDOW", False));
  if (std::find(supported.begin(), supported.end(), userTimeWindow) != supported.end())
    Await([&] { return !detail::Numbers(display, window, "_NET_WM_USER_TIME_WINDOW").empty(); },
          "the program to take the keyboard");
  detail::WindowManagerRoundTrip();
}

void ClickIn(unsigned long window, const QPoint& at) {
  Display* display = detail::Connection();
  GiveKeyboard(window);
  const QPoint point = DeviceGeometryOf(window).topLeft() + at;
  XTestFakeMotionEvent(display, -1, point.x(), point.y(), CurrentTime);
  XSync(display, False);
  Await([&] { return PointerIn(display, window); }, "the pointer over the window clicked");
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

}  // namespace xdisplay
