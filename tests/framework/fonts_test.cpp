#include "framework/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Fonts, OnAirFamilyResolvesToAnInstalledFamily) {
  const QString family = fw::ResolveFamily("Bank Gothic");
  EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
  if (!QFontDatabase::families().contains("Bank Gothic", Qt::CaseInsensitive)) {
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
