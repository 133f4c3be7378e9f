/*
 * Provides the drawing helpers that the picture files combine. box builds a plain or rounded path,
 * and glossy paints a vertical two-colour gradient with a faint white sheen clipped to the shape's
 * upper half. inkBar, deepBox and paperBox call glossy with fixed colour pairs and may add an edge
 * stroke. The line helpers and hatch draw with the caller's painter, and maskOf renders a shape
 * through drawn into a grayscale mask. Only hatch saves and restores painter state; rule and
 * fadingRule leave their pen set on the painter.
 */
#include "resources/art_kit.h"

#include <QLinearGradient>

namespace art {

QPainterPath box(const QRectF& area, qreal radius) {
  QPainterPath path;
  // A zero or negative radius gives sharp corners; a positive one rounds x and y equally.
  if (radius > 0)
    path.addRoundedRect(area, radius, radius);
  else
    path.addRect(area);
  return path;
}

void glossy(QPainter& painter, const QPainterPath& shape, const QColor& top, const QColor& bottom) {
  const QRectF bounds = shape.boundingRect();
  // The gradient spans the shape's bounding box from top to bottom, so the colours follow its full
  // height whatever its width.
  QLinearGradient body(bounds.topLeft(), bounds.bottomLeft());
  body.setColorAt(0, top);
  body.setColorAt(1, bottom);
  painter.fillPath(shape, body);

  // The sheen ends at the vertical centre, so on a 32-high box it covers the top 16 rows, fading
  // from alpha 46 to 6.
  QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 46));
  gloss.setColorAt(1, QColor(255, 255, 255, 6));
  QPainterPath upperHalf;
  upperHalf.addRect(QRectF(bounds.topLeft(), QSizeF(bounds.width(), bounds.height() / 2)));
  // Intersecting with the shape keeps the sheen inside rounded corners.
  painter.fillPath(shape.intersected(upperHalf), gloss);
}

void inkBar(QPainter& painter, const QPainterPath& shape) { glossy(painter, shape, colour::inkTop, colour::inkBottom); }

void deepBox(QPainter& painter, const QPainterPath& shape) {
  glossy(painter, shape, colour::deepTop, colour::deepBottom);
  // The stroke comes after the fill so the fill cannot cover it.
  outline(painter, shape);
}

void paperBox(QPainter& painter, const QRectF& area) {
  const QPainterPath shape = box(area, 3);
  glossy(painter, shape, colour::paperTop, colour::paperBottom);
  painter.strokePath(shape, QPen(QColor(0, 0, 0, 110), 1));
}

void slot(QPainter& painter, const QPainterPath& shape) {
  painter.fillPath(shape, colour::deepBottom);
  painter.strokePath(shape, QPen(QColor(255, 255, 255, 28), 1));
}

void outline(QPainter& painter, const QPainterPath& shape) {
  QColor edge = colour::accent;
  edge.setAlpha(120);
  painter.strokePath(shape, QPen(edge, 1));
}

void rule(QPainter& painter, const QLineF& line, const QColor& colour, qreal width) {
  // Flat caps end the line exactly at its endpoints; callers use half-pixel coordinates such as
  // 0.5 so a 1-wide line fills one pixel row.
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
}

void fadingRule(QPainter& painter, qreal y, qreal left, qreal right, qreal width) {
  // The gradient runs along x: clear at left, full accent at the midpoint and clear again at
  // right.
  QLinearGradient fade(left, y, right, y);
  QColor clear = colour::accent;
  clear.setAlpha(0);
  fade.setColorAt(0, clear);
  fade.setColorAt(0.5, colour::accent);
  fade.setColorAt(1, clear);
  painter.setPen(QPen(QBrush(fade), width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QLineF(left, y, right, y));
}

void hatch(QPainter& painter, const QRectF& area, int spacing) {
  painter.save();
  // The clip keeps the diagonals inside area, and restore removes both the clip and the pen.
  painter.setClipRect(area);
  painter.setPen(QPen(QColor(255, 255, 255, 16), 1));
  // Each line rises 45 degrees from (x, bottom) to (x + height, top), so x starts one height left
  // of the area to cover its lower left corner; for an area 112 wide and 32 high, x runs from -32
  // in steps of spacing while it stays below 112.
  for (qreal x = area.left() - area.height(); x < area.right(); x += spacing)
    painter.drawLine(QLineF(x, area.bottom(), x + area.height(), area.top()));
  painter.restore();
}

QImage maskOf(QSize size, const QPainterPath& opaque) {
  // The shape is painted black on white with antialiasing, so edge pixels come out grey before the
  // conversion to 8-bit grey.
  return drawn(size, Qt::white, [&](QPainter& painter) { painter.fillPath(opaque, Qt::black); })
      .convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace art
