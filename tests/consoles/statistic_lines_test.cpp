// The pieces of the statistic lines every sport's console builds.
#include <gtest/gtest.h>

#include "tallovar/consoles/core/StatisticLines.h"

namespace {

using namespace statistic_lines;

TEST(StatisticLines, ACountTakesItsUnitSingularForOneOnly) {
  EXPECT_EQ(Counted(0, "Point", "Points"), "0 Points");
  EXPECT_EQ(Counted(1, "Point", "Points"), "1 Point");
  EXPECT_EQ(Counted(5, "Foul", "Fouls"), "5 Fouls");
  EXPECT_EQ(Counted(-1, "Yard", "Yards"), "-1 Yards");
}

TEST(StatisticLines, TheBarTextKeepsEverythingAfterTheFirstColon) {
  struct Case {
    const char *lead, *line, *team, *bar;
  } cases[] = {
      {"#11", "Desmond Achterberg: 0 Points", "MARR", "#11 Desmond Achterberg (MARR): 0 Points"},
      {"", "Kim Lee: 12 Points", "EAGLES", "Kim Lee (EAGLES): 12 Points"},
      {"#23", "Kim Lee: Career high: 30", "EAGLES", "#23 Kim Lee (EAGLES): Career high: 30"},
      {"K", "Leif Sandoval: 17-21, Long:47 Yards", "MARR", "K Leif Sandoval (MARR): 17-21, Long:47 Yards"},
      {"#2", "No colon here", "STO", "#2 No colon here (STO):"},
      {"", ": typed", "STO", " (STO): typed"},
  };
  for (const Case& c : cases) EXPECT_EQ(BarText(c.lead, c.line, c.team), c.bar) << c.line;
}

// Heights as feet and inches when they are plain inches; one point after the year.
TEST(StatisticLines, HeightsAndSchoolYears) {
  EXPECT_EQ(Height("74"), "6'2");
  EXPECT_EQ(Height("71"), "5'11");
  EXPECT_EQ(Height("72.0"), "6'0");
  EXPECT_EQ(Height(""), "0'0");
  EXPECT_EQ(Height("6-2"), "6-2");
  EXPECT_EQ(YearWithPoint("Sr."), "Sr.");
  EXPECT_EQ(YearWithPoint("Jr"), "Jr.");
}

}  // namespace
