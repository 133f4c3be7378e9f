#include "tallovar/onair/ColorItem.h"

#include <deque>

#include "framework/controls/Controls.h"
#include "tallovar/onair/ImagePlayEffectsLibrary.h"

namespace Scripts {

namespace {

constexpr int32_t kTopToBottom = 1;

// The tiles made last, so that putting the same lower third up again draws no
// gradient and composes no picture. Tiles are never drawn into once made.
struct Tile {
  fw::PicturePtr mask;  // held, so that its address names it alone
  QRgb colour;
  fw::PicturePtr tile;
};
constexpr size_t kTilesKept = 16;  // two teams' tiles of every mask, and some colour changes

fw::PicturePtr MakeTile(const fw::PicturePtr& mask, const QColor& colour) {
  ImagePlayEffectsLibrary::ColorList colours{colour, QColor(0, 0, 0)};
  const fw::PicturePtr tile = ImagePlayEffectsLibrary::Gradient(mask->Width(), mask->Height(), kTopToBottom, colours);
  if (tile) tile->Mask()->Graphics().DrawPicture(mask, 0, 0);
  return tile;
}

}  // namespace

void ColorItem(const fw::PicturePtr& mask, const QColor& colour, fw::Canvas& canvas) {
  if (!mask) return;
  static std::deque<Tile> made;
  for (const Tile& kept : made) {
    if (kept.mask == mask && kept.colour == colour.rgba()) {
      canvas.SetBackdrop(kept.tile);
      return;
    }
  }
  const fw::PicturePtr tile = MakeTile(mask, colour);
  if (!tile) return;  // an empty mask makes no tile
  made.push_front({mask, colour.rgba(), tile});
  if (made.size() > kTilesKept) made.pop_back();
  canvas.SetBackdrop(tile);
}

}  // namespace Scripts
