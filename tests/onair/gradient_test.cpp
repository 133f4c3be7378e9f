#include <gtest/gtest.h>

#include "tallovar/onair/ImagePlayEffectsLibrary.h"

namespace ipe = ImagePlayEffectsLibrary;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kTeam(0xCC, 0x66, 0x33);

QColor At(const fw::PicturePtr& picture, int x, int y) { return picture->Graphics().Pixel(x, y); }

bool Solid(const fw::PicturePtr& picture, const QColor& colour) {
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x)
      if (At(picture, x, y) != colour) return false;
  return true;
}

}  // namespace

TEST(Gradient, OneColourIsSolidWhateverTheType) {
  for (int type : {0, 1, 4, 5, 99}) {
    ipe::ColorList colours{kTeam};
    const fw::PicturePtr picture = ipe::Gradient(7, 5, type, colours);
    ASSERT_TRUE(picture) << type;
    EXPECT_EQ(picture->Width(), 7);
    EXPECT_TRUE(Solid(picture, kTeam)) << type;
  }
}

TEST(Gradient, GivesNoPictureForWhatCannotBeDrawn) {
  struct Case {
    int width, height, type;
    ipe::ColorList colours;
  } cases[] = {
      {10, 10, 1, {}},               // no colours
      {10, 10, 5, {kTeam, kBlack}},  // no such type
      {0, 10, 1, {kTeam, kBlack}},   // no width
      {10, 0, 2, {kTeam, kBlack}},   // no height
      {10, 10, 4, {kTeam, kBlack}},  // drawable, for contrast
  };
  for (auto& c : cases) EXPECT_EQ(ipe::Gradient(c.width, c.height, c.type, c.colours) != nullptr, &c == &cases[4]);
}

// A team-colour tile: every row one colour, from the team colour down to near black.
TEST(Gradient, VerticalWipeShadesEachRowTowardBlack) {
  ipe::ColorList colours{kTeam, kBlack};
  const fw::PicturePtr tile = ipe::Gradient(136, 34, 1, colours);
  ASSERT_TRUE(tile);
  EXPECT_EQ(colours.size(), 2u);
  EXPECT_EQ(At(tile, 0, 0), kTeam);
  for (int y = 0; y < 34; ++y) {
    const double kept = 1 - y / 34.0;
    const QColor row = At(tile, 0, y);
    EXPECT_NEAR(row.red(), kTeam.red() * kept, 1) << y;
    EXPECT_NEAR(row.green(), kTeam.green() * kept, 1) << y;
    EXPECT_NEAR(row.blue(), kTeam.blue() * kept, 1) << y;
    for (int x : {1, 67, 135}) EXPECT_EQ(At(tile, x, y), row) << x << "," << y;
    if (y > 0) {
      EXPECT_LT(row.red(), At(tile, 0, y - 1).red());
    }
  }
  EXPECT_NE(At(tile, 0, 33), kBlack);  // the last colour is approached, never reached
}

// Two segments of 50 columns, scaled onto 101.
TEST(Gradient, HorizontalWipeRunsThroughEveryColour) {
  const QColor red(255, 0, 0), blue(0, 0, 255);
  ipe::ColorList colours{red, kBlack, blue};
  const fw::PicturePtr picture = ipe::Gradient(101, 3, 0, colours);
  ASSERT_TRUE(picture);
  EXPECT_EQ(At(picture, 0, 2), red);
  for (int x = 1; x <= 50; ++x) EXPECT_LE(At(picture, x, 0).red(), At(picture, x - 1, 0).red()) << x;
  EXPECT_EQ(At(picture, 51, 0), kBlack);
  for (int x = 52; x <= 100; ++x) EXPECT_GE(At(picture, x, 1).blue(), At(picture, x - 1, 1).blue()) << x;
  EXPECT_GT(At(picture, 100, 1).blue(), 240);
  EXPECT_EQ(At(picture, 100, 1).red(), 0);
}

TEST(Gradient, ExplosionAndRaysLengthenTheCallersList) {
  const QColor red(255, 0, 0), blue(0, 0, 255);
  struct Case {
    int type;
    size_t length;
    QColor appended;
  } cases[] = {{0, 2, blue}, {1, 2, blue}, {2, 2, blue}, {3, 3, blue}, {4, 3, red}};
  for (const Case& c : cases) {
    ipe::ColorList colours{red, blue};
    ASSERT_TRUE(ipe::Gradient(40, 30, c.type, colours));
    EXPECT_EQ(colours.size(), c.length) << c.type;
    EXPECT_EQ(colours.back(), c.appended) << c.type;
  }
}

TEST(Gradient, ExplosionGrowsFromTheCentreToTheLastColour) {
  const QColor red(255, 0, 0), blue(0, 0, 255);
  ipe::ColorList ovals{red, blue};
  const fw::PicturePtr picture = ipe::Gradient(60, 60, 2, ovals);
  EXPECT_EQ(At(picture, 30, 30), red);
  // The last segment's outlines cross the corners on their way from red to blue.
  EXPECT_GT(At(picture, 0, 0).red(), 0);
  EXPECT_GT(At(picture, 0, 0).blue(), 0);

  // Too small for one shape per segment: only the fill of the last colour.
  ipe::ColorList many{red, kBlack, blue, red, blue};
  EXPECT_TRUE(Solid(ipe::Gradient(6, 3, 3, many), blue));
}

TEST(Gradient, RaysStartFromTheFirstColourAtTheTopLeftCorner) {
  const QColor red(255, 0, 0), blue(0, 0, 255);
  ipe::ColorList colours{red, blue};
  const fw::PicturePtr picture = ipe::Gradient(40, 20, 4, colours);
  EXPECT_EQ(At(picture, 0, 0), red);
  // Down the right side the rays have turned to the second colour.
  EXPECT_GT(At(picture, 39, 10).blue(), 200);
  EXPECT_LT(At(picture, 39, 10).red(), 60);
}
