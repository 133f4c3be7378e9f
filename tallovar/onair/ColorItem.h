#pragma once
// Team-colour tiles: a colour shaded to black from top to bottom, cut to the
// shape of a mask picture.
#include <QColor>

#include "framework/Picture.h"

namespace fw {
class Canvas;
}

namespace Scripts {

// Makes a new tile the mask's size and makes it the canvas's backdrop. With no
// mask, or an empty one, the canvas keeps its backdrop.
void ColorItem(const fw::PicturePtr& mask, const QColor& colour, fw::Canvas& canvas);

}  // namespace Scripts
