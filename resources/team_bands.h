#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

// Where a team-colour tile shows: a bar with a slanted right end inside the tile. Its mask draws the
// shape; the picture under the tile draws a dark slot in the same place.
namespace art {

struct TeamBand {
  QSize tile;  // the tile is exactly the size of its mask
  QRectF bar;  // tile coordinates; the right end stops short of the figures next to the tile
  qreal slant;

  QPainterPath shape(QPointF tileAt = {}) const {
    QPainterPath path;
    path.moveTo(bar.topLeft());
    path.lineTo(bar.topRight());
    path.lineTo(bar.right() - slant, bar.bottom());
    path.lineTo(bar.bottomLeft());
    path.closeSubpath();
    return path.translated(tileAt);
  }
};

// Score strip: the tile would otherwise run under the score box to its right.
inline const TeamBand stripBand{{136, 34}, {0, 0, 124, 32}, 8};
inline const TeamBand fullScreenBand{{518, 72}, {0, 1, 492, 70}, 14};
inline const TeamBand commercialBand{{375, 34}, {0, 1, 360, 32}, 8};
inline const TeamBand lowerThirdTopBand{{462, 34}, {0, 2, 450, 30}, 8};
inline const TeamBand lowerThirdBottomBand{{466, 34}, {0, 1, 456, 32}, 8};

}  // namespace art
