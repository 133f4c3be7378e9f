#include "tallovar/onair/ColorItem.h"

#include "framework/Controls.h"
#include "tallovar/onair/ImagePlayEffectsLibrary.h"

namespace Scripts {

namespace {
constexpr int32_t kTopToBottom = 1;
}  // namespace

void ColorItem(const fw::PicturePtr& mask, const QColor& colour, fw::Canvas& canvas) {
  if (!mask) return;
  ImagePlayEffectsLibrary::ColorList colours{colour, QColor(0, 0, 0)};
  const fw::PicturePtr tile = ImagePlayEffectsLibrary::Gradient(mask->Width(), mask->Height(), kTopToBottom, colours);
  if (!tile) return;  // an empty mask makes no tile
  tile->Mask()->Graphics().DrawPicture(mask, 0, 0);
  canvas.SetBackdrop(tile);
}

}  // namespace Scripts
