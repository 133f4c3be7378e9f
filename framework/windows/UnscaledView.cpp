#include "framework/windows/UnscaledView.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <utility>
#include <xcb/xcb.h>

#include "framework/app/QtApp.h"

namespace fw::detail {
namespace {

// Catches the paints the stage's widgets are asked for, those added later too,
// as the places to draw into the picture.
class PaintTap : public QObject {
 public:
  PaintTap(UnscaledView& view, QWidget& content) : view_(view), content_(content) {}
  void Tap(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children())
      if (child->isWidgetType()) Tap(child);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) Tap(child);
    } else if (event->type() == QEvent::Paint && view_.Catching()) {
      auto* widget = static_cast<QWidget*>(watched);
      const QPoint at = widget == &content_ ? QPoint() : widget->mapTo(&content_, QPoint());
      view_.Captured(static_cast<QPaintEvent*>(event)->region().translated(at));
      return true;  // drawn into the picture instead, once the stage has been through
    }
    return false;
  }

 private:
  UnscaledView& view_;
  QWidget& content_;
};

// Where the content lives while it is drawn off screen.
class StageWidget : public QWidget {
 public:
  explicit StageWidget(UnscaledView& view) : view_(view) { setAttribute(Qt::WA_DontShowOnScreen); }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest) return QWidget::event(event);
    view_.Syncing();
    const bool result = QWidget::event(event);
    view_.Synced();
    return result;
  }

 private:
  UnscaledView& view_;
};

// The window's face: the picture, one device pixel for each of its pixels.
class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(const UnscaledView& view, QColor back) : view_(view), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), back_);  // beyond the picture, as on a full screen
    const qreal ratio = devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QPoint(0, 0), view_.Picture());
  }

 private:
  const UnscaledView& view_;
  QColor back_;
};

// Tells the view of the frame's moves and resizes, and of a new screen.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(UnscaledView& view) : view_(view) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) view_.FrameChanged();
    return false;
  }

 private:
  UnscaledView& view_;
};

// A logical length whose device length is exactly the one wanted, where there
// is one; else the two around it.
struct Lengths {
  int low, high;
};
Lengths LogicalFor(int device, qreal ratio) {
  const int low = int(std::floor(device / ratio)), high = int(std::ceil(device / ratio));
  for (int length : {low, high})
    if (qRound(length * ratio) == device) return {length, length};
  return {low, high};
}

}  // namespace

UnscaledView::UnscaledView(QMainWindow& frame, QWidget& content, QColor back)
    : frame_(frame), content_(content), back_(back), watcher_(std::make_unique<FrameWatch>(*this)) {
  frame_.installEventFilter(watcher_.get());
}

UnscaledView::~UnscaledView() { delete stage_.data(); }

void UnscaledView::Follow() {
  if (QWindow* window = frame_.windowHandle(); window && !followsScreens_) {
    QObject::connect(window, &QWindow::screenChanged, watcher_.get(), [this] { Follow(); });
    followsScreens_ = true;
  }
  // Once staged it stays so, on a screen of a scale of one too: a window
  // between screens of other scales must not swap its content at each.
  if (!staged_ && !qFuzzyCompare(frame_.devicePixelRatioF(), 1.0)) Stage();
  if (staged_) {
    FixFrameSize();
    surface_->update();
  }
}

void UnscaledView::Stage() {
  const QSize size = content_.minimumSize();
  staged_ = true;
  stage_ = new StageWidget(*this);
  stage_->resize(size);
  frame_.takeCentralWidget();
  content_.setParent(stage_);
  content_.setGeometry(QRect(QPoint(), size));
  content_.show();
  auto tap = std::make_unique<PaintTap>(*this, content_);
  tap->Tap(&content_);
  tap_ = std::move(tap);
  surface_ = new SurfaceWidget(*this, back_);
  frame_.setCentralWidget(surface_);
  stage_->show();
  if (auto* app = dynamic_cast<QtApp*>(QCoreApplication::instance())) app->PaintFirst(stage_);
  picture_ = QImage(size, QImage::Format_RGB32);
  dirty_ = QRect(QPoint(), size);
  Synced();
}

void UnscaledView::Synced() {
  syncing_ = false;
  if (!staged_ || dirty_.isEmpty()) return;
  const QRegion region = dirty_ & QRect(QPoint(), picture_.size());
  dirty_ = {};
  content_.render(&picture_, region.boundingRect().topLeft(), region,
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // On the screen at once, as the window's own paint would be.
  const qreal ratio = surface_->devicePixelRatioF();
  QRegion shown;
  for (const QRect& part : region)
    shown += QRectF(part.x() / ratio, part.y() / ratio, part.width() / ratio, part.height() / ratio)
                 .toAlignedRect()
                 .adjusted(-1, -1, 1, 1);
  surface_->repaint(shown);
}

void UnscaledView::FixFrameSize() {
  if (!staged_ || frame_.isFullScreen()) return;
  const QSize size = picture_.size();
  const qreal ratio = frame_.devicePixelRatioF();
  const Lengths width = LogicalFor(size.width(), ratio), height = LogicalFor(size.height(), ratio);
  frame_.setMinimumSize(width.low, height.low);
  frame_.setMaximumSize(width.high, height.high);
  exact_ = width.low == width.high && height.low == height.high;
  frame_.resize(width.high, height.high);
  KeepDeviceSize();
}

void UnscaledView::FrameChanged() {
  if (staged_) KeepDeviceSize();
}

// Where no logical size makes the device size exactly, the window system is
// asked for it directly, after each request of the program's for the size
// nearby (a window manager handles them in order, within the size hints, which
// allow both).
void UnscaledView::KeepDeviceSize() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (exact_ || frame_.isFullScreen() || !x11 || !frame_.windowHandle()) return;
  xcb_connection_t* connection = x11->connection();
  const uint32_t values[] = {uint32_t(picture_.width()), uint32_t(picture_.height())};
  xcb_configure_window(connection, xcb_window_t(frame_.winId()), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  xcb_flush(connection);
}

}  // namespace fw::detail
