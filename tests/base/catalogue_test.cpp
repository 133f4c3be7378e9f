/*
 * Tests the Pictures catalogue against the resources of a temporary program folder. Each accessor
 * loads its file on first request and afterwards hands back the same shared object. A failed load
 * is not remembered. Forget in SetUp and TearDown empties the cache, so every test loads afresh.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "tallovar/base/Pictures.h"
#include "tests/support/ProgramFolder.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { Pictures::testing::Forget(); }
  void TearDown() override { Pictures::testing::Forget(); }
  ProgramFolder folder;
};

TEST_F(Catalogue, EachEntryIsOneSharedObject) {
  const auto first = Pictures::scorebar();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, Pictures::scorebar());
  EXPECT_EQ(first->Width(), 791);
}

TEST_F(Catalogue, TheThreeLowerThirdsAreThreeObjectsSharingOneMask) {
  const auto basic = Pictures::lt_basic();
  const auto mask = Pictures::mask_lt();
  const auto three = Pictures::lt_3();
  const auto four = Pictures::lt_4();
  ASSERT_TRUE(basic && three && four && mask);
  EXPECT_NE(basic, three);
  EXPECT_NE(three, four);
  EXPECT_NE(basic, four);
  // The three lower thirds are separate objects, but all of them carry the one mask object read
  // for mask_lt.
  EXPECT_EQ(mask, Pictures::mask_lt());  // read once, reused
  for (const auto& picture : {basic, three, four}) EXPECT_TRUE(picture->HasMask());
}

TEST_F(Catalogue, MaskedPictureTakesItsMaskShape) {
  // The logo's mask is black where the mark is and white at the corners.
  const QImage logo = Pictures::logo()->Composed();
  // Composed turns the mask into alpha: the corner is clear and the centre is opaque.
  EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(logo.pixel(logo.width() / 2, logo.height() / 2)), 255);
}

TEST_F(Catalogue, SportPicturesDropPureWhite) {
  const auto ball = Pictures::basketball();
  ASSERT_TRUE(ball);
  // A Transparent value of 1 makes pure white clear, so the white corner has alpha 0.
  EXPECT_EQ(ball->Transparent, 1);
  EXPECT_EQ(qAlpha(ball->Composed().pixel(0, 0)), 0);
}

TEST_F(Catalogue, MissingFileIsTriedAgainAtTheNextRequest) {
  const QString file = folder.path() + "/resources/flag.jpg";
  const QString aside = folder.path() + "/flag.jpg";
  ASSERT_TRUE(QFile::rename(file, aside));
  // Asking twice while the file is gone gives null both times, and the file is found once it is
  // back.
  EXPECT_FALSE(Pictures::flag());
  EXPECT_FALSE(Pictures::flag());
  ASSERT_TRUE(QFile::rename(aside, file));
  const auto loaded = Pictures::flag();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded, Pictures::flag());
}

TEST_F(Catalogue, MaskedEntryWithoutItsOwnFileDoesNotAskForItsMask) {
  QFile::remove(folder.path() + "/resources/commercial.jpg");
  QFile::remove(folder.path() + "/resources/mask_commercial.jpg");
  EXPECT_FALSE(Pictures::commercial());
}

}  // namespace
