#include "tests/support/xdisplay/ScreenRecording.h"

#include <QElapsedTimer>
#include <stdexcept>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

QString WindowName(Display* display, ::Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 256, False,
                     XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &left, &data);
  const QString name = format == 8 ? QString::fromUtf8(reinterpret_cast<const char*>(data), int(count)) : QString();
  if (data) XFree(data);
  return name;
}

// Whether the window manager lists a window of that name among those it manages.
bool Managed(Display* display, const QString& name) {
  for (const long window : detail::Numbers(display, DefaultRootWindow(display), "_NET_CLIENT_LIST"))
    if (WindowName(display, ::Window(window)) == name) return true;
  return false;
}

}  // namespace

ScreenRecording::ScreenRecording(const QRect& area, const QString& awaited) : area_(area), awaited_(awaited) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no connection for the screen recording");
  pictures_.push_back({detail::RootPixels(display, area_), 0, 0, true});
  readings_ = 1;
  XCloseDisplay(display);
  reader_ = std::thread([this] { Record(); });
}

ScreenRecording::~ScreenRecording() { Stop(); }

void ScreenRecording::Record() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  QElapsedTimer clock;
  clock.start();
  bool managed = false;
  while (!stop_) {
    managed = managed || Managed(display, awaited_);
    QImage shown = detail::RootPixels(display, area_);
    const double now = double(clock.nsecsElapsed()) / 1e6;
    ++readings_;
    if (shown == pictures_.back().pixels || int(pictures_.size()) >= kMostPictures) continue;
    pictures_.back().untilMs = now;
    pictures_.push_back({std::move(shown), now, now, !managed});
  }
  pictures_.back().untilMs = double(clock.nsecsElapsed()) / 1e6;
  XCloseDisplay(display);
}

std::vector<ScreenRecording::Picture> ScreenRecording::Stop() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
  return pictures_;
}

}  // namespace xdisplay
