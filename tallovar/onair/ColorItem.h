#pragma once
// Team-colour tiles: a colour shaded to black from top to bottom, cut to the
// shape of a mask picture.
#include <QColor>

#include "framework/drawing/Picture.h"

namespace fw {
class Canvas;
}

namespace Scripts {

// Makes the tile of the mask's size (or takes the one made last for this mask and
// colour) and makes it the canvas's backdrop. With no
// mask, or an empty one, the canvas keeps its backdrop.
void ColorItem(const fw::PicturePtr& mask, const QColor& colour, fw::Canvas& canvas);

}  // namespace Scripts
