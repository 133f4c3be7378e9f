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

// Colons in the player or the figure are theirs: nothing is split.
TEST(StatisticLines, TheBarTextIsThePlayerAndTheFigureWhole) {
  struct Case {
    const char *lead, *player, *team, *figure, *bar;
  } cases[] = {
      {"#11", "Desmond Achterberg", "MARR", "0 Points", "#11 Desmond Achterberg (MARR): 0 Points"},
      {"", "Kim Lee", "EAGLES", "12 Points", "Kim Lee (EAGLES): 12 Points"},
      {"#23", "Kim Lee", "EAGLES", "Career high: 30", "#23 Kim Lee (EAGLES): Career high: 30"},
      {"K", "Leif Sandoval", "MARR", "17-21, Long:47 Yards", "K Leif Sandoval (MARR): 17-21, Long:47 Yards"},
      {"#5", "Jo:Ann Lee", "MARR", "6 Points", "#5 Jo:Ann Lee (MARR): 6 Points"},
      {"", "", "STO", "typed", " (STO): typed"},
  };
  for (const Case& c : cases) EXPECT_EQ(BarText(c.lead, c.player, c.team, c.figure), c.bar) << c.bar;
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
