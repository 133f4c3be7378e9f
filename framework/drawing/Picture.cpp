/*
 * Keeps an opaque RGB32 image with its own Graphics and an optional mask picture. Composed merges
 * the image, the mask's grey levels and the white-as-transparent setting into premultiplied ARGB,
 * and rebuilds only when QImage cache keys or the setting change. Any image that has alpha is
 * flattened onto white on the way in.
 */
#include "framework/drawing/Picture.h"

#include <QImageReader>
#include <QPainter>
#include <atomic>

namespace fw {

namespace {

// Pictures keep their colour opaque; opacity lives in the mask.
constexpr QImage::Format kPictureFormat = QImage::Format_RGB32;
// This mask keeps the colour bits of a pixel and drops its top byte.
constexpr QRgb kPureWhite = 0xFFFFFF;

std::atomic<int> picturesComposed{0};

QImage OnWhite(const QImage& image) {
  // An image with alpha is painted over white, so its transparency becomes white rather than being
  // kept.
  if (!image.hasAlphaChannel()) return image.convertToFormat(kPictureFormat);
  QImage opaque(image.size(), kPictureFormat);
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(0, 0, image);
  return opaque;
}

}  // namespace

PicturePtr Picture::New(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  QImage image(width, height, kPictureFormat);
  // A null image means the allocation failed, which is reported as no picture.
  if (image.isNull()) return nullptr;
  image.fill(Qt::white);
  return std::make_shared<Picture>(std::move(image));
}

PicturePtr Picture::Open(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_shared<Picture>(OnWhite(image));
}

Picture::Picture(QImage image) : image_(OnWhite(image)) {}

int Picture::Width() const { return image_.width(); }

int Picture::Height() const { return image_.height(); }

fw::Graphics& Picture::Graphics() { return graphics_; }

// The mask is made once, at the picture's size at that moment, in black so the picture still draws
// fully opaque.
PicturePtr Picture::Mask() {
  if (!mask_) {
    QImage black(image_.size(), kPictureFormat);
    black.fill(Qt::black);
    mask_ = std::make_shared<Picture>(std::move(black));
  }
  return mask_;
}

bool Picture::HasMask() const { return mask_ != nullptr; }

QImage& Picture::Image() { return image_; }

const QImage& Picture::Image() const { return image_; }

QImage Picture::Composed() const {
  // QImage changes its cache key on every write access, so the keys tell whether
  // the picture or its mask changed since the last composition.
  const qint64 imageKey = image_.cacheKey();
  // Key 0 stands for "no mask", so making a mask later forces a new composition.
  const qint64 maskKey = mask_ ? mask_->image_.cacheKey() : 0;
  if (cache_.image.isNull() || cache_.imageKey != imageKey || cache_.maskKey != maskKey ||
      cache_.transparent != Transparent)
    cache_ = {imageKey, maskKey, Transparent, Compose()};
  return cache_.image;
}

QImage Picture::Compose() const {
  ++picturesComposed;
  // With no mask and no white transparency, only the format changes.
  if (!mask_ && Transparent != 1) return image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage result(image_.size(), QImage::Format_ARGB32_Premultiplied);
  const QImage* mask = mask_ ? &mask_->image_ : nullptr;
  for (int y = 0; y < image_.height(); ++y) {
    const auto* colour = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    const auto* shade = mask && y < mask->height() ? reinterpret_cast<const QRgb*>(mask->constScanLine(y)) : nullptr;
    const int shadeWidth = shade ? mask->width() : 0;
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const QRgb rgb = colour[x] & kPureWhite;
      // Beyond a smaller mask the picture stays opaque.
      int alpha = x < shadeWidth ? 255 - qGray(shade[x]) : 255;
      if (Transparent == 1 && rgb == kPureWhite) alpha = 0;
      out[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
    }
  }
  return result;
}

int testing::PicturesComposed() { return picturesComposed; }

}  // namespace fw
