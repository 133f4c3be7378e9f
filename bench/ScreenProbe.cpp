#include "bench/ScreenProbe.h"

#include <poll.h>

#include <QEventLoop>
#include <QMetaObject>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/BenchGame.h"

// Xlib last: its macros would rename Qt's words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace bench {

struct ScreenProbe::Connection {
  Display* display = nullptr;
  int damageEvent = 0;  // the first event number of the Damage extension
};

namespace {

// The rectangle's pixels as the X server holds them now.
std::vector<char> Read(Display* display, const QRect& area) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(), unsigned(area.width()),
                            unsigned(area.height()), AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
  XDestroyImage(image);
  return pixels;
}

// Waits up to the rest of the limit for the X server's next event.
bool NextEvent(Display* display, int64_t since, XEvent& event) {
  while (!XPending(display)) {
    const double left = kLimitMs - MillisSince(since, MonotonicNanos());
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, int(left) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

// Whether a damage event tells of drawing that overlaps the rectangle.
bool Touches(const XEvent& event, int damageEvent, const QRect& watched) {
  if (event.type != damageEvent + XDamageNotify) return false;
  const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
  return watched.intersects(QRect(damage.area.x, damage.area.y, damage.area.width, damage.area.height));
}

}  // namespace

ScreenProbe::ScreenProbe() : x_(new Connection) {
  x_->display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!x_->display || !XTestQueryExtension(x_->display, &event, &error, &major, &minor) ||
      !XDamageQueryExtension(x_->display, &x_->damageEvent, &error)) {
    if (x_->display) XCloseDisplay(x_->display);
    delete x_;
    throw std::runtime_error("no X display with XTest and Damage to click on and watch");
  }
}

ScreenProbe::~ScreenProbe() {
  XCloseDisplay(x_->display);
  delete x_;
}

ScreenProbe::Click ScreenProbe::ClickAndWatch(QPoint at, QRect watched) {
  Display* display = x_->display;
  Click click;
  QEventLoop loop;
  std::thread prober([&] {
    // The server tells of every drawing on the screen; the probe asks for nothing
    // meanwhile, so it never keeps the server from the program's drawing.
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XSync(display, False);
    const std::vector<char> before = Read(display, watched);
    XSync(display, True);  // the drawing so far is not this click's
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    click.sent = MonotonicNanos();
    XEvent event;
    while (NextEvent(display, click.sent, event)) {
      if (!Touches(event, x_->damageEvent, watched)) continue;
      const int64_t told = MonotonicNanos();
      if (Read(display, watched) != before) {  // not a repaint of the same pixels
        click.changed = told;
        break;
      }
    }
    XDamageDestroy(display, damage);
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  loop.exec();
  prober.join();
  return click;
}

}  // namespace bench
