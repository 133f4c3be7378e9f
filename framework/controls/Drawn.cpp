// Controls that draw themselves: canvases and shapes.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/drawing/Graphics.h"

namespace fw {
namespace {

template <class C>
class DrawnWidget : public QWidget {
 public:
  explicit DrawnWidget(C& control) : control_(control) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const PaintScope painting;  // a failure's box waits for the event loop
    Guard([&] { control_.PaintOn(painter); });
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (!control_.MouseDown) return event->ignore();
    bool handled = false;
    Guard([&] { handled = control_.MouseDown(at.x(), at.y()); });
    if (!handled) event->ignore();
  }

 private:
  C& control_;
};

}  // namespace

Canvas::Canvas(Window& window, const ControlSpec& row) : Control(window, row, new DrawnWidget<Canvas>(*this)) {
  Seat(row);
}

void Canvas::SetBackdrop(PicturePtr picture, double opacity) {
  backdrop_ = std::move(picture);
  backdropOpacity_ = std::clamp(opacity, 0.0, 1.0);
  Refresh();
}

void Canvas::Refresh() { widget()->update(); }

namespace {

// An opacity is a level of 255, truncated as a mask's grey level is. The painter
// counts its opacity in 256ths and scales them back to 255ths as it blends: it is
// given the fewest 256ths that come to that level.
double PainterOpacity(double opacity) {
  const int level = ToInt32(opacity * 255);
  return std::ceil(level * 256.0 / 255) / 256;
}

}  // namespace

void Canvas::PaintOn(QPainter& painter) {
  // The picture composed once is drawn at any opacity: a fade copies nothing.
  if (backdrop_ && backdropOpacity_ > 0) {
    painter.setOpacity(PainterOpacity(backdropOpacity_));
    painter.drawImage(0, 0, backdrop_->Composed());
    painter.setOpacity(1);
  }
  if (!Paint) return;
  // The handler draws into a clear layer the size of the canvas.
  PicturePtr layer = Picture::New(Width(), Height());
  if (!layer) return;
  layer->Mask()->Image().fill(Qt::white);
  Paint(layer->Graphics());
  painter.drawImage(0, 0, layer->Composed());
}

void Canvas::Apply(const QString& key, const QVariant& value) {
  if (key == "EraseBackground") {
    // A canvas paints no background of its own, so there is nothing to erase.
  } else if (key == "Backdrop")
    SetBackdrop(value.value<PicturePtr>());
  else
    Control::Apply(key, value);
}

Shape::Shape(Window& window, const ControlSpec& row) : Control(window, row, new DrawnWidget<Shape>(*this)) {
  if (row.kind == Kind::Oval || row.kind == Kind::Rectangle || row.kind == Kind::RoundRectangle)
    widget()->setAttribute(Qt::WA_OpaquePaintEvent, false);
  Seat(row);
}

void Shape::SetFillColor(const QColor& color) {
  fill_ = color;
  widget()->update();
}

void Shape::PaintOn(QPainter& painter) const {
  const QRectF box = QRectF(widget()->rect())
                         .adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0, -borderWidth_ / 2.0);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (kind()) {
    case Kind::Separator:
      painter.setPen(QColor(160, 160, 160));
      if (Width() >= Height())
        painter.drawLine(0, Height() / 2, Width(), Height() / 2);
      else
        painter.drawLine(Width() / 2, 0, Width() / 2, Height());
      return;
    case Kind::ProgressWheel:
      for (int spoke = 0; spoke < 12; ++spoke) {
        painter.save();
        painter.translate(Width() / 2.0, Height() / 2.0);
        painter.rotate(spoke * 30.0);
        painter.setPen(QPen(QColor(0, 0, 0, 40 + spoke * 17), 2));
        painter.drawLine(QPointF(0, -Height() / 4.0), QPointF(0, -Height() / 2.0 + 1));
        painter.restore();
      }
      return;
    default:
      break;
  }
  painter.setBrush(fill_);
  painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
  if (kind() == Kind::Oval)
    painter.drawEllipse(box);
  else if (kind() == Kind::RoundRectangle)
    painter.drawRoundedRect(box, ovalWidth_ / 2.0, ovalHeight_ / 2.0);
  else
    painter.drawRect(box);
}

void Shape::Apply(const QString& key, const QVariant& value) {
  if (key == "FillColor")
    fill_ = value.value<QColor>();
  else if (key == "BorderColor")
    border_ = value.value<QColor>();
  else if (key == "BorderWidth")
    borderWidth_ = value.toInt();
  else if (key == "OvalWidth")
    ovalWidth_ = value.toInt();
  else if (key == "OvalHeight")
    ovalHeight_ = value.toInt();
  else
    Control::Apply(key, value);
}

}  // namespace fw
