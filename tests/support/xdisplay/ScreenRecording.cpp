#include "tests/support/xdisplay/ScreenRecording.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <QElapsedTimer>
#include <cstring>
#include <stdexcept>
#include <vector>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"
// After Xlib.
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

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

// The area read into memory shared with the server (MIT-SHM): a reading takes a
// fraction of the time of one sent over the connection, so a picture shown for a
// few milliseconds is read too.
class SharedReader {
 public:
  SharedReader(Display* display, const QRect& area) : display_(display), area_(area) {
    const int screen = DefaultScreen(display);
    image_ = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                             ZPixmap, nullptr, &segment_, unsigned(area.width()), unsigned(area.height()));
    if (!image_) throw std::runtime_error("no shared image for the screen recording");
    segment_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(image_->height), IPC_CREAT | 0600);
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    XShmAttach(display, &segment_);
    XSync(display, False);
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // goes with the last of its users
  }
  ~SharedReader() {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
  }
  // Reads the area; true when it shows another picture than at the last reading.
  bool Changed() {
    XShmGetImage(display_, DefaultRootWindow(display_), image_, area_.x(), area_.y(), AllPlanes);
    const size_t size = size_t(image_->bytes_per_line) * size_t(image_->height);
    if (last_.size() == size && std::memcmp(last_.data(), image_->data, size) == 0) return false;
    last_.assign(image_->data, image_->data + size);
    return true;
  }
  QImage Pixels() const { return detail::Pixels(*image_); }

 private:
  Display* display_;
  const QRect area_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  std::vector<char> last_;
};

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
  {
    SharedReader reader(display, area_);
    QElapsedTimer clock;
    clock.start();
    bool managed = false;
    while (!stop_) {
      managed = managed || Managed(display, awaited_);
      const bool changed = reader.Changed();
      const double now = double(clock.nsecsElapsed()) / 1e6;
      ++readings_;
      if (!changed || int(pictures_.size()) >= kMostPictures) continue;
      QImage shown = reader.Pixels();
      if (shown == pictures_.back().pixels) continue;
      pictures_.back().untilMs = now;
      pictures_.push_back({std::move(shown), now, now, !managed});
    }
    pictures_.back().untilMs = double(clock.nsecsElapsed()) / 1e6;
  }
  XCloseDisplay(display);
}

std::vector<ScreenRecording::Picture> ScreenRecording::Stop() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
  return pictures_;
}

}  // namespace xdisplay
