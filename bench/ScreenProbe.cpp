#include "bench/ScreenProbe.h"

#include <poll.h>

#include <QEventLoop>
#include <QMetaObject>
#include <stdexcept>
#include <thread>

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

// Waits until the deadline (monotonic nanoseconds) for the X server's next event.
bool NextEvent(Display* display, int64_t deadline, XEvent& event) {
  while (!XPending(display)) {
    const double left = MillisSince(MonotonicNanos(), deadline);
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

// The server is to tell of every drawing on the screen while it lives; the probe
// asks for nothing meanwhile but the pixels it watches, so it never keeps the
// server from the program's drawing.
class DamageReports {
 public:
  explicit DamageReports(Display* display)
      : display_(display), damage_(XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles)) {}
  ~DamageReports() { XDamageDestroy(display_, damage_); }
  DamageReports(const DamageReports&) = delete;
  DamageReports& operator=(const DamageReports&) = delete;

 private:
  Display* const display_;
  const Damage damage_;
};

// Moves the pointer, reads the watched pixels, then clicks: the pixels before the
// click and when it was sent.
std::vector<char> Press(Display* display, QPoint at, const QRect& watched, int64_t& sent) {
  XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
  XSync(display, False);
  std::vector<char> before = Read(display, watched);
  XSync(display, True);  // the drawing so far is not this click's
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XFlush(display);
  sent = MonotonicNanos();
  return before;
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

ScreenProbe::Click ScreenProbe::ClickAndWait(QPoint at, QRect watched, int limitMs) {
  Display* display = x_->display;
  const DamageReports reports(display);
  Click click;
  const std::vector<char> before = Press(display, at, watched, click.sent);
  XEvent event;
  while (NextEvent(display, click.sent + int64_t(limitMs) * 1'000'000, event)) {
    if (!Touches(event, x_->damageEvent, watched)) continue;
    const int64_t told = MonotonicNanos();
    if (Read(display, watched) != before) {  // not a repaint of the same pixels
      click.changed = told;
      break;
    }
  }
  return click;
}

ScreenProbe::Click ScreenProbe::ClickAndWatch(QPoint at, QRect watched) {
  Click click;
  QEventLoop loop;
  std::thread prober([&] {
    click = ClickAndWait(at, watched);
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  loop.exec();
  prober.join();
  return click;
}

ScreenProbe::Followed ScreenProbe::ClickAndFollow(QPoint at, QPoint followed, int forMs) {
  Display* display = x_->display;
  const DamageReports reports(display);
  const QRect pixel(followed, QSize(1, 1));
  Followed result;
  std::vector<char> last = Press(display, at, pixel, result.sent);
  XEvent event;
  while (NextEvent(display, result.sent + int64_t(forMs) * 1'000'000, event)) {
    if (!Touches(event, x_->damageEvent, pixel)) continue;
    const int64_t told = MonotonicNanos();
    std::vector<char> now = Read(display, pixel);
    if (now == last) continue;
    result.changes.push_back(told);
    last = std::move(now);
  }
  return result;
}

}  // namespace bench
