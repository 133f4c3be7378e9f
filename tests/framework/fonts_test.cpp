#include "framework/drawing/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The pixels a character inks, cut to the box of its ink: true where more than half dark.
std::vector<std::vector<bool>> InkOf(const QFont& font, const QString& character) {
  QImage image(4 * font.pixelSize(), 4 * font.pixelSize(), QImage::Format_Grayscale8);
  image.fill(255);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(font.pixelSize(), 3 * font.pixelSize(), character);
  }
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  std::vector<std::vector<bool>> ink;
  for (int y = top; y <= bottom; ++y) {
    ink.emplace_back();
    for (int x = left; x <= right; ++x) ink.back().push_back(qGray(image.pixel(x, y)) < 128);
  }
  return ink;
}

// Of the pixels either character inks, laid over each other at the top left of their
// ink, the share that only one of them inks.
double Difference(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b) {
  const auto at = [](const std::vector<std::vector<bool>>& ink, size_t y, size_t x) {
    return y < ink.size() && x < ink[y].size() && ink[y][x];
  };
  int either = 0, one = 0;
  for (size_t y = 0; y < std::max(a.size(), b.size()); ++y)
    for (size_t x = 0; x < 200; ++x) {
      either += at(a, y, x) || at(b, y, x);
      one += at(a, y, x) != at(b, y, x);
    }
  return either ? double(one) / either : 0;
}

bool OnAirFaceInstalled() { return QFontDatabase::families().contains("Bank Gothic", Qt::CaseInsensitive); }

TEST(Fonts, OnAirFamilyResolvesToAnInstalledFamily) {
  const QString family = fw::ResolveFamily("Bank Gothic");
  EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
  if (!OnAirFaceInstalled()) {
    EXPECT_EQ(family, "Play");
  }
}

// Viewers read the digits on air without doubt: the digit one is no capital I. At every
// size the air uses, a good part of the pixels of either glyph is not in the other.
TEST(Fonts, TheOnAirOneIsToldFromTheCapitalI) {
  for (const int size : {18, 24, 30, 45}) {
    SCOPED_TRACE(size);
    for (const bool bold : {false, true}) {
      const QFont font = fw::MakeFont("Bank Gothic", size, bold);
      EXPECT_GT(Difference(InkOf(font, "1"), InkOf(font, "I")), 0.3) << font.family().toStdString();
    }
  }
}

TEST(Fonts, SystemAndNoNameAreTheApplicationFamily) {
  const QString appFamily = QGuiApplication::font().family();
  EXPECT_EQ(fw::ResolveFamily("System"), appFamily);
  EXPECT_EQ(fw::ResolveFamily(""), appFamily);
  EXPECT_EQ(fw::ResolveFamily("DejaVu Serif"), "DejaVu Serif");
}

TEST(Fonts, MakeFontUsesPixelSizesAndStyles) {
  struct Case {
    double asked;
    int pixels;
  };
  for (const Case& c : {Case{0, 12}, Case{-3, 12}, Case{1, 1}, Case{0.4, 1}, Case{26.9, 26}}) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(fw::MakeFont("System", c.asked).pixelSize(), c.pixels);
  }
  const QFont styled = fw::MakeFont("Bank Gothic", 30, true, true, true);
  EXPECT_TRUE(styled.bold());
  EXPECT_TRUE(styled.italic());
  EXPECT_TRUE(styled.underline());
  EXPECT_EQ(styled.family(), fw::ResolveFamily("Bank Gothic"));
}

TEST(Fonts, TheStandInForTheCapitalsOnlyFaceDrawsSmallCapitals) {
  if (OnAirFaceInstalled()) GTEST_SKIP() << "the face itself is installed";
  EXPECT_EQ(fw::MakeFont("Bank Gothic", 24).capitalization(), QFont::SmallCaps);
  EXPECT_EQ(fw::MakeFont("bank gothic", 24, true).capitalization(), QFont::SmallCaps);
  EXPECT_EQ(fw::MakeFont("System", 24).capitalization(), QFont::MixedCase);
  EXPECT_EQ(fw::MakeFont("DejaVu Sans", 24).capitalization(), QFont::MixedCase);

  // Lower-case letters are capitals, only smaller: none hangs below the line.
  const QFontMetrics metrics(fw::MakeFont("Bank Gothic", 30));
  EXPECT_LE(metrics.tightBoundingRect("gjpqy").bottom(), 0);
  EXPECT_LT(metrics.tightBoundingRect("network").height(), metrics.tightBoundingRect("NETWORK").height());
}

}  // namespace
