/*
 * Checks a picture's drawing surface pixel by pixel. Each test makes a new Picture, which starts
 * all white, draws through its Graphics, and compares exact pixel colours, or the box and count of
 * non-white pixels found by the two helpers. The cases fix the pen model, where the pen hangs
 * right of and below each point. They also cover clipping at the picture's edges, scaled copies of
 * a source rectangle, null pictures, and text drawn and measured with the font the Graphics
 * reports.
 */
#include "framework/drawing/Fonts.h"
#include "framework/drawing/Picture.h"

#include <gtest/gtest.h>

#include <vector>

using fw::Picture;
using fw::PicturePtr;

namespace {

// Any pixel that is not exactly white counts as ink, so drawing in white is invisible to both
// helpers.
const QColor kWhite(Qt::white);
const QColor kInk(Qt::black);

// Every pixel that is not white, as a bounding rectangle.
QRect InkBounds(const PicturePtr& picture) {
  // bounds starts null, and uniting with a null rectangle yields the other one, so a picture
  // without ink gives a null rectangle.
  QRect bounds;
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x)
      if (picture->Graphics().Pixel(x, y) != kWhite) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

int InkCount(const PicturePtr& picture) {
  int count = 0;
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) count += picture->Graphics().Pixel(x, y) != kWhite;
  return count;
}

}  // namespace

TEST(Graphics, SetPixelAndPixelAreExact) {
  PicturePtr picture = Picture::New(5, 5);
  fw::Graphics& g = picture->Graphics();
  g.SetPixel(2, 3, QColor(1, 2, 3));
  EXPECT_EQ(g.Pixel(2, 3), QColor(1, 2, 3));
  EXPECT_EQ(InkCount(picture), 1);

  // Writes outside the 5 by 5 picture are dropped, and reading outside it gives an invalid colour
  // rather than a pixel.
  g.SetPixel(-1, 0, kInk);
  g.SetPixel(5, 0, kInk);
  EXPECT_EQ(InkCount(picture), 1);
  EXPECT_FALSE(g.Pixel(5, 0).isValid());
}

TEST(Graphics, FillRectCoversExactlyItsRectangle) {
  PicturePtr picture = Picture::New(20, 20);
  picture->Graphics().ForeColor = QColor(10, 20, 30);
  picture->Graphics().FillRect(2, 3, 4, 5);
  EXPECT_EQ(InkBounds(picture), QRect(2, 3, 4, 5));
  // A 4 by 5 rectangle is 20 pixels, with no pen outline added around it.
  EXPECT_EQ(InkCount(picture), 20);
  EXPECT_EQ(picture->Graphics().Pixel(5, 7), QColor(10, 20, 30));
}

// The pen hangs to the right of and below each point of the line, both ends included.
struct LineCase {
  // pen sets both PenWidth and PenHeight.
  int x1, y1, x2, y2, pen;
  QRect bounds;
  int count;
};

class Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Lines, StampThePenAlongTheLine) {
  const LineCase& c = GetParam();
  PicturePtr picture = Picture::New(30, 30);
  fw::Graphics& g = picture->Graphics();
  g.PenWidth = c.pen;
  g.PenHeight = c.pen;
  g.DrawLine(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(InkBounds(picture), c.bounds);
  EXPECT_EQ(InkCount(picture), c.count);
}

// Traces: from 2 to 10 with pen 1 inks 9 pixels. With pen 3 it reaches x 12 and y 7, an 11 by 3
// box of 33 pixels, in either direction. The vertical line inks 3 by 10, which is 30. The diagonal
// inks 8 pixels. The last line is clipped at the 30 by 30 edge, leaving 2 by 2.
INSTANTIATE_TEST_SUITE_P(Cases, Lines,
                         testing::Values(LineCase{2, 5, 10, 5, 1, QRect(2, 5, 9, 1), 9},
                                         LineCase{2, 5, 10, 5, 3, QRect(2, 5, 11, 3), 33},
                                         LineCase{10, 5, 2, 5, 3, QRect(2, 5, 11, 3), 33},
                                         LineCase{4, 2, 4, 9, 3, QRect(4, 2, 3, 10), 30},
                                         LineCase{0, 0, 7, 7, 1, QRect(0, 0, 8, 8), 8},
                                         LineCase{28, 28, 40, 40, 3, QRect(28, 28, 2, 2), 4}));

TEST(Graphics, DrawRectKeepsThePenInsideTheBounds) {
  PicturePtr picture = Picture::New(20, 20);
  fw::Graphics& g = picture->Graphics();
  g.PenWidth = 2;
  g.PenHeight = 2;
  g.DrawRect(3, 4, 10, 8);
  EXPECT_EQ(InkBounds(picture), QRect(3, 4, 10, 8));
  // With pen 2 inside all four sides, the untouched interior is 10 - 4 by 8 - 4, so 80 - 24 = 56
  // pixels are inked.
  EXPECT_EQ(InkCount(picture), 10 * 8 - 6 * 4);
  EXPECT_EQ(g.Pixel(4, 5), kInk);
  EXPECT_EQ(g.Pixel(5, 6), kWhite);
}

TEST(Graphics, OvalsStayInsideTheirBounds) {
  PicturePtr filled = Picture::New(30, 30);
  filled->Graphics().FillOval(5, 6, 16, 12);
  EXPECT_EQ(InkBounds(filled), QRect(5, 6, 16, 12));
  // The corner of the bounding box lies outside the oval, although the oval touches all four sides
  // of the box.
  EXPECT_EQ(filled->Graphics().Pixel(5, 6), kWhite);

  PicturePtr ring = Picture::New(30, 30);
  ring->Graphics().PenWidth = 4;
  ring->Graphics().PenHeight = 4;
  ring->Graphics().DrawOval(5, 6, 16, 12);
  EXPECT_EQ(InkBounds(ring), QRect(5, 6, 16, 12));
  // (13, 12) is the centre of the 16 by 12 box at (5, 6), so the ring leaves it white; (6, 12)
  // lies within the 4-pixel pen on the left edge.
  EXPECT_EQ(ring->Graphics().Pixel(13, 12), kWhite);
  EXPECT_EQ(ring->Graphics().Pixel(6, 12), kInk);
  EXPECT_LT(InkCount(ring), InkCount(filled));
}

TEST(Graphics, FillRoundRectCutsOnlyTheCorners) {
  PicturePtr picture = Picture::New(30, 30);
  picture->Graphics().FillRoundRect(2, 2, 20, 10, 8, 8);
  EXPECT_EQ(InkBounds(picture), QRect(2, 2, 20, 10));
  // The corner pixel is cut by the rounding, while the middle of the top edge is still inked.
  EXPECT_EQ(picture->Graphics().Pixel(2, 2), kWhite);
  EXPECT_EQ(picture->Graphics().Pixel(12, 2), kInk);
}

TEST(Graphics, ScaledDrawingFillsTheDestinationFromTheSource) {
  // A one-pixel strip of distinct rows, stretched across a tile like a wipe.
  PicturePtr strip = Picture::New(1, 34);
  // Rows get the colours y * 7, from 0 to 231, so each row's colour is distinct and any row taken
  // from the wrong place shows.
  for (int y = 0; y < 34; ++y) strip->Graphics().SetPixel(0, y, QColor(y * 7, 0, 255 - y * 7));

  PicturePtr target = Picture::New(200, 60);
  // The 1-pixel-wide source is stretched to 136 columns; the checks at x 10, 77 and 145 are the
  // first, a middle and the last column.
  target->Graphics().DrawPicture(strip, 10, 20, 136, 34, 0, 0, 1, 34);
  EXPECT_EQ(InkBounds(target), QRect(10, 20, 136, 34));
  for (int y = 0; y < 34; ++y)
    for (int x : {10, 77, 145})
      ASSERT_EQ(target->Graphics().Pixel(x, 20 + y), QColor(y * 7, 0, 255 - y * 7)) << x << "," << y;
}

TEST(Graphics, ScaledDrawingTakesOnlyTheSourceRectangle) {
  PicturePtr source = Picture::New(100, 1);
  for (int x = 0; x < 100; ++x) source->Graphics().SetPixel(x, 0, QColor(x, x, 0));

  PicturePtr target = Picture::New(101, 3);
  // Stretching 100 source pixels over 101 must still start at source pixel 0 and end at pixel 99,
  // and rows 0 and 2 of the target stay white.
  target->Graphics().DrawPicture(source, 0, 1, 101, 1, 0, 0, 100, 1);
  EXPECT_EQ(target->Graphics().Pixel(0, 1), QColor(0, 0, 0));
  EXPECT_EQ(target->Graphics().Pixel(100, 1), QColor(99, 99, 0));
  EXPECT_EQ(target->Graphics().Pixel(50, 0), kWhite);

  PicturePtr corner = Picture::New(10, 10);
  // Only the one source pixel at (40, 0) is drawn, blown up to 10 by 10.
  corner->Graphics().DrawPicture(source, 0, 0, 10, 10, 40, 0, 1, 1);
  EXPECT_EQ(corner->Graphics().Pixel(9, 9), QColor(40, 40, 0));
}

TEST(Graphics, NoPictureDrawsNothing) {
  PicturePtr target = Picture::New(10, 10);
  // A null picture is ignored in both the plain and the scaled form.
  target->Graphics().DrawPicture(nullptr, 0, 0);
  target->Graphics().DrawPicture(nullptr, 0, 0, 10, 10, 0, 0, 5, 5);
  EXPECT_EQ(InkCount(target), 0);
}

TEST(Graphics, DrawStringInksFromTheBaselineUpWithinItsWidth) {
  PicturePtr picture = Picture::New(300, 80);
  fw::Graphics& g = picture->Graphics();
  g.TextFont = "Bank Gothic";
  g.TextSize = 30;
  // y 50 is the baseline: ink must lie above it and at most TextAscent pixels up.
  g.DrawString("SCORE", 10, 50);
  const QRect ink = InkBounds(picture);
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.left(), 10);
  EXPECT_LE(ink.right(), 10 + g.StringWidth("SCORE"));
  EXPECT_LE(ink.bottom(), 50);
  EXPECT_GE(ink.top(), 50 - g.TextAscent());
  EXPECT_GE(g.TextHeight(), g.TextAscent());
}

TEST(Graphics, MeasuresWithTheFontItDraws) {
  PicturePtr picture = Picture::New(10, 10);
  fw::Graphics& g = picture->Graphics();
  g.TextFont = "Bank Gothic";
  g.TextSize = 24;
  g.Bold = true;
  EXPECT_EQ(g.Font().family(), fw::ResolveFamily("Bank Gothic"));
  EXPECT_EQ(g.Font().pixelSize(), 24);
  EXPECT_TRUE(g.Font().bold());
}

TEST(Graphics, StringWidthGrowsWithTheTextSize) {
  PicturePtr picture = Picture::New(10, 10);
  fw::Graphics& g = picture->Graphics();
  g.TextFont = "Bank Gothic";
  std::vector<int> widths;
  // The width must rise strictly with each size, from 1 to 48, so no small size is clamped up to a
  // larger one.
  for (double size : {1.0, 6.0, 12.0, 24.0, 48.0}) {
    g.TextSize = size;
    widths.push_back(g.StringWidth("WILDCATS"));
  }
  for (size_t i = 1; i < widths.size(); ++i)
    EXPECT_LT(widths[i - 1], widths[i]) << "between sizes " << i - 1 << " and " << i;
  EXPECT_EQ(g.StringWidth(""), 0);
}

TEST(Graphics, SizeZeroIsTheDefaultAndTinySizesStayTiny) {
  PicturePtr picture = Picture::New(10, 10);
  fw::Graphics& g = picture->Graphics();
  g.TextSize = 12;
  const int atTwelve = g.StringWidth("Home Team");
  // Size 0 measures the same as 12, while size 1 yields a 1-pixel font rather than the default.
  g.TextSize = 0;
  EXPECT_EQ(g.StringWidth("Home Team"), atTwelve);
  g.TextSize = 1;
  EXPECT_LT(g.StringWidth("Home Team"), atTwelve);
  EXPECT_EQ(g.Font().pixelSize(), 1);
}
