#include "tests/support/xdisplay/ScreenRecording.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"
#include "tests/support/xdisplay/SharedReader.h"

namespace xdisplay {
namespace {

// Whether the window manager lists a window of that name among those it manages.
bool Managed(Display* display, const QString& name) {
  for (const long window : detail::Numbers(display, DefaultRootWindow(display), "_NET_CLIENT_LIST"))
    if (detail::NetWmName(display, ::Window(window)) == name) return true;
  return false;
}

// The awaited window, known by its name from before it is mapped: each window made at
// the top of the tree is looked at as it is made and as it is named. On a connection
// of its own, through xcb: a window gone before it is looked at is an error to pass
// over, where Xlib would end the program.
class AwaitedWindow {
 public:
  explicit AwaitedWindow(const QString& name) : name_(name.toUtf8()), connection_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    nameAtom_ = Atom("_NET_WM_NAME");
    const uint32_t made = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &made);
    const QByteArray managed = Property(root_, Atom("_NET_CLIENT_LIST"));
    for (int at = 0; at + 4 <= managed.size(); at += 4) {
      uint32_t window = 0;
      std::memcpy(&window, managed.constData() + at, 4);
      if (Named(window)) window_ = window;
    }
  }
  ~AwaitedWindow() { xcb_disconnect(connection_); }
  AwaitedWindow(const AwaitedWindow&) = delete;
  AwaitedWindow& operator=(const AwaitedWindow&) = delete;

  // Where the window lies on the screen, while it is viewable there.
  std::optional<QRect> Shown() {
    Follow();
    if (!window_) return std::nullopt;
    const auto attributes = xcb_get_window_attributes(connection_, window_);
    const auto size = xcb_get_geometry(connection_, window_);
    const auto corner = xcb_translate_coordinates(connection_, window_, root_, 0, 0);
    auto* viewable = xcb_get_window_attributes_reply(connection_, attributes, nullptr);
    auto* geometry = xcb_get_geometry_reply(connection_, size, nullptr);
    auto* place = xcb_translate_coordinates_reply(connection_, corner, nullptr);
    std::optional<QRect> shown;
    if (viewable && geometry && place && viewable->map_state == XCB_MAP_STATE_VIEWABLE)
      shown = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    std::free(viewable);
    std::free(geometry);
    std::free(place);
    return shown;
  }

 private:
  void Follow() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      const int type = event->response_type & 0x7f;
      if (!window_ && type == XCB_CREATE_NOTIFY) {
        const xcb_window_t made = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
        const uint32_t named = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, made, XCB_CW_EVENT_MASK, &named);
        if (Named(made)) window_ = made;  // named before it was watched
      } else if (!window_ && type == XCB_PROPERTY_NOTIFY) {
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (changed->atom == nameAtom_ && Named(changed->window)) window_ = changed->window;
      }
      std::free(event);
    }
  }
  bool Named(xcb_window_t window) { return Property(window, nameAtom_) == name_; }
  // A property of the window as it is stored; empty where there is none, or no window.
  QByteArray Property(xcb_window_t window, xcb_atom_t property) {
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QByteArray value;
    if (reply)
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
  }
  xcb_atom_t Atom(const char* name) {
    auto* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  const QByteArray name_;
  xcb_connection_t* const connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t nameAtom_ = 0;
  xcb_window_t window_ = 0;
};

}  // namespace

ScreenRecording::ScreenRecording(const QRect& area, const QString& awaited) : area_(area), awaited_(awaited) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no connection for the screen recording");
  pictures_.push_back({detail::RootPixels(display, area_), 0, 0, true, {}});
  readings_ = 1;
  XCloseDisplay(display);
  reader_ = std::thread([this] { Record(); });
}

ScreenRecording::~ScreenRecording() { Stop(); }

void ScreenRecording::Record() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  {
    detail::SharedReader reader(display, area_);
    AwaitedWindow window(awaited_);
    // Without a compositor the screen is the windows' own pixels, as the server holds them.
    const bool composited = XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != None;
    QElapsedTimer clock;
    clock.start();
    bool managed = false;
    // A reading begun before Stop() may have read the screen before what the test
    // awaited showed on it: one more reading is made once Stop() is asked.
    for (bool lastReading = false; !lastReading;) {
      lastReading = stop_;
      managed = managed || Managed(display, awaited_);
      // The window's place before and after the reading: where it stayed, it showed there.
      const std::optional<QRect> before = composited ? std::nullopt : window.Shown();
      const bool changed = reader.Changed();
      const double now = double(clock.nsecsElapsed()) / 1e6;
      const std::optional<QRect> after = before ? window.Shown() : std::nullopt;
      ++readings_;
      bool last = !changed;  // the picture read is the last one kept
      if (changed && int(pictures_.size()) < kMostPictures) {
        QImage shown = reader.Pixels();
        if (shown != pictures_.back().pixels) {
          pictures_.back().untilMs = now;
          pictures_.push_back({std::move(shown), now, now, !managed, {}});
        }
        last = true;
      }
      if (last && before && before == after)
        pictures_.back().awaitedOwn |= before->translated(-area_.topLeft()) & QRect(QPoint(), area_.size());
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
