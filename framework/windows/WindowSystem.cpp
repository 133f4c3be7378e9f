#include "framework/windows/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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
// Far beyond any window manager's letting go of a window on a busy machine: only a
// bound for one that never tells it.
constexpr int kLettingGoLimitMs = 3000;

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
// Hands one window's event that `tells` holds for to its watcher, once, after the event.
class WindowEventWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  using Tells = std::function<bool(const xcb_generic_event_t&)>;
  WindowEventWatch(Tells tells, std::function<void()> then) : tells_(std::move(tells)), then_(std::move(then)) {
    qGuiApp->installNativeEventFilter(this);
  }
  ~WindowEventWatch() override { qGuiApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type == "xcb_generic_event_t" && tells_(*static_cast<const xcb_generic_event_t*>(message))) Run();
    return false;
  }
  void Run() {
    if (std::exchange(done_, true)) return;
    qGuiApp->removeNativeEventFilter(this);
    QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
  }

 private:
  Tells tells_;
  std::function<void()> then_;
  bool done_ = false;
};

bool Framed(xcb_connection_t* connection, xcb_window_t window) {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
  const bool framed = tree && tree->parent != tree->root;
  std::free(tree);
  return framed;
}

bool ReparentOf(const xcb_generic_event_t& event, xcb_window_t window) {
  return (event.response_type & 0x7f) == XCB_REPARENT_NOTIFY &&
         reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window == window;
}

// Whether the window manager no longer counts the window among those it manages: its
// WM_STATE gone, or set to WithdrawnState.
bool Withdrawn(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t state = XAtom(connection, "WM_STATE");
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, state, state, 0, 1), nullptr);
  const bool withdrawn = !reply || xcb_get_property_value_length(reply) < int(sizeof(uint32_t)) ||
                         *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == 0;
  std::free(reply);
  return withdrawn;
}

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

namespace {
// XWayland names itself by an extension from 23.1; before that, only by the names of
// its outputs.
bool NamesItselfXWayland(xcb_connection_t* connection) {
  static constexpr char kName[] = "XWAYLAND";
  xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
      connection, xcb_query_extension(connection, sizeof kName - 1, kName), nullptr);
  const bool named = reply && reply->present;
  std::free(reply);
  if (named) return true;
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [](const QScreen* screen) { return screen->name().startsWith(kName); });
}
}  // namespace

// Asked of the server once: it stays the program's server for the program's life.
bool OnXWayland() {
  xcb_connection_t* connection = XConnection();
  if (!connection) return false;
  static const bool onXWayland = NamesItselfXWayland(connection);
  return onXWayland;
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
  const auto window = xcb_window_t(frame.winId());
  return std::make_unique<WindowEventWatch>(
      [window](const xcb_generic_event_t& event) { return ReparentOf(event, window); }, std::move(reframed));
}

std::unique_ptr<QObject> WatchLettingGo(const QWidget& frame, std::function<void()> letGo) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return nullptr;
  const auto window = xcb_window_t(frame.winId());
  const xcb_atom_t state = XAtom(connection, "WM_STATE");
  auto watch = std::make_unique<WindowEventWatch>(
      [connection, window, state](const xcb_generic_event_t& event) {
        const bool stateChanged = (event.response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                  reinterpret_cast<const xcb_property_notify_event_t&>(event).window == window &&
                                  reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == state;
        return (stateChanged || ReparentOf(event, window)) && !Framed(connection, window) &&
               Withdrawn(connection, window);
      },
      std::move(letGo));
  // A window manager that never says so lets go of it all the same: the window comes
  // back, and a state of its lost on the way is asked for again as it shows.
  QTimer::singleShot(kLettingGoLimitMs, watch.get(), [watch = watch.get()] { watch->Run(); });
  return watch;
}

bool InFrame(const QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  return connection && Framed(connection, xcb_window_t(frame.winId()));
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
