#pragma once

#include "framework/drawing/Graphics.h"

#include <QImage>
#include <QString>

#include <memory>

namespace fw {

// A 32-bit picture with its own graphics context and an optional mask. Pictures are shared
// through PicturePtr and compared by identity: two pictures read from one file are two objects.
class Picture {
 public:
  // An opaque white picture; no picture for a size of 0 or less.
  static PicturePtr New(int width, int height);
  // Reads a JPEG, GIF or PNG file; no picture when it is missing or unreadable.
  // Transparent parts of the file are laid on white, as on a fresh picture.
  static PicturePtr Open(const QString& path);

  explicit Picture(QImage image);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const;
  int Height() const;
  fw::Graphics& Graphics();

  // The mask, made on first request at the picture's size and black (fully opaque).
  // Its grey level sets the opacity: black opaque, white transparent, greys in between.
  PicturePtr Mask();
  bool HasMask() const;

  // 1: pure white pixels are not drawn.
  int Transparent = 0;

  // The picture ready to be drawn: premultiplied ARGB with the mask and the transparency
  // setting applied. Kept until the picture or its mask changes.
  QImage Composed() const;

  // Direct pixel access; any change through it is seen by the next Composed().
  QImage& Image();
  const QImage& Image() const;

 private:
  QImage Compose() const;

  QImage image_;
  fw::Graphics graphics_{*this};
  PicturePtr mask_;

  struct ComposedCache {
    qint64 imageKey = 0;
    qint64 maskKey = 0;
    int transparent = -1;
    QImage image;
  };
  mutable ComposedCache cache_;
};

namespace testing {
// How many times a picture has been composed with its mask so far, in the whole program.
int PicturesComposed();
}  // namespace testing

}  // namespace fw
