// The basketball console's lines, from plain values: the game, season and
// biography lines of the preview, the lower thirds' values and the
// statistics bar's value parts.
#include <gtest/gtest.h>

#include "tallovar/consoles/basketball/BasketballLines.h"
#include "tallovar/consoles/core/StatisticLines.h"

namespace {

using namespace basketball;

// Each case traces the counts: FG is s1+s3 made and s2+s4 tried (5+2 = 7 of 11+6 = 17), and PTS is
// 2·s1 + 3·s3 + s5 (10+6+3 = 19); Assists and REB are s7 and s8.
TEST(BasketballLines, GameLineAndValues) {
  struct Case {
    // Empty strings count as 0, as the last case shows.
    QStringList counts;  // s1 .. s9 as stored
    const char* line;
    QStringList values;
  } cases[] = {
      {{"5", "11", "2", "6", "3", "9", "4", "7", "2"},
       "FG: 7-17; PTS: 19; Assists: 4; REB: 7",
       {"7 - 17", "19", "4", "7"}},
      {{"3", "5", "1", "4", "2", "2", "0", "0", "0"},
       "FG: 4-9; PTS: 11; Assists: 0; REB: 0",
       {"4 - 9", "11", "0", "0"}},
      {{"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "FG: 0-0; PTS: 0; Assists: 0; REB: 0", {"0 - 0", "0", "0", "0"}},
      {{"", "", "", "", "", "", "", "", ""}, "FG: 0-0; PTS: 0; Assists: 0; REB: 0", {"0 - 0", "0", "0", "0"}},
  };
  // The values hold the same figures as the line, without labels, with the FG pair spaced as "7 -
  // 17".
  for (const Case& c : cases) {
    const GameCounts counts = GameCountsFrom(c.counts);
    EXPECT_EQ(GameLine(counts), c.line);
    EXPECT_EQ(GameValues(counts), c.values) << c.line;
  }
}

// Totals are divided by games played (sn1); 342/27 gives 12.7 and 9/4 = 2.25 gives 2.3.
TEST(BasketballLines, SeasonAveragesPerGamePlayed) {
  struct Case {
    // A stored "27.0" is read as 27, and GP 0 gives "0" for every average instead of dividing.
    QStringList totals;  // sn1 .. sn4 as stored
    // A zero average is "0", a whole one keeps ".0" (40/10 gives "4.0"), and one under 1 loses its
    // leading zero (".5").
    const char* line;
  } cases[] = {
      {{"10", "153", "42", "0"}, "GP: 10; PTS: 15.3; Assists: 4.2; REB: 0"},
      {{"10", "40", "5", "67"}, "GP: 10; PTS: 4.0; Assists: .5; REB: 6.7"},
      {{"0", "12", "3", "9"}, "GP: 0; PTS: 0; Assists: 0; REB: 0"},
      {{"27.0", "342.0", "68.0", "95.0"}, "GP: 27; PTS: 12.7; Assists: 2.5; REB: 3.5"},
      {{"4", "10", "2", "9"}, "GP: 4; PTS: 2.5; Assists: .5; REB: 2.3"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonLine(SeasonTotalsFrom(c.totals)), c.line);
  EXPECT_EQ(SeasonValues(SeasonTotalsFrom({"27", "342", "68", "95"})), QStringList({"27", "12.7", "2.5", "3.5"}));
  EXPECT_EQ(PerGame(0, 10), "0");
}

// Height is in inches: 78 gives 6'6, and 74.5 drops its fraction to 6'2; a height already in feet,
// like "6'5", passes through as it is.
TEST(BasketballLines, BioLineLeavesOutWhatIsNotThere) {
  struct Case {
    // Empty height and weight still print as "0'0 0"; a class without a period, like "Jr", gains
    // one.
    statistic_lines::Bio bio;
    const char* line;
  } cases[] = {
      {{"78", "215", "Jr", "Springfield", "IL", "Central"}, "6'6 215 Jr. | Springfield, IL (Central)"},
      {{"74.5", "190", "", "", "", ""}, "6'2 190"},
      {{"72", "180", "Sr.", "Larkmoor", "CA", "Westmarch Christian"},
       "6'0 180 Sr. | Larkmoor, CA (Westmarch Christian)"},
      {{"0", "0", "", "", "", "St. Bellamy's Prep"}, "0'0 0 (St. Bellamy's Prep)"},
      {{"6'5", "201", "So.", "", "OH", ""}, "6'5 201 So. |, OH"},
      {{"", "", "", "Dovecote", "", ""}, "0'0 0 Dovecote"},
  };
  for (const Case& c : cases) EXPECT_EQ(statistic_lines::BioLine(c.bio), c.line);
}

// Counts: s1 = 3 and s3 = 2 give 6+6+4 = 16 points; FT is s5 - s6, 3PT is s3-s4, and fouls are s9.
TEST(BasketballLines, BarValuesWithTheirUnits) {
  const GameCounts c = GameCountsFrom({"3", "6", "2", "5", "4", "4", "1", "0", "5"});
  const std::pair<BarStatistic, const char*> cases[] = {
      {BarStatistic::Points, "16 Points"},    {BarStatistic::Fouls, "5 Fouls"},
      {BarStatistic::FreeThrows, "4 - 4 FT"}, {BarStatistic::Assists, "1 Assist"},
      {BarStatistic::Rebounds, "0 Rebounds"}, {BarStatistic::ThreePointers, "2-5 3PT"}};
  for (const auto& [statistic, value] : cases) EXPECT_EQ(BarValue(statistic, c), value);
  // A count of 1 takes the singular unit, and a list shorter than nine counts is accepted.
  EXPECT_EQ(BarValue(BarStatistic::Points, GameCountsFrom({"0", "0", "0", "0", "1"})), "1 Point");
  EXPECT_EQ(BarValue(BarStatistic::Fouls, GameCountsFrom({"0", "0", "0", "0", "0", "0", "0", "0", "1"})), "1 Foul");
}

TEST(BasketballLines, TimeoutOrdinals) {
  // Only 1 to 4 get an ordinal; 0, 5 and 6 all give "Final".
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},  {4, "4th"},
                                               {5, "Final"}, {0, "Final"}, {6, "Final"}};
  for (const auto& [taken, ordinal] : cases) EXPECT_EQ(TimeoutOrdinal(taken), ordinal) << taken;
  EXPECT_EQ(TeamTimeoutText("St. Orlan's Harriers", 2), "St. Orlan's Harriers: 2nd Timeout");
}

}  // namespace
