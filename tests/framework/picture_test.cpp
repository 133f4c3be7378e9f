/*
 * Checks pictures that are made new or opened from files, their masks, and the composed image that
 * joins the two. Solid fills a new picture with one colour through its Graphics, and ComposedAt
 * reads one pixel of Composed. The mask appears on the first call to Mask, and its shade sets the
 * composed alpha. Drawing honours that alpha, and Transparent drops pure white. Composed follows
 * each change to the image or the mask, and stays the same image while nothing changes.
 */
#include "framework/drawing/Picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fw::Picture;
using fw::PicturePtr;

namespace {

// Relies on New starting white and FillRect painting with ForeColor; a size without area gives no
// picture to fill.
PicturePtr Solid(int width, int height, const QColor& color) {
  PicturePtr picture = Picture::New(width, height);
  picture->Graphics().ForeColor = color;
  picture->Graphics().FillRect(0, 0, width, height);
  return picture;
}

// Composed carries the mask's opacity in its alpha, so reading it shows what the mask does.
QRgb ComposedAt(const PicturePtr& picture, int x, int y) { return picture->Composed().pixel(x, y); }

}  // namespace

TEST(Picture, NewIsOpaqueWhiteOfTheAskedSize) {
  PicturePtr picture = Picture::New(7, 5);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 7);
  EXPECT_EQ(picture->Height(), 5);
  EXPECT_EQ(picture->Graphics().Pixel(6, 4), QColor(Qt::white));
  // With no mask, the composed image is fully opaque.
  EXPECT_EQ(qAlpha(ComposedAt(picture, 6, 4)), 255);
  EXPECT_FALSE(picture->HasMask());
}

TEST(Picture, NewWithoutAreaGivesNoPicture) {
  EXPECT_FALSE(Picture::New(0, 5));
  EXPECT_FALSE(Picture::New(5, 0));
  EXPECT_FALSE(Picture::New(-1, 5));
}

TEST(Picture, OpenOfMissingOrUnreadableFileGivesNoPicture) {
  QTemporaryDir dir;
  EXPECT_FALSE(Picture::Open(dir.filePath("nothing.jpg")));
  QFile garbage(dir.filePath("garbage.png"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // The file's content is one that no image reader accepts, under a png name, so the extension
  // alone cannot make Open succeed.
  garbage.write("not a picture");
  garbage.close();
  EXPECT_FALSE(Picture::Open(garbage.fileName()));
}

TEST(Picture, OpenReadsPngAndJpegWithTheirSize) {
  QTemporaryDir dir;
  for (const char* name : {"art.png", "art.jpg"}) {
    SCOPED_TRACE(name);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 10));
    ASSERT_TRUE(image.save(dir.filePath(name)));
    PicturePtr picture = Picture::Open(dir.filePath(name));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(picture->Height(), 30);
    // JPEG is lossy, so the red is checked to within 4 rather than exactly.
    EXPECT_NEAR(picture->Graphics().Pixel(20, 15).red(), 200, 4);
  }
}

TEST(Picture, OpenLaysTransparentPartsOnWhite) {
  QTemporaryDir dir;
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Every pixel has alpha 0, so each one shows the white laid beneath it.
  ASSERT_TRUE(image.save(dir.filePath("clear.png")));
  PicturePtr picture = Picture::Open(dir.filePath("clear.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Graphics().Pixel(1, 1), QColor(Qt::white));
}

TEST(Picture, EveryOpenIsAnObjectOfItsOwn) {
  QTemporaryDir dir;
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(dir.filePath("lt.png")));
  PicturePtr first = Picture::Open(dir.filePath("lt.png"));
  PicturePtr second = Picture::Open(dir.filePath("lt.png"));
  ASSERT_TRUE(first && second);
  // The pointers differ but the images are equal, so a second Open of the same file does not hand
  // back the first object.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Image(), second->Image());
}

TEST(Picture, MaskIsMadeOnceAtThePictureSizeAndOpaque) {
  PicturePtr picture = Picture::New(6, 4);
  PicturePtr mask = picture->Mask();
  EXPECT_TRUE(picture->HasMask());
  EXPECT_EQ(picture->Mask(), mask);
  EXPECT_EQ(mask->Width(), 6);
  EXPECT_EQ(mask->Height(), 4);
  // A fresh mask is black, which keeps the picture opaque at alpha 255.
  EXPECT_EQ(mask->Graphics().Pixel(5, 3), QColor(Qt::black));
  EXPECT_EQ(qAlpha(ComposedAt(picture, 5, 3)), 255);
}

// The mask's shade sets the opacity: black opaque, white transparent, grey in proportion.
struct MaskCase {
  QColor shade;
  int alpha;
  QColor onWhite;  // red picture drawn through the mask onto white
};

class MaskRule : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskRule, SetsOpacityWhenComposedAndWhenDrawn) {
  const MaskCase& c = GetParam();
  PicturePtr red = Solid(10, 10, Qt::red);
  red->Mask()->Graphics().ForeColor = c.shade;
  red->Mask()->Graphics().FillRect(0, 0, 10, 10);

  EXPECT_NEAR(qAlpha(ComposedAt(red, 4, 4)), c.alpha, 1);

  PicturePtr target = Picture::New(20, 20);
  // Red placed at (5,5) covers 5 to 14, so (9,9) lies inside it and (4,4) outside it, still white.
  target->Graphics().DrawPicture(red, 5, 5);
  const QColor drawn = target->Graphics().Pixel(9, 9);
  EXPECT_NEAR(drawn.red(), c.onWhite.red(), 1);
  EXPECT_NEAR(drawn.green(), c.onWhite.green(), 1);
  EXPECT_NEAR(drawn.blue(), c.onWhite.blue(), 1);
  EXPECT_EQ(target->Graphics().Pixel(4, 4), QColor(Qt::white));
}

// Grey 128 gives an alpha of 255 minus 128, which is 127. Red drawn at that opacity over white
// keeps red at 255 and brings green and blue to 128.
INSTANTIATE_TEST_SUITE_P(Shades, MaskRule,
                         testing::Values(MaskCase{Qt::black, 255, Qt::red}, MaskCase{Qt::white, 0, Qt::white},
                                         MaskCase{QColor(128, 128, 128), 127, QColor(255, 128, 128)}));

TEST(Picture, DrawingIntoAPictureLeavesItsMaskAlone) {
  PicturePtr picture = Picture::New(4, 4);
  picture->Mask()->Graphics().ForeColor = Qt::white;
  picture->Mask()->Graphics().FillRect(0, 0, 4, 4);
  picture->Graphics().DrawPicture(Solid(4, 4, Qt::green), 0, 0);
  EXPECT_EQ(picture->Graphics().Pixel(1, 1), QColor(Qt::green));
  EXPECT_EQ(picture->Mask()->Graphics().Pixel(1, 1), QColor(Qt::white));
  // The alpha is still 0: the white mask set before drawing decides the opacity, not the drawn
  // green.
  EXPECT_EQ(qAlpha(ComposedAt(picture, 1, 1)), 0);
}

TEST(Picture, TransparencyOneDropsPureWhiteOnly) {
  PicturePtr art = Picture::New(3, 1);  // white, near white, black
  art->Graphics().SetPixel(1, 0, QColor(0xFE, 0xFF, 0xFF));
  art->Graphics().SetPixel(2, 0, Qt::black);
  const QColor blue(Qt::blue);

  // Near white (red 0xFE) and black come through in both passes; only exact white becomes
  // see-through.
  for (int transparent : {0, 1}) {
    SCOPED_TRACE(transparent);
    art->Transparent = transparent;
    PicturePtr target = Solid(3, 1, blue);
    target->Graphics().DrawPicture(art, 0, 0);
    EXPECT_EQ(target->Graphics().Pixel(0, 0), transparent ? blue : QColor(Qt::white));
    EXPECT_EQ(target->Graphics().Pixel(1, 0), QColor(0xFE, 0xFF, 0xFF));
    EXPECT_EQ(target->Graphics().Pixel(2, 0), QColor(Qt::black));
  }
}

TEST(Picture, ComposedFollowsEveryChange) {
  PicturePtr picture = Picture::New(4, 4);
  EXPECT_EQ(ComposedAt(picture, 0, 0), qRgba(255, 255, 255, 255));

  picture->Graphics().ForeColor = Qt::red;
  picture->Graphics().FillRect(0, 0, 1, 1);
  EXPECT_EQ(ComposedAt(picture, 0, 0), qRgba(255, 0, 0, 255));

  picture->Graphics().SetPixel(0, 0, Qt::blue);
  EXPECT_EQ(ComposedAt(picture, 0, 0), qRgba(0, 0, 255, 255));

  // Writing straight into Image, bypassing Graphics, still shows in Composed.
  picture->Image().setPixel(0, 0, qRgb(0, 255, 0));
  EXPECT_EQ(ComposedAt(picture, 0, 0), qRgba(0, 255, 0, 255));

  picture->Mask()->Graphics().SetPixel(0, 0, Qt::white);
  EXPECT_EQ(qAlpha(ComposedAt(picture, 0, 0)), 0);

  // Reset to white under a black mask, so the drop in alpha that follows comes from Transparent
  // alone.
  picture->Image().fill(Qt::white);
  picture->Mask()->Image().fill(Qt::black);
  EXPECT_EQ(qAlpha(ComposedAt(picture, 0, 0)), 255);
  picture->Transparent = 1;
  EXPECT_EQ(qAlpha(ComposedAt(picture, 0, 0)), 0);
}

TEST(Picture, ComposedIsKeptWhileNothingChanges) {
  PicturePtr picture = Picture::New(4, 4);
  picture->Mask();
  // An equal cacheKey means the composed image was not rebuilt between the two calls.
  EXPECT_EQ(picture->Composed().cacheKey(), picture->Composed().cacheKey());
}
