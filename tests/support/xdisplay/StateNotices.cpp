#include "tests/support/xdisplay/StateNotices.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "framework/windows/Window.h"
#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xatom.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

constexpr int kHangMs = 60000;  // only a hang takes this long

void WriteState(unsigned long window, std::vector<long> atoms) {
  Display* display = detail::Connection();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(atoms.data()), int(atoms.size()));
  XSync(display, False);
}

// Writes the state the window manager holds back as the program is about to read the
// second notice, so that it reads the window in full screen again there.
class SecondNoticeFindsItBack : public QAbstractNativeEventFilter {
 public:
  SecondNoticeFindsItBack(unsigned long window, std::vector<long> held)
      : window_(window), atom_(XInternAtom(detail::Connection(), "_NET_WM_STATE", False)), held_(std::move(held)) {
    qGuiApp->installNativeEventFilter(this);
  }
  ~SecondNoticeFindsItBack() override { qGuiApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
    if (notice->window == window_ && notice->atom == atom_ && ++seen_ == 2) WriteState(window_, held_);
    return false;
  }
  bool Done() const { return seen_ >= 3; }

 private:
  unsigned long window_;
  unsigned long atom_;
  std::vector<long> held_;
  int seen_ = 0;
};

// Until the program's reader has taken what the server sent it off its connection,
// without running its event loop: what reached it by then is handled in one go.
void AwaitReadByTheProgram() {
  xcb_connection_t* programs = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  pollfd socket{.fd = xcb_get_file_descriptor(programs), .events = POLLIN, .revents = 0};
  const QDeadlineTimer deadline(kHangMs);
  while (poll(&socket, 1, 0) > 0 && !deadline.hasExpired()) QThread::usleep(200);
}

}  // namespace

void TwoStateNoticesCloseTogether(const fw::Window& window) {
  Display* display = detail::Connection();
  const unsigned long id = window.Handle()->winId();
  const std::vector<long> held = detail::Numbers(display, id, "_NET_WM_STATE");
  std::vector<long> out = held;
  std::erase(out, long(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)));
  SecondNoticeFindsItBack filter(id, held);
  WriteState(id, out);
  WriteState(id, out);
  AwaitReadByTheProgram();
  Await([&] { return filter.Done(); }, "both notices of the window's state");
  Sync();
}

}  // namespace xdisplay
