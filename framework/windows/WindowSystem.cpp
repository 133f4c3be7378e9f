#include "framework/windows/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "framework/windows/XConnection.h"

namespace fw::detail {

namespace {
constexpr uint32_t kFromApplication = 1;

// Where the X server has the window, its corner on the desktop.
QRect RootPlace(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (!size) return {};
  xcb_translate_coordinates_reply_t* corner = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, size->root, 0, 0), nullptr);
  const QRect place = corner ? QRect(corner->dst_x, corner->dst_y, size->width, size->height) : QRect();
  std::free(corner);
  std::free(size);
  return place;
}

// The window on the desktop that holds the window: the window manager's frame round
// it, or the window itself where it has none.
xcb_window_t OutermostWindow(xcb_connection_t* connection, xcb_window_t window) {
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree) return window;
    const bool top = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) return window;
    window = parent;
  }
}

// A request about one of the program's top-level windows to the window manager.
void AskWindowManager(xcb_connection_t* connection, const QWidget& frame, const char* request,
                      const std::array<uint32_t, 5>& data) {
  detail::AskWindowManager(connection, xcb_window_t(frame.winId()), request, data);
}

// Whether the atom list a window's property holds names the atom.
bool ListsAtom(xcb_connection_t* connection, xcb_window_t window, const char* property, xcb_atom_t atom) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, XAtom(connection, property), XCB_ATOM_ATOM, 0, 1024),
      nullptr);
  if (!reply) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  const auto* end = atoms + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
  const bool lists = std::find(atoms, end, atom) != end;
  std::free(reply);
  return lists;
}
// Hands the next reparenting of one window to its watcher, after the event.
class ReframeWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  ReframeWatch(xcb_window_t window, std::function<void()> reframed) : window_(window), reframed_(std::move(reframed)) {
    qGuiApp->installNativeEventFilter(this);
  }
  ~ReframeWatch() override { qGuiApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY &&
        reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window_) {
      qGuiApp->removeNativeEventFilter(this);
      QMetaObject::invokeMethod(this, reframed_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  xcb_window_t window_;
  std::function<void()> reframed_;
};

constexpr uint32_t kRemove = 0, kAdd = 1;

void AskAbove(const QWidget& frame, uint32_t action) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  AskWindowManager(connection, frame, "_NET_WM_STATE",
                   {action, XAtom(connection, "_NET_WM_STATE_ABOVE"), 0, kFromApplication, 0});
  xcb_flush(connection);
}

// The window kept above the others while another has the keyboard. The keyboard is
// told on this window first, as the window manager gave it to it, then on the other.
class AboveHold : public QObject {
 public:
  AboveHold(QWidget& frame, const QWidget& focused) : frame_(&frame), focused_(focused.windowHandle()) {
    AskAbove(frame, kAdd);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focus) {
      if (focus == focused_)
        reached_ = true;
      else if (reached_ || !frame_ || focus != frame_->windowHandle())
        Release();
    });
  }
  ~AboveHold() override { Release(); }

 private:
  void Release() {
    if (std::exchange(held_, false) && frame_) AskAbove(*frame_, kRemove);
  }
  QPointer<QWidget> frame_;
  QPointer<QWindow> focused_;
  bool reached_ = false;
  bool held_ = true;
};
}  // namespace

void AskCompositorToBypass(QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  const uint32_t bypass = 1;  // 1: leave the window alone; 2 would ask to composite it
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(frame.winId()),
                      XAtom(connection, "_NET_WM_BYPASS_COMPOSITOR"), XCB_ATOM_CARDINAL, 32, 1, &bypass);
  xcb_flush(connection);
}

void FillUnpainted(const QWidget& frame, const QColor& color) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  // In the order of their bits: the background pixel, then the bit gravity.
  const std::array<uint32_t, 2> values = {uint32_t(color.rgba()), XCB_GRAVITY_BIT_FORGET};
  xcb_change_window_attributes(connection, xcb_window_t(frame.winId()), XCB_CW_BACK_PIXEL | XCB_CW_BIT_GRAVITY,
                               values.data());
  xcb_flush(connection);
}

void AskFullScreenOn(const QWidget& frame, int monitor) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  const auto on = uint32_t(monitor);
  // The monitor for each edge (top, bottom, left, right).
  AskWindowManager(connection, frame, "_NET_WM_FULLSCREEN_MONITORS", {on, on, on, on, kFromApplication});
  xcb_flush(connection);
}

bool CanAskFullScreenOn() {
  xcb_connection_t* connection = XConnection();
  return connection && ListsAtom(connection, XRoot(connection), "_NET_SUPPORTED",
                                 XAtom(connection, "_NET_WM_FULLSCREEN_MONITORS"));
}

void AskToRestackAbove(const QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  const xcb_atom_t above = XAtom(connection, "_NET_WM_STATE_ABOVE");
  if (ListsAtom(connection, xcb_window_t(frame.winId()), "_NET_WM_STATE", above)) return;
  AskWindowManager(connection, frame, "_NET_WM_STATE", {kAdd, above, 0, kFromApplication, 0});
  AskWindowManager(connection, frame, "_NET_WM_STATE", {kRemove, above, 0, kFromApplication, 0});
  xcb_flush(connection);
}

std::unique_ptr<QObject> HoldAboveWhileFocused(QWidget& frame, const QWidget& focused) {
  if (!XConnection()) return nullptr;
  return std::make_unique<AboveHold>(frame, focused);
}

std::unique_ptr<QObject> WatchReframing(const QWidget& frame, std::function<void()> reframed) {
  if (!XConnection()) return nullptr;
  return std::make_unique<ReframeWatch>(xcb_window_t(frame.winId()), std::move(reframed));
}

bool InFrame(const QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return false;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(frame.winId())), nullptr);
  const bool framed = tree && tree->parent != tree->root;
  std::free(tree);
  return framed;
}

QRect PlaceOnScreen(const QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return {};
  const auto window = xcb_window_t(frame.winId());
  const QRect place = RootPlace(connection, window);
  const QRect outer = RootPlace(connection, OutermostWindow(connection, window));
  return outer.contains(place) ? place : QRect();
}

}  // namespace fw::detail
