#include "resources/art_kit.h"
#include "resources/art_pictures.h"
#include "resources/team_bands.h"

#include <QLinearGradient>
#include <QRadialGradient>

// The full-screen board is the whole 800 x 600 window; the commercial board's picture is its 473 x 173
// canvas. Label boxes of the on-air layout are quoted in each picture's own coordinates.
namespace art {
namespace {

// A body with the team rows and a tab below its right part for the clock and the period. The tab
// reaches well up into the body so the rounded corners leave no notch where they meet.
QPainterPath boardShape(const QRectF& body, const QRectF& tab, qreal radius) {
  return box(body, radius).united(box(tab, radius));
}

void boardPanel(QPainter& painter, const QPainterPath& shape) {
  inkBar(painter, shape);
  outline(painter, shape);
}

// A lighter header band with a bright rule under it, for the network line.
void header(QPainter& painter, const QRectF& area) {
  glossy(painter, box(area, 3), colour::inkTop.lighter(125), colour::inkTop);
  rule(painter, QLineF(area.left(), area.bottom() + 0.5, area.right(), area.bottom() + 0.5));
}

void frameBackground(QPainter& painter, const QRectF& frame) {
  QLinearGradient depth(frame.topLeft(), frame.bottomLeft());
  depth.setColorAt(0, QColor(0x12, 0x1b, 0x2b));
  depth.setColorAt(1, colour::deepBottom);
  painter.fillRect(frame, depth);
  QRadialGradient glow(frame.center(), frame.width() / 2);
  glow.setColorAt(0, QColor(0x45, 0xc8, 0xff, 36));
  glow.setColorAt(1, QColor(0x45, 0xc8, 0xff, 0));
  painter.fillRect(frame, glow);
  hatch(painter, frame, 9);
}

const QSize commercialSize{473, 173};

QPainterPath commercialShape() { return boardShape({12, 24, 450, 98}, {264, 100, 198, 60}, 6); }

}  // namespace

QImage fullScreen() {
  const QSize size{800, 600};
  return drawn(size, colour::deepBottom, [&](QPainter& painter) {
    frameBackground(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    fadingRule(painter, 124.5, 40, 760);
    fadingRule(painter, 506.5, 40, 760);

    boardPanel(painter, boardShape({80, 146, 630, 260}, {376, 380, 334, 102}, 8));
    header(painter, {88, 153, 614, 44});                                      // network 97..688, 157..199
    slot(painter, fullScreenBand.shape({91, 199}));                           // away name 97..537
    paperBox(painter, {587, 201, 103, 67});                                   // away score 587..690, black
    slot(painter, fullScreenBand.shape({91, 278}));                           // home name
    paperBox(painter, {587, 280, 103, 67});                                   // home score
    rule(painter, QLineF(98, 353.5, 689, 353.5), QColor(255, 255, 255, 40));  // venue 356..398 below
    deepBox(painter, box({386, 410, 165, 60}, 4));                            // clock, or the break text, white
    paperBox(painter, {595, 410, 95, 60});                                    // period, black
  });
}

QImage maskFullScreenTeam() { return maskOf(fullScreenBand.tile, fullScreenBand.shape()); }

QImage commercial() {
  // Filled with the panel's own ink outside the shape too, so the mask's soft edge shows no fringe.
  return drawn(commercialSize, colour::inkBottom, [](QPainter& painter) {
    boardPanel(painter, commercialShape());
    header(painter, {16, 28, 442, 20});             // network 27..447, 33..46
    slot(painter, commercialBand.shape({21, 51}));  // away row, name 27..355
    paperBox(painter, {386, 52, 67, 31});           // away score 386..453
    slot(painter, commercialBand.shape({21, 85}));  // home row
    paperBox(painter, {386, 86, 67, 31});           // home score
    deepBox(painter, box({272, 122, 94, 31}, 3));   // clock 274..364, or the break text
    paperBox(painter, {386, 122, 67, 31});          // period
  });
}

QImage maskCommercial() { return maskOf(commercialSize, commercialShape()); }

QImage maskCommercialTeam() { return maskOf(commercialBand.tile, commercialBand.shape()); }

}  // namespace art
