/*
 * ColorToText writes "&h" followed by six upper-case hex digits in red, green, blue order, and
 * ColorFromText reads that form back. The reader also takes a lower-case prefix, "#", surrounding
 * blanks, and eight digits, of which it keeps the low six. Any other text gives black.
 */
#include "common/ColorText.h"

#include <gtest/gtest.h>

using namespace common;

TEST(ColorText, WritesUpperCaseHexAfterAmpersandH) {
  EXPECT_EQ(ColorToText(QColor(0x12, 0x1E, 0x3C)), "&h121E3C");
  EXPECT_EQ(ColorToText(QColor(0, 0xFF, 0)), "&h00FF00");
  EXPECT_EQ(ColorToText(Qt::black), "&h000000");
}

TEST(ColorText, EveryColourRoundTrips) {
  std::vector<uint> values = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x000001, 0xFFFFFE, 0x800000};
  // A step of 97 samples about 173,000 of the 16,777,216 colours, in addition to the edge values
  // listed above.
  for (uint value = 0; value < 0x1000000; value += 97) values.push_back(value);
  for (uint value : values) {
    const QColor color = QColor::fromRgb(QRgb(0xFF000000 | value));
    const QColor back = ColorFromText(ColorToText(color));
    ASSERT_EQ(back.rgb(), color.rgb()) << std::hex << value;
  }
}

TEST(ColorText, ReadsOtherFormsAndGivesBlackForNonsense) {
  struct Case {
    QString text;
    QRgb rgb;
  };
  const Case cases[] = {
      {"&h00ff00", 0x00FF00},
      {"&H7A1F2B", 0x7A1F2B},
      {"#F2A900", 0xF2A900},
      {" &h0E6E8C ", 0x0E6E8C},
      {"&h00C9CED6", 0xC9CED6},
      {"", 0},
      {"red", 0},
      {"&hGG0000", 0},
      {"&h12345", 0},
      {"&h0x1234", 0},
      {"F2A900", 0},
      {"&h+12345", 0},
  };
  // Only the low 24 bits are compared, so the alpha the reader sets does not matter.
  for (const Case& c : cases) EXPECT_EQ(ColorFromText(c.text).rgb() & 0xFFFFFF, c.rgb) << c.text.toStdString();
}
