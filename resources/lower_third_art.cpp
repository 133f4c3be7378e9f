#include "resources/art_kit.h"
#include "resources/art_pictures.h"
#include "resources/team_bands.h"

// One picture serves the three lower-third layouts (four statistics, three, or one information line),
// so it carries nothing that belongs to one layout. Coordinates are the 608 x 100 canvas's own.
namespace art {
namespace {

const QSize lowerThirdSize{608, 100};
const QPointF topBandAt{75, 3};      // the name band's canvas
const QPointF bottomBandAt{20, 56};  // the statistics band's canvas

QPainterPath lowerThirdShape() { return box({16, 0, 588, 94}, 6); }

}  // namespace

QImage lowerThird() {
  return drawn(lowerThirdSize, colour::inkBottom, [](QPainter& painter) {
    inkBar(painter, lowerThirdShape());
    outline(painter, lowerThirdShape());
    paperBox(painter, {22, 6, 52, 27});                 // number 25..72, 9..29, black
    slot(painter, lowerThirdTopBand.shape(topBandAt));  // name line
    paperBox(painter, {529, 6, 68, 27});                // team 531..593, black

    // Heading row 42..54, near-white: columns 80..463 in every layout.
    glossy(painter, box({20, 38, 580, 18}), colour::inkTop.lighter(120), colour::inkTop);
    rule(painter, QLineF(20, 38.5, 600, 38.5));

    slot(painter, lowerThirdBottomBand.shape(bottomBandAt));  // values or the information line
    const QRectF corner{490, 58, 108, 30};
    hatch(painter, corner);
    rule(painter, QLineF(corner.left() + 0.5, corner.top(), corner.left() + 0.5, corner.bottom()));
    fadingRule(painter, 91.5, 20, 600);
  });
}

QImage maskLowerThird() { return maskOf(lowerThirdSize, lowerThirdShape()); }

QImage maskLowerThirdTop() { return maskOf(lowerThirdTopBand.tile, lowerThirdTopBand.shape()); }

QImage maskLowerThirdBottom() { return maskOf(lowerThirdBottomBand.tile, lowerThirdBottomBand.shape()); }

}  // namespace art
