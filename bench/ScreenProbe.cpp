#include "bench/ScreenProbe.h"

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

namespace bench {

struct ScreenProbe::Connection {
  Display* display = nullptr;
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

}  // namespace

ScreenProbe::ScreenProbe() : x_(new Connection) {
  x_->display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!x_->display || !XTestQueryExtension(x_->display, &event, &error, &major, &minor)) {
    if (x_->display) XCloseDisplay(x_->display);
    delete x_;
    throw std::runtime_error("no X display with XTest to click on");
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
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XSync(display, False);
    const std::vector<char> before = Read(display, watched);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    click.sent = MonotonicNanos();
    while (MillisSince(click.sent, MonotonicNanos()) < kLimitMs) {
      if (Read(display, watched) != before) {
        click.changed = MonotonicNanos();
        break;
      }
    }
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  loop.exec();
  prober.join();
  return click;
}

}  // namespace bench
