#include "framework/windows/CompositorCatchUp.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "framework/windows/Window.h"
#include "framework/windows/WindowSystem.h"
#include "framework/windows/XConnection.h"

namespace fw::detail {
namespace {

constexpr int kFirstMutterThatLosesNoPaint = 46;
// A window manager that has not answered by then (replaced meanwhile, say) is asked
// again after the next paint; a busy compositor can take over a second, and an
// answer taken for a later question's would show the windows again too early.
constexpr int kAnswerGivenUpMs = 5000;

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

// What a window painted since it was last shown again, as the compositor may have lost it.
struct Paints {
  QPointer<QWidget> frame;
  QRegion region;
  int painting = 0;
  bool paintedNow = false;    // in the paint under way
  bool paintedSince = false;  // since the question
  xcb_gcontext_t copier = 0;  // made at its first copy
};

// The question to the window manager, one for every window of the program on the
// connection: each burst of paints of any window asks it unless it is being asked,
// and its answer has each window that has painted nothing since shown again.
class MutterQuestion : public QObject, public QAbstractNativeEventFilter {
 public:
  static std::shared_ptr<MutterQuestion> Shared(xcb_connection_t* connection) {
    static std::weak_ptr<MutterQuestion> shared;
    std::shared_ptr<MutterQuestion> question = shared.lock();
    if (!question || question->connection_ != connection) {
      question = std::make_shared<MutterQuestion>(connection);
      shared = question;
    }
    return question;
  }

  explicit MutterQuestion(xcb_connection_t* connection)
      : connection_(connection), probe_(xcb_generate_id(connection)), extents_(XAtom(connection, "_NET_FRAME_EXTENTS")) {
    // The window the window manager is asked about: never mapped, so never managed.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, probe_, XRoot(connection), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
  }
  ~MutterQuestion() override {
    boxes_.clear();
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
    xcb_destroy_window(connection_, probe_);
    xcb_flush(connection_);
  }

  void Add(Paints& paints) { windows_.insert(paints.frame, &paints); }
  void Remove(const Paints& paints) {
    windows_.remove(windows_.key(const_cast<Paints*>(&paints)));
    if (paints.copier) xcb_free_gc(connection_, paints.copier);
  }

  // What the window painted has gone to the X server.
  void Painted(Paints& paints) {
    if (Asking())
      paints.paintedSince = true;
    else
      Ask();
  }
  // Once Qt has handled the exposure, which it sends to the screen.
  void PaintedOnExposure(QWidget* frame) {
    QMetaObject::invokeMethod(this, [this, frame = QPointer(frame)] {
      if (Paints* paints = windows_.value(frame)) Painted(*paints);
    }, Qt::QueuedConnection);
  }

  // The paints of the windows' widgets while their window paints to the screen, in
  // its coordinates (a grab of it paints them too, into a picture of its own). The
  // program's other windows (its boxes, questions, dialogs and pop-ups) are watched
  // from here while they are shown.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
        if (watched->isWidgetType()) PaintOf(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
        break;
      case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) Watch(static_cast<QWidget*>(watched));
        break;
      case QEvent::Hide:
        if (watched->isWidgetType()) boxes_.erase(static_cast<QWidget*>(watched));
        break;
      case QEvent::UpdateRequest:  // a box paints to the screen in its handling
      case QEvent::Expose:         // and as it is shown anew (to its window)
        BoxPaintsNow(watched);
        break;
      default:
        break;
    }
    return false;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->window == probe_ && notify->atom == extents_)
      QMetaObject::invokeMethod(this, &MutterQuestion::Answered, Qt::QueuedConnection);
    return false;
  }

 private:
  // A box whose window is watched, from its showing to its hiding or its end.
  struct Box {
    Box(MutterQuestion& question, QWidget& box) : question(question) {
      paints.frame = &box;
      question.Add(paints);
    }
    ~Box() { question.Remove(paints); }
    MutterQuestion& question;
    Paints paints;
  };

  void Watch(QWidget* window) {
    if (windows_.contains(window) || !window->windowHandle()) return;
    boxes_.try_emplace(window, std::make_unique<Box>(*this, *window));
    connect(window, &QObject::destroyed, this, [this, window] { boxes_.erase(window); });
  }

  void PaintOf(QWidget* widget, const QRegion& region) {
    Paints* paints = windows_.value(widget->window());
    if (!paints || paints->painting == 0) return;
    paints->region += region.translated(widget->mapTo(paints->frame, QPoint()));
    paints->paintedNow = true;
  }

  // What a box paints while the event is handled has gone to the X server once it is.
  void BoxPaintsNow(QObject* watched) {
    const auto box = std::find_if(boxes_.begin(), boxes_.end(), [watched](const auto& entry) {
      return entry.first == watched || entry.first->windowHandle() == watched;
    });
    if (box == boxes_.end()) return;
    ++box->second->paints.painting;
    QMetaObject::invokeMethod(this, [this, window = QPointer(box->first)] {
      const auto painted = boxes_.find(window.data());
      if (!window || painted == boxes_.end()) return;
      Paints& paints = painted->second->paints;
      if (--paints.painting == 0 && std::exchange(paints.paintedNow, false)) Painted(paints);
    }, Qt::QueuedConnection);
  }

  bool Asking() const { return asked_.isValid() && !asked_.hasExpired(kAnswerGivenUpMs); }

  // Any request the window manager answers by changing a property will do; this one
  // is answered by every window manager of the desktop standards, for any window.
  void Ask() {
    AskWindowManager(connection_, probe_, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
    xcb_flush(connection_);
    asked_.start();
    for (Paints* paints : std::as_const(windows_)) paints->paintedSince = false;
  }

  // Everything the compositor queued before the answer has reached the X server: a
  // paint from now on raises damage it reads. What a window painted before the
  // question is painted once more, once it has painted nothing since; a window that
  // has waits for the next answer.
  void Answered() {
    if (!asked_.isValid()) return;
    asked_.invalidate();
    bool askAgain = false;
    for (Paints* paints : std::as_const(windows_)) {
      if (paints->paintedSince)
        askAgain = true;
      else
        ShowAgain(*paints);
    }
    if (askAgain) Ask();
  }

  // The window's pixels in the X server are its last paint; the compositor is
  // only to read them again: they are copied onto themselves, which raises damage
  // without a paint of the program's.
  void ShowAgain(Paints& paints) {
    const QRegion again = std::exchange(paints.region, QRegion());
    if (!paints.frame || again.isEmpty()) return;
    const auto window = static_cast<xcb_window_t>(paints.frame->winId());
    if (!paints.copier) {
      paints.copier = xcb_generate_id(connection_);
      const uint32_t noExposures = 0;
      xcb_create_gc(connection_, paints.copier, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    const qreal ratio = paints.frame->devicePixelRatioF();
    for (const QRect& logical : again) {
      const QRect pixels = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
      xcb_copy_area(connection_, window, window, paints.copier, int16_t(pixels.x()), int16_t(pixels.y()),
                    int16_t(pixels.x()), int16_t(pixels.y()), uint16_t(pixels.width()), uint16_t(pixels.height()));
    }
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  xcb_window_t probe_;
  xcb_atom_t extents_;
  QHash<QWidget*, Paints*> windows_;
  std::map<QWidget*, std::unique_ptr<Box>> boxes_;
  QElapsedTimer asked_;
};

class MutterCatchUp : public CompositorCatchUp {
 public:
  MutterCatchUp(QWidget& frame, xcb_connection_t* connection) : question_(MutterQuestion::Shared(connection)) {
    paints_.frame = &frame;
    question_->Add(paints_);
  }
  ~MutterCatchUp() override { question_->Remove(paints_); }

  void PaintBegins() override { ++paints_.painting; }
  void PaintEnds() override {
    if (--paints_.painting == 0 && std::exchange(paints_.paintedNow, false)) question_->Painted(paints_);
  }
  void Exposed() override {
    if (!paints_.frame) return;
    paints_.region += paints_.frame->rect();
    question_->PaintedOnExposure(paints_.frame);
  }

 private:
  std::shared_ptr<MutterQuestion> question_;
  Paints paints_;
};

}  // namespace

std::unique_ptr<CompositorCatchUp> KeepCompositorCurrent(QWidget& frame) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return nullptr;
  const int mutter = MutterVersion(connection);
  // Under a Wayland session mutter takes XWayland's windows as Wayland surfaces and
  // loses none of their paints.
  if (mutter == 0 || mutter >= kFirstMutterThatLosesNoPaint || OnXWayland()) return nullptr;
  return std::make_unique<MutterCatchUp>(frame, connection);
}

}  // namespace fw::detail

namespace fw {

void Window::PaintBegins() {
  if (compositorCatchUp_) compositorCatchUp_->PaintBegins();
}
void Window::PaintEnds() {
  if (compositorCatchUp_) compositorCatchUp_->PaintEnds();
}

}  // namespace fw
