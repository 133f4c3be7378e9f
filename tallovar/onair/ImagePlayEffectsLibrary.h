#pragma once
// Gradient pictures made from a list of colours: a solid fill, a straight wipe, an explosion
// of concentric outlines and a sweep of rays. Every team-colour tile on air is a top-to-bottom
// wipe from the team's colour to black. No state: every call hands back a new picture, or none
// when the size or the list cannot make one.
#include <QColor>
#include <cstdint>
#include <vector>

#include "framework/drawing/Picture.h"

namespace ImagePlayEffectsLibrary {

using ColorList = std::vector<QColor>;

// Chooses the generator: one colour is a solid fill whatever the type; otherwise type 0 a
// left-to-right wipe, 1 a top-to-bottom wipe, 2 ovals, 3 rectangles, 4 rays around the
// centre (per cent of width and height); any other type gives none. The explosion with
// rectangles and the rays lengthen the caller's list by one colour.
fw::PicturePtr Gradient(int32_t width, int32_t height, int32_t type, ColorList& colors);
fw::PicturePtr Gradient(int32_t width, int32_t height, int32_t type, ColorList& colors, double centerX, double centerY);

fw::PicturePtr Generator_Basic(int32_t width, int32_t height, const QColor& color);
fw::PicturePtr GradientWipe(int32_t width, int32_t height, bool vertical, const ColorList& colors);
fw::PicturePtr GradientExplosion(int32_t width, int32_t height, bool ovals, ColorList& colors);
fw::PicturePtr GradientRadial(int32_t width, int32_t height, ColorList& colors, double centerX, double centerY);

}  // namespace ImagePlayEffectsLibrary
