/*
 * Builds gradient pictures from a list of colours. Gradient picks a drawing by type: a plain fill
 * for one colour, a linear wipe, nested ovals or rectangles, or rays from a centre point.
 * Explosion and radial drawing append colours to the caller's list.
 */
#include "tallovar/onair/ImagePlayEffectsLibrary.h"

#include <algorithm>

#include "framework/base/Text.h"

namespace ImagePlayEffectsLibrary {
namespace {

// The colour at fraction f from a toward b, channel by channel.
QColor Blend(const QColor& a, const QColor& b, double f) {
  // A weighted mix per channel: f 0 gives from and f 1 gives to. For example, f 0.25 from 0 to 200
  // gives 50.
  const auto mix = [f](int from, int to) { return fw::ToInt32(f * to + (1 - f) * from); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// At least two colours and a nonzero size are needed, or no picture is made.
bool CanDraw(int32_t width, int32_t height, const ColorList& colors) {
  return colors.size() >= 2 && width != 0 && height != 0;
}

}  // namespace

// The centre is given in percent of the size, so 50, 50 is the middle.
fw::PicturePtr Gradient(int32_t width, int32_t height, int32_t type, ColorList& colors) {
  return Gradient(width, height, type, colors, 50, 50);
}

fw::PicturePtr Gradient(int32_t width, int32_t height, int32_t type, ColorList& colors, double centerX,
                        double centerY) {
  // One colour gives a fill whatever the type. An empty list falls through to the drawing, which
  // returns null.
  if (colors.size() == 1) return Generator_Basic(width, height, colors[0]);
  // Type 0 is a horizontal wipe, 1 vertical, 2 ovals, 3 rectangles and 4 radial. Any other type
  // gives null.
  switch (type) {
    case 0:
      return GradientWipe(width, height, false, colors);
    case 1:
      return GradientWipe(width, height, true, colors);
    case 2:
      return GradientExplosion(width, height, true, colors);
    case 3:
      return GradientExplosion(width, height, false, colors);
    case 4:
      return GradientRadial(width, height, colors, centerX, centerY);
    default:
      return nullptr;
  }
}

fw::PicturePtr Generator_Basic(int32_t width, int32_t height, const QColor& color) {
  fw::PicturePtr picture = fw::Picture::New(width, height);
  if (!picture) return nullptr;
  picture->Graphics().ForeColor = color;
  picture->Graphics().FillRect(0, 0, width, height);
  return picture;
}

// The colours are worked out along one pixel strip only; one scaled drawing fills the area.
fw::PicturePtr GradientWipe(int32_t width, int32_t height, bool vertical, const ColorList& colors) {
  if (!CanDraw(width, height, colors)) return nullptr;
  fw::PicturePtr target = fw::Picture::New(width, height);
  if (!target) return nullptr;
  const int segments = int(colors.size()) - 1;
  // Integer division: height 101 with 3 colours gives 2 segments of 50, so the strip is 100 pixels
  // long.
  const int length = (vertical ? height : width) / segments;
  fw::PicturePtr strip = vertical ? fw::Picture::New(1, segments * length) : fw::Picture::New(segments * length, 1);
  if (!strip) return nullptr;
  int position = 0;
  for (int i = 1; i <= segments; ++i) {
    for (int j = 0; j < length; ++j, ++position) {
      // j/length stays below 1, and each segment's end colour starts the next segment.
      const QColor color = Blend(colors[i - 1], colors[i], double(j) / length);
      if (vertical)
        strip->Graphics().SetPixel(0, position, color);
      else
        strip->Graphics().SetPixel(position, 0, color);
    }
  }
  // The strip is stretched over the whole target, so any leftover from the division is covered.
  target->Graphics().DrawPicture(strip, 0, 0, width, height, 0, 0, strip->Width(), strip->Height());
  return target;
}

fw::PicturePtr GradientExplosion(int32_t width, int32_t height, bool ovals, ColorList& colors) {
  if (!CanDraw(width, height, colors)) return nullptr;
  fw::PicturePtr target = fw::Picture::New(width, height);
  if (!target) return nullptr;
  fw::Graphics& g = target->Graphics();
  g.PenWidth = g.PenHeight = ovals ? 4 : 2;
  // The last segment of rectangles lies on or beyond the border: it keeps one colour.
  if (!ovals) colors.push_back(colors.back());

  const int count = int(colors.size()) - 1;
  // For 200 by 100 with two colours as rectangles, the list is 3 long, so count is 2 and steps is
  // 100 / 2 / 2 = 25.
  const int steps = std::max(width, height) / 2 / count;
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  // The corners outside the largest shape keep the last colour.
  g.ForeColor = colors.back();
  g.FillRect(0, 0, width, height);

  int shape = 0;
  for (int j = 0; j <= count; ++j) {
    // At j 0 the blend runs from the first colour to itself, so the centre is solid first colour.
    const QColor& previous = colors[size_t(std::max(j - 1, 0))];
    for (int k = 0; k < steps; ++k, ++shape) {
      g.ForeColor = Blend(previous, colors[size_t(j)], double(k) / steps);
      // Shapes grow from the centre outward. With count 2 and steps 25, shape 25 gives m 0.5 and a
      // 100 by 50 rectangle at (50, 25). Shapes past count times steps lie beyond the border.
      const double m = 1 - double(shape) / (count * steps);
      const int left = fw::ToInt32(cx * m);
      const int top = fw::ToInt32(cy * m);
      const int w = fw::ToInt32(width - 2 * cx * m);
      const int h = fw::ToInt32(height - 2 * cy * m);
      if (ovals)
        g.DrawOval(left, top, w, h);
      else
        g.DrawRect(left, top, w, h);
    }
  }
  return target;
}

// Rays from every border point to the centre, coloured by their place along the border.
fw::PicturePtr GradientRadial(int32_t width, int32_t height, ColorList& colors, double centerX, double centerY) {
  if (!CanDraw(width, height, colors)) return nullptr;
  fw::PicturePtr target = fw::Picture::New(width, height);
  if (!target) return nullptr;
  colors.push_back(colors.front());  // the colours close into a ring

  const int count = int(colors.size()) - 1;
  // Each segment adds length+1 colours, so the ring holds perimeter+count+1 entries. That is at
  // least the perimeter+2 rays drawn below.
  const int perimeter = 2 * width + 2 * height + 4;
  const int length = perimeter / count;
  ColorList ring;
  for (int j = 1; j <= count; ++j)
    for (int k = 0; k <= length; ++k)
      ring.push_back(Blend(colors[size_t(j - 1)], colors[size_t(j)], double(k) / length));
  // Integer division leaves a remainder, which is padded with the closing colour.
  ring.insert(ring.end(), size_t(perimeter - count * length + 1), colors.back());

  fw::Graphics& g = target->Graphics();
  const int cx = fw::ToInt32(width * (centerX / 100));
  const int cy = fw::ToInt32(height * (centerY / 100));
  size_t next = 0;
  const auto ray = [&](int x, int y) {
    g.ForeColor = ring[next++];
    g.DrawLine(x, y, cx, cy);
  };
  // The rays go clockwise from just outside the picture: along the top, down the right at width+1,
  // back along the bottom at height+1, then up the left.
  for (int x = 0; x <= width; ++x) ray(x, 0);
  for (int y = 0; y <= height; ++y) ray(width + 1, y);
  for (int x = width + 1; x >= -1; --x) ray(x, height + 1);
  for (int y = height; y >= 0; --y) ray(0, y);
  return target;
}

}  // namespace ImagePlayEffectsLibrary
