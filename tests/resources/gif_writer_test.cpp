// The GIF encoder and the colour reduction behind the consoles' sport pictures, read back with Qt.

#include <gtest/gtest.h>

#include "resources/gif_writer.h"
#include "resources/indexed_picture.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Sets the alpha byte to full, so two pixels compare by their red, green and blue alone.
QRgb opaque(QRgb colour) { return colour | 0xff000000; }

// Noise over most of the picture (to fill the code table many times over) and a flat band (long runs).
QImage indexedPicture(QSize size, int colours) {
  QImage picture(size, QImage::Format_Indexed8);
  QList<QRgb> palette;
  // Red runs from 0 to 255 with the index, so every palette entry differs from every other and a
  // wrong index read back always shows as a wrong colour.
  for (int i = 0; i < colours; ++i) palette.append(qRgb(i, (i * 7) & 0xff, 255 - i));
  picture.setColorTable(palette);
  quint32 seed = 12345;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      // A fixed seed makes every run write the same picture.
      seed = seed * 1103515245u + 12345u;
      // The band is the bottom quarter of the rows. A height of 5 gives 15 / 4 = 3, so rows 3 and
      // 4 are band. A height of 1 gives 0, so a 1x1 picture is a single band pixel.
      const bool band = y >= size.height() * 3 / 4;
      // Noise takes the high bits of the seed modulo the colour count, so it covers every index;
      // the band always uses the last index.
      picture.setPixel(x, y, band ? uint(colours - 1) : (seed >> 16) % uint(colours));
    }
  return picture;
}

TEST(GifWriter, QtReadsBackEveryPixelForAnyPaletteSize) {
  const struct {
    QSize size;
    int colours;
  } cases[] = {
      {{1, 1}, 2}, {{7, 5}, 2}, {{40, 30}, 3}, {{64, 64}, 16}, {{59, 62}, 200}, {{300, 200}, 256}, {{1000, 3}, 5},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " with " << c.colours);
    const QImage written = indexedPicture(c.size, c.colours);
    // Each case writes over the same file in the one temporary folder.
    const QString path = folder.filePath("picture.gif");
    ASSERT_TRUE(art::writeGif(written, path));
    const QImage read(path);
    ASSERT_EQ(read.size(), written.size());
    int wrong = 0;
    for (int y = 0; y < read.height(); ++y)
      for (int x = 0; x < read.width(); ++x) wrong += opaque(read.pixel(x, y)) != opaque(written.pixel(x, y));
    EXPECT_EQ(wrong, 0);
  }
}

TEST(GifWriter, RefusesAPictureThatIsNotIndexed) {
  QTemporaryDir folder;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  EXPECT_FALSE(art::writeGif(picture, folder.filePath("picture.gif")));
}

TEST(IndexedPicture, KeepsAFewColoursExactly) {
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int x = 0; x < 10; ++x) {
    picture.setPixel(x, 3, qRgb(200, 90, 20));
    picture.setPixel(x, 6, qRgb(20, 10, 5));
  }
  const QImage indexed = art::toIndexed(picture);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(opaque(indexed.pixel(x, y)), opaque(picture.pixel(x, y)));
}

TEST(IndexedPicture, ReducesAGradientClosely_WhiteStaysWhiteAndNothingElseBecomesWhite) {
  QImage picture(256, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) picture.setPixel(x, y, y == 0 ? qRgb(255, 255, 255) : qRgb(x, 255 - x / 2, 255 - y));
  // A near-white pixel that must stay apart from white.
  picture.setPixel(5, 5, qRgb(254, 255, 255));

  const QImage indexed = art::toIndexed(picture);
  ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
  EXPECT_LE(indexed.colorCount(), 256);
  int worst = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) {
      const QRgb was = opaque(picture.pixel(x, y));
      const QRgb now = opaque(indexed.pixel(x, y));
      EXPECT_EQ(now == qRgb(255, 255, 255), was == qRgb(255, 255, 255)) << x << "," << y;
      worst = std::max({worst, std::abs(qRed(now) - qRed(was)), std::abs(qGreen(now) - qGreen(was)),
                        std::abs(qBlue(now) - qBlue(was))});
    }
  // No channel of any pixel may move by more than 24.
  EXPECT_LE(worst, 24);
}

}  // namespace
