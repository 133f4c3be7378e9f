/*
 * Checks the framework's text helpers against fixed case tables: one-based field splitting,
 * replacement, case-insensitive comparison, fixed number formats, Val's reading of a leading
 * number, int32 conversion, Str's plain decimals and their round trip through Val, ampersand
 * captions and character counts. Table-driven tests print the failing input.
 */
#include "framework/base/Text.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <limits>

using namespace fw;

// Adjacent delimiters are not merged, so "John  Smith" split on one space has an empty field 2.
// Field 0 and fields past the end are empty. A delimiter like "--" is matched whole and
// case-sensitively, so "aXb" on "x" has no field 2.
TEST(Text, FieldsAreOneBasedAndEmptyBeyondTheEnd) {
  struct Case {
    QString s, delim;
    int n;
    QString field;
  };
  const Case cases[] = {
      {"a,b,c", ",", 1, "a"},
      {"a,b,c", ",", 3, "c"},
      {"a,b,c", ",", 4, ""},
      {"a,b,c", ",", 0, ""},
      {"a,,c", ",", 2, ""},
      {"John  Smith", " ", 2, ""},
      {"John  Smith", " ", 3, "Smith"},
      {"x", ",", 1, "x"},
      {"", ",", 1, ""},
      {"a--b--c", "--", 2, "b"},
      {"aXb", "x", 2, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NthField(c.s, c.delim, c.n), c.field) << c.s.toStdString() << " field " << c.n;
}

TEST(Text, CountFields) {
  EXPECT_EQ(CountFields("a,b,c", ","), 3);
  // A trailing delimiter still closes an empty third field, but the empty string has no fields at
  // all.
  EXPECT_EQ(CountFields("a,b,", ","), 3);
  EXPECT_EQ(CountFields("abc", ","), 1);
  EXPECT_EQ(CountFields("", ","), 0);
}

TEST(Text, ReplaceUppercaseAndCompare) {
  EXPECT_EQ(ReplaceAll("O'Neil's", "'", "^"), "O^Neil^s");
  // Replaced text is not searched again, so each of the three a's doubles once to give six; an
  // empty search string changes nothing.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(Uppercase("Run Clock"), "RUN CLOCK");
  EXPECT_TRUE(SameText("Stop Clock", "STOP clock"));
  // Case is ignored but length is not, so a trailing space makes the texts differ.
  EXPECT_FALSE(SameText("Stop Clock", "Stop Clock "));
  EXPECT_EQ(Format2(5), "05");
  EXPECT_EQ(Format2(42), "42");
}

TEST(Text, TenthsFollowThePatternOfOneDecimal) {
  // Rounding is half away from zero, with no leading zero below one: 9/4 = 2.25 gives 2.3, -1.25
  // gives -1.3, 0.25 gives .3, and 99.96 gains a digit as 100.0.
  const std::pair<double, const char*> cases[] = {
      {342.0 / 27, "12.7"}, {10.0 / 4, "2.5"}, {9.0 / 4, "2.3"}, {0.25, ".3"},    {0.5, ".5"},         {4.0, "4.0"},
      {0.04, ".0"},         {0.0, ".0"},       {99.96, "100.0"}, {-1.25, "-1.3"}, {153.0 / 10, "15.3"}};
  for (const auto& [value, shown] : cases) EXPECT_EQ(FormatTenths(value), shown) << value;
}

TEST(Text, ValTakesTheLeadingNumber) {
  struct Case {
    QString text;
    double value;
  };
  // Val skips leading blanks and stops at the first character that cannot continue the number:
  // "12abc" gives 12, "1,5" gives 1 and "0x1F" gives 0. A digitless exponent is dropped ("1e"
  // gives 1), and a sign parted from its digits gives 0. Overflow gives a signed infinity, and
  // underflow gives 0.
  const Case cases[] = {
      {"12", 12},
      {"12abc", 12},
      {"  -3.5", -3.5},
      {"+7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"1e", 1},
      {"1e+", 1},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      {"6'2\"", 6},
      {"0x1F", 0},
      {"1,5", 1},
      {"\t42 ", 42},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0},
      {"0.000000000000000000001e-400", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text.toStdString() << '"';
}

TEST(Text, ToInt32TruncatesAndSaturates) {
  struct Case {
    double value;
    int32_t result;
  };
  // Truncation is toward zero, out-of-range values clamp to the nearer int32 limit, and NaN gives
  // 0.
  const Case cases[] = {
      {6.9, 6},
      {-6.9, -6},
      {0.5, 0},
      {2147483647.9, 2147483647},
      {1e12, std::numeric_limits<int32_t>::max()},
      {-1e12, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInt32(c.value), c.result) << c.value;
}

TEST(Text, StrWritesPlainDecimals) {
  struct Case {
    double value;
    QString text;
  };
  // No exponent notation appears, even for 1e20 or 1e-7, and negative zero prints without its
  // sign.
  const Case cases[] = {
      {3, "3"},
      {2.5, "2.5"},
      {-0.1, "-0.1"},
      {0.1, "0.1"},
      {1e20, "100000000000000000000"},
      {1e-7, "0.0000001"},
      {-0.0, "0"},
      {0, "0"},
      {123456789012, "123456789012"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(Text, StrReadsBackTheSameNumber) {
  // The fixed seed repeats the same draws on every run. Each value lies in [-0.5, 0.5) scaled by a
  // power of two from 2^-80 to 2^79, reaching both tiny and huge magnitudes.
  QRandomGenerator random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::ldexp(random.generateDouble() - 0.5, random.bounded(-80, 80));
    const QString text = Str(value);
    ASSERT_FALSE(text.contains('e') || text.contains('E')) << text.toStdString();
    ASSERT_EQ(Val(text), value) << text.toStdString();
  }
}

TEST(Text, LiteralShowsTextExactlyAndShownIsTheCaptionAsDisplayed) {
  struct Case {
    QString text, literal;
  };
  // Literal doubles every ampersand, and Shown must undo it exactly.
  const Case cases[] = {
      {"O'Malley & Sons", "O'Malley && Sons"}, {"A&M", "A&&M"}, {"&&", "&&&&"}, {"", ""}, {"No mark", "No mark"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Literal(c.text), c.literal) << c.text.toStdString();
    EXPECT_EQ(Shown(Literal(c.text)), c.text) << c.text.toStdString();
  }
  // A lone ampersand is a mark and is dropped, and a pair shows as one: in "&&&" the pair gives
  // one & and the third disappears.
  const std::pair<QString, QString> captions[] = {
      {"S&ave", "Save"}, {"Down && Distance", "Down & Distance"}, {"&&&", "&"}, {"End&", "End"}, {"&", ""},
  };
  for (const auto& [caption, shown] : captions) EXPECT_EQ(Shown(caption), shown) << caption.toStdString();
}

TEST(Text, CharactersCountAPairOfSurrogatesAsOne) {
  // A lone first QChar of grin still counts as one character.
  const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
  EXPECT_EQ(CharacterCount(""), 0);
  EXPECT_EQ(CharacterCount("Zoë"), 3);
  EXPECT_EQ(CharacterCount(grin + grin + grin), 3);
  EXPECT_EQ(CharacterCount("A" + grin + "B"), 3);
  EXPECT_EQ(CharacterCount(QString(grin[0])), 1) << "a lone half still counts";
}
