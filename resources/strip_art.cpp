#include "resources/art_kit.h"
#include "resources/art_pictures.h"
#include "resources/team_bands.h"

// Coordinates are picture pixels; the strip picture's origin is the strip canvas's top left corner,
// and the label boxes of the on-air layout are quoted from there.
namespace art {
namespace {

// The strip canvas is 59 high, but the drop-down box comes out only 36 pixels below the strip's
// top with its text 7 pixels lower: the art stops at 40 so that text is not hidden behind the strip,
// and the box and the information bar (both at most 40 high) hide fully behind it at rest.
const QSize stripSize{791, 40};
const QRectF slotRow{0, 4, 791, 32};

// The drop-down box is laid out 180 x 244; only its top line is art. At the top seat its rows 0 to 3
// stay behind the strip, at the bottom seat its rows 36 and up: the rules sit on rows both seats show.
const QSize boxSize{180, 38};
const qreal boxRuleTop = 4.5;
const qreal boxRuleBottom = 35.5;

QRectF onRow(qreal left, qreal width) { return {left, slotRow.top(), width, slotRow.height()}; }

// Everything but the clock and period section, which differs between the two strips.
void stripBase(QPainter& painter) {
  inkBar(painter, box(QRectF(QPointF(0, 0), QSizeF(stripSize))));
  rule(painter, QLineF(0, 0.5, stripSize.width(), 0.5));
  rule(painter, QLineF(0, 39.5, stripSize.width(), 39.5), colour::accentDeep);

  hatch(painter, onRow(0, 112));
  rule(painter, QLineF(115.5, 6, 115.5, 34));
  hatch(painter, onRow(703, 88));
  rule(painter, QLineF(700.5, 6, 700.5, 34));

  slot(painter, stripBand.shape({121, 4}));  // away tile, name label 131..227
  paperBox(painter, onRow(247, 68));         // away score label 246..315, black figures
  slot(painter, stripBand.shape({318, 4}));  // home tile, name label 324..424
  paperBox(painter, onRow(444, 69));         // home score label 443..514
}

QImage stripWith(void (*clockSection)(QPainter&)) {
  return drawn(stripSize, colour::inkBottom, [&](QPainter& painter) {
    stripBase(painter);
    clockSection(painter);
  });
}

QImage boxLine(const QColor& top, const QColor& bottom, const QColor& rules) {
  return drawn(boxSize, bottom, [&](QPainter& painter) {
    glossy(painter, box(QRectF(QPointF(0, 0), QSizeF(boxSize))), top, bottom);
    rule(painter, QLineF(0, boxRuleTop, boxSize.width(), boxRuleTop), rules);
    rule(painter, QLineF(0, boxRuleBottom, boxSize.width(), boxRuleBottom), rules);
  });
}

}  // namespace

QImage scorebar() {
  return stripWith([](QPainter& painter) {
    // No rule under the clock: its digits reach the box's foot, and a line there reads as cutting them.
    deepBox(painter, box(onRow(516, 106), 3));  // clock label 514..618, white
    paperBox(painter, onRow(629, 68));  // period label 631..696, black
  });
}

QImage scorebarHalf() {
  // At the break the period text, in white, takes the clock's and the period's places (516..692).
  return stripWith([](QPainter& painter) {
    deepBox(painter, box(onRow(516, 181), 3));  // no rule: under the text it reads as an underline
  });
}

QImage maskScorebarTeam() { return maskOf(stripBand.tile, stripBand.shape()); }

QImage infobar() {
  // 577 x 30; the text runs 3..565 and 4..24. Its bottom 3 rows stay behind the strip when it is out.
  const QSize size{577, 30};
  return drawn(size, colour::inkBottom, [&](QPainter& painter) {
    inkBar(painter, box(QRectF(QPointF(0, 0), QSizeF(size))));
    rule(painter, QLineF(0, 0.75, size.width(), 0.75), colour::accent, 1.5);
    fadingRule(painter, 26.5, 0, size.width());
  });
}

QImage yardage() {
  return boxLine(colour::inkTop, colour::inkBottom, colour::accent);  // white text 7..28
}

QImage flag() {
  return boxLine(colour::flagTop, colour::flagBottom, QColor(0x20, 0x18, 0x00));  // black text
}

QImage swipe() {
  // The wipe canvas sits 4 pixels into the box and widens to 198; it covers the box's text rows.
  const QSize size{198, 30};
  return drawn(size, colour::accentDeep, [&](QPainter& painter) {
    const QRectF area(QPointF(0, 0), QSizeF(size));
    glossy(painter, box(area), colour::accent, colour::accentDeep);
    hatch(painter, area, 5);
    rule(painter, QLineF(0, 0.5, size.width(), 0.5), QColor(255, 255, 255, 200));
    rule(painter, QLineF(0, 29.5, size.width(), 29.5), colour::deepBottom);
  });
}

}  // namespace art
