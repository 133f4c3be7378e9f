/*
 * Draws the logo, its mask and the two ball pictures for the consoles. logo paints the rounded
 * logoShape with art_kit helpers, and logoMask reuses that same shape, so the picture and its mask
 * line up. Each ball goes through ballPicture, whose draw callback paints on a transparent image
 * with the origin at the picture's centre. ballPicture then thresholds every pixel on alpha into
 * an opaque picture with white outside the ball. shade gives each ball a radial gradient whose
 * light point sits off the centre.
 */
#include "resources/art_kit.h"
#include "resources/art_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRadialGradient>

namespace art {
namespace {

// 112 x 75 fits the logo canvases of the about box (112 x 81), the progress window (114 x 75) and
// the general console (113 x 76).
const QSize logoSize{112, 75};
// ballPicture centres each ball at (29.5, 31), so the basketball's radius of 26.5 leaves 3 pixels
// at each side.
const QSize ballSize{59, 62};
const QColor seam{0x2a, 0x12, 0x06};
const QColor lace{0xef, 0xe9, 0xdc};  // off white: pure white would turn transparent

// Inset by one pixel so the outline's stroke stays inside the 112 x 75 picture.
QPainterPath logoShape() { return box({1, 1, 110, 73}, 10); }

// Four tallies and the slash across them.
void tallyMark(QPainter& painter, QPointF centre) {
  // The four uprights sit at offsets -13.5, -4.5, 4.5 and 13.5 from the centre, each 26 high with
  // round ends.
  painter.setPen(QPen(colour::paperTop, 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    const qreal x = centre.x() - 13.5 + 9 * i;
    painter.drawLine(QLineF(x, centre.y() - 13, x, centre.y() + 13));
  }
  painter.setPen(QPen(colour::accent, 4, Qt::SolidLine, Qt::RoundCap));
  // Drawn after the uprights so it crosses over them, rising 18 over a width of 44.
  painter.drawLine(QLineF(centre.x() - 22, centre.y() + 9, centre.x() + 22, centre.y() - 9));
}

void wordmark(QPainter& painter, const QRectF& area, const QString& word) {
  QFont font("Routed Gothic");
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  // Starts at the area's height (18 for the logo) and shrinks one pixel at a time while the word
  // is too wide; the size just set is the one measured, and the smallest size tried is 7.
  int pixels = qRound(area.height());
  do {
    font.setPixelSize(pixels--);
  } while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(word) > area.width());
  painter.setFont(font);
  painter.setPen(colour::paperTop);
  painter.drawText(area, Qt::AlignCenter, word);
}

// The consoles show these pictures with pure white transparent. The ball is drawn on transparency and
// then laid on pure white with a hard edge, so no pale fringe pixels show around it on a grey window.
template <class Draw>
QImage ballPicture(Draw draw) {
  QImage drawing(ballSize, QImage::Format_ARGB32);
  drawing.fill(Qt::transparent);
  {
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    // Callbacks draw around (0, 0), which this translation moves to the picture's centre.
    painter.translate(ballSize.width() / 2.0, ballSize.height() / 2.0);
    draw(painter);
  }
  QImage picture(ballSize, QImage::Format_RGB32);
  for (int y = 0; y < ballSize.height(); ++y)
    for (int x = 0; x < ballSize.width(); ++x) {
      const QRgb pixel = drawing.pixel(x, y);
      // Antialiased edge pixels with alpha 128 or more join the ball and the rest turn white,
      // which gives the hard edge.
      const bool inside = qAlpha(pixel) >= 128;
      picture.setPixel(x, y, inside ? qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) : qRgb(255, 255, 255));
    }
  return picture;
}

void shade(QPainter& painter, const QPainterPath& ball, QPointF light, const QColor (&tones)[3]) {
  // The gradient's centre and focal point are both at light, and its radius is 0.8 of the ball's
  // width: for the basketball that is 0.8 x 53 = 42.4, which is about the distance from (-9, -10)
  // to the far rim.
  QRadialGradient gradient(light, ball.boundingRect().width() * 0.8, light);
  gradient.setColorAt(0, tones[0]);
  gradient.setColorAt(0.55, tones[1]);
  gradient.setColorAt(1, tones[2]);
  painter.fillPath(ball, gradient);
}

}  // namespace

QImage logo() {
  return drawn(logoSize, colour::inkBottom, [](QPainter& painter) {
    inkBar(painter, logoShape());
    outline(painter, logoShape());
    tallyMark(painter, {56, 25});
    wordmark(painter, {8, 46, 96, 18}, "TALLOVAR");
    fadingRule(painter, 66.5, 14, 98);
  });
}

QImage logoMask() { return maskOf(logoSize, logoShape()); }

QImage basketball() {
  return ballPicture([](QPainter& painter) {
    const qreal r = 26.5;
    QPainterPath ball;
    ball.addEllipse(QPointF(0, 0), r, r);
    shade(painter, ball, {-9, -10}, {{0xf6, 0xa2, 0x55}, {0xd9, 0x66, 0x1f}, {0x7a, 0x30, 0x08}});

    painter.save();
    // The clip stops the seams at the rim, and the outline is stroked after restore so the clip
    // does not trim it.
    painter.setClipPath(ball);
    painter.setPen(QPen(seam, 1.7));
    painter.drawLine(QLineF(0, -r, 0, r));
    painter.drawLine(QLineF(-r, 0, r, 0));
    // Two mirrored curves start at 0.62 r from the centre line at top and bottom and bow in to
    // 0.18 r.
    for (const qreal side : {-1.0, 1.0}) {
      QPainterPath curve;
      curve.moveTo(side * r * 0.62, -r * 0.82);
      curve.cubicTo(side * r * 0.18, -r * 0.3, side * r * 0.18, r * 0.3, side * r * 0.62, r * 0.82);
      painter.drawPath(curve);
    }
    painter.restore();
    painter.strokePath(ball, QPen(seam, 1.4));
  });
}

QImage football() {
  return ballPicture([](QPainter& painter) {
    const qreal rx = 33, ry = 18.5;
    // The rotation turns every later coordinate, so the ball, its stripes and its laces all tilt
    // together.
    painter.rotate(-38);
    QPainterPath ball;
    ball.moveTo(-rx, 0);
    // Both control points of each cubic lie 1.33 ry from the axis, and a cubic's midpoint reaches
    // three quarters of that, so the ball is about ry deep at its centre.
    ball.cubicTo(-rx * 0.55, -ry * 1.33, rx * 0.55, -ry * 1.33, rx, 0);
    ball.cubicTo(rx * 0.55, ry * 1.33, -rx * 0.55, ry * 1.33, -rx, 0);
    shade(painter, ball, {-8, -7}, {{0xb8, 0x6a, 0x3c}, {0x8a, 0x42, 0x1e}, {0x4a, 0x1e, 0x0a}});

    painter.save();
    painter.setClipPath(ball);
    // The stripes run the full height and the clip cuts them off at the ball's edge.
    painter.setPen(QPen(lace, 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(-21, -ry, -21, ry));
    painter.drawLine(QLineF(21, -ry, 21, ry));
    painter.restore();

    painter.setPen(QPen(lace, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(-10, -5.5, 10, -5.5));
    for (int i = 0; i < 6; ++i) {
      const qreal x = -8 + 3.2 * i;
      painter.drawLine(QLineF(x, -8.5, x, -2.5));
    }
    // The seam is stroked last so it lies over the shading and the laces.
    painter.strokePath(ball, QPen(seam, 1.3));
  });
}

}  // namespace art
