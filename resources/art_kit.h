#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// The shared look of the art: dark glossy ink, light boxes for black figures, thin bright rules.
namespace art {

namespace colour {
inline const QColor inkTop{0x2d, 0x36, 0x47};
inline const QColor inkBottom{0x08, 0x0b, 0x11};
inline const QColor deepTop{0x17, 0x1d, 0x29};
inline const QColor deepBottom{0x02, 0x03, 0x06};
inline const QColor paperTop{0xfd, 0xfd, 0xfe};
inline const QColor paperBottom{0xc2, 0xc9, 0xd4};
inline const QColor accent{0x45, 0xc8, 0xff};
inline const QColor accentDeep{0x12, 0x6e, 0xa8};
inline const QColor flagTop{0xff, 0xdb, 0x33};
inline const QColor flagBottom{0xdc, 0x98, 0x00};
}  // namespace colour

// Runs draw on an antialiased painter over a new opaque picture of the given size and fill.
template <class Draw>
QImage drawn(QSize size, const QColor& fill, Draw draw) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(fill);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
  }
  return picture;
}

QPainterPath box(const QRectF& area, qreal radius = 0);

// Vertical gradient with a soft gloss over the upper half.
void glossy(QPainter& painter, const QPainterPath& shape, const QColor& top, const QColor& bottom);
void inkBar(QPainter& painter, const QPainterPath& shape);
void deepBox(QPainter& painter, const QPainterPath& shape);
void paperBox(QPainter& painter, const QRectF& area);
// Dark inset where a team-colour tile lies; shows only where the tile's mask leaves it uncovered.
void slot(QPainter& painter, const QPainterPath& shape);
void outline(QPainter& painter, const QPainterPath& shape);

void rule(QPainter& painter, const QLineF& line, const QColor& colour = colour::accent, qreal width = 1);
// A horizontal rule that fades out toward both ends.
void fadingRule(QPainter& painter, qreal y, qreal left, qreal right, qreal width = 1);
// Faint diagonal lines that keep empty areas from looking flat.
void hatch(QPainter& painter, const QRectF& area, int spacing = 6);

// Mask in the picture convention: black inside the shape (opaque), white outside, grey along the edge.
QImage maskOf(QSize size, const QPainterPath& opaque);

}  // namespace art
