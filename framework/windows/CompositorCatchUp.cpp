#include "framework/windows/CompositorCatchUp.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/windows/XConnection.h"

namespace fw::detail {
namespace {

constexpr int kFirstMutterThatLosesNoPaint = 46;
// A window manager that has not answered by then (replaced meanwhile, say) is asked
// again after the next paint.
constexpr int kAnswerGivenUpMs = 1000;

QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr);
  if (!reply) return {};
  const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return value;
}

// The major version of the mutter that manages the screen (GNOME Shell's too, which
// it runs), as mutter publishes it on its window of the desktop standards; 0 for any
// other window manager, and where none runs.
int MutterVersion(xcb_connection_t* connection) {
  const QByteArray check =
      Property(connection, XRoot(connection), XAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  if (check.size() != sizeof(xcb_window_t)) return 0;
  const auto manager = *reinterpret_cast<const xcb_window_t*>(check.constData());
  const QByteArray version =
      Property(connection, manager, XAtom(connection, "_MUTTER_VERSION"), XAtom(connection, "UTF8_STRING"));
  return version.split('.').value(0).toInt();
}

// Under a Wayland session mutter takes XWayland's windows as Wayland surfaces and
// loses none of their paints. XWayland names itself by an extension from 23.1; before
// that, only by the names of its outputs.
bool OnXWayland(xcb_connection_t* connection) {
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

class MutterCatchUp : public QObject, public QAbstractNativeEventFilter, public CompositorCatchUp {
 public:
  MutterCatchUp(QWidget& frame, xcb_connection_t* connection)
      : frame_(&frame),
        connection_(connection),
        probe_(xcb_generate_id(connection)),
        extents_(XAtom(connection, "_NET_FRAME_EXTENTS")) {
    // The window the window manager is asked about: never mapped, so never managed.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, probe_, XRoot(connection), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
  }
  ~MutterCatchUp() override {
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
    xcb_destroy_window(connection_, probe_);
    xcb_flush(connection_);
  }

  void PaintBegins() override { ++painting_; }
  void PaintEnds() override {
    if (--painting_ == 0 && std::exchange(paintedNow_, false)) Painted();
  }
  void Exposed() override {
    if (!frame_) return;
    painted_ += frame_->rect();
    // Once Qt has handled the exposure, which it sends to the screen.
    QMetaObject::invokeMethod(this, &MutterCatchUp::Painted, Qt::QueuedConnection);
  }

  // The paints of the window's widgets while it paints to the screen, in its
  // coordinates (a grab of it paints them too, into a picture of its own).
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painting_ == 0 || repainting_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!frame_ || widget->window() != frame_) return false;
    painted_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(frame_, QPoint()));
    paintedNow_ = true;
    return false;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->window == probe_ && notify->atom == extents_)
      QMetaObject::invokeMethod(this, &MutterCatchUp::Answered, Qt::QueuedConnection);
    return false;
  }

 private:
  bool Asking() const { return asked_.isValid() && !asked_.hasExpired(kAnswerGivenUpMs); }

  // What the window painted has gone to the X server.
  void Painted() {
    if (repainting_) return;
    if (Asking())
      paintedSince_ = true;
    else
      Ask();
  }

  // Any request the window manager answers by changing a property will do; this one
  // is answered by every window manager of the desktop standards, for any window.
  void Ask() {
    AskWindowManager(connection_, probe_, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
    xcb_flush(connection_);
    asked_.start();
    paintedSince_ = false;
  }

  // Everything the compositor queued before the answer has reached the X server: a
  // paint from now on raises damage it reads. Once the window has painted nothing
  // since the question, what it painted is painted once more.
  void Answered() {
    if (!asked_.isValid()) return;
    asked_.invalidate();
    if (paintedSince_) {
      Ask();
      return;
    }
    const QRegion again = std::exchange(painted_, QRegion());
    if (!frame_ || again.isEmpty()) return;
    // The frame's own paint is hidden by its content: what lies in it paints again.
    repainting_ = true;
    for (QWidget* inside : frame_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (inside->isVisible()) inside->repaint(again.translated(-inside->pos()) & inside->rect());
    repainting_ = false;
  }

  QPointer<QWidget> frame_;
  xcb_connection_t* connection_;
  xcb_window_t probe_;
  xcb_atom_t extents_;
  QRegion painted_;  // since the last repaint
  QElapsedTimer asked_;
  int painting_ = 0;
  bool paintedNow_ = false;    // in the paint under way
  bool paintedSince_ = false;  // since the question
  bool repainting_ = false;
};

}  // namespace

std::unique_ptr<CompositorCatchUp> KeepCompositorCurrent(QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return nullptr;
  const int mutter = MutterVersion(connection);
  if (mutter == 0 || mutter >= kFirstMutterThatLosesNoPaint || OnXWayland(connection)) return nullptr;
  return std::make_unique<MutterCatchUp>(frame, connection);
}

}  // namespace fw::detail
