#include "framework/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

bool OnAirFaceInstalled() { return QFontDatabase::families().contains("Bank Gothic", Qt::CaseInsensitive); }

TEST(Fonts, OnAirFamilyResolvesToAnInstalledFamily) {
  const QString family = fw::ResolveFamily("Bank Gothic");
  EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
  if (!OnAirFaceInstalled()) {
    EXPECT_EQ(family, "Routed Gothic");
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
