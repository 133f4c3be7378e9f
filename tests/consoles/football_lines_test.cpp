// What the football statistics say, line by line: each position group, the
// singular and plural units, a player without a row (all figures 0).
#include <gtest/gtest.h>

#include "tallovar/consoles/core/StatisticLines.h"
#include "tallovar/consoles/football/FootballLines.h"

namespace {

using namespace football;

// An all-default GameFigures stands for a player without a row; the expected lines show every
// figure as 0.
const GameFigures kNoRow{};

// The position is matched without regard to case ("qb", "te"). FB and RB get the rushing line, TE
// the receiving line and K field goals; any other position, the empty one included, gets the
// defensive line. The CB row shows the figure order: {0,0,0,1,0,2,1} reads TD 1, FUM 0, INT 2,
// Sacks 1. K 2 of 3 gives 66.7% with one decimal, and 0 of 0 gives ".0%" with no leading zero.
TEST(FootballLines, GameLinesByPositionGroup) {
  const std::tuple<const char*, GameFigures, const char*> rows[] = {
      {"QB", {18, 27, 245, 2, 0, 1, 0}, "COMP-ATT: 18-27; Yards: 245; TD: 2; INT: 1"},
      {"qb", kNoRow, "COMP-ATT: 0-0; Yards: 0; TD: 0; INT: 0"},
      {"FB", {0, 14, 87, 1, 0, 0, 0}, "Rushes: 14; Yards: 87; TD: 1"},
      {"RB", {0, 14, 87, 1, 0, 0, 0}, "Rushes: 14; Yards: 87; TD: 1"},
      {"te", {0, 14, 87, 1, 0, 0, 0}, "REC: 14; Yards: 87; TD: 1"},
      {"K", {2, 3, 0, 0, 0, 0, 0}, "FGM-FGA: 2-3; FG%: 66.7%"},
      {"K", kNoRow, "FGM-FGA: 0-0; FG%: .0%"},
      {"CB", {0, 0, 0, 1, 0, 2, 1}, "INT: 2; FUM: 0; Sacks: 1; TD: 1"},
      {"", kNoRow, "INT: 0; FUM: 0; Sacks: 0; TD: 0"},
  };
  for (const auto& [position, figures, line] : rows)
    EXPECT_EQ(GameLine(position, figures).toStdString(), line) << position;
}

// GP comes first. COMP% is completions over attempts: 250/400 = 62.5% and 231/374 = 61.8%. With no
// games played, every figure reads 0, even though the row holds 9s.
TEST(FootballLines, SeasonLinesByPositionGroup) {
  const std::tuple<const char*, SeasonFigures, const char*> rows[] = {
      {"QB", {12, 250, 400, 3100, 28, 0, 0, 0}, "GP: 12; COMP%: 62.5%; Yards: 3100; TD: 28"},
      {"QB", {10, 231, 374, 3044, 26, 7, 2, 0}, "GP: 10; COMP%: 61.8%; Yards: 3044; TD: 26"},
      {"QB", {0, 9, 9, 9, 9, 9, 9, 9}, "GP: 0; COMP%: .0%; Yards: 0; TD: 0"},
      {"RB", {12, 0, 224, 1159, 11, 0, 2, 0}, "GP: 12; Rushes: 224; Yards: 1159; TD: 11"},
      {"WR", {11, 0, 58, 831, 8, 0, 1, 0}, "GP: 11; REC: 58; Yards: 831; TD: 8"},
      {"K", {11, 15, 20, 0, 0, 0, 0, 0}, "GP: 11; FGM-FGA: 15-20; FG%: 75.0%"},
      {"K", {4, 0, 0, 0, 0, 0, 0, 0}, "GP: 4; FGM-FGA: 0-0; FG%: .0%"},
      {"LB", {10, 0, 0, 0, 0, 3, 2, 7}, "GP: 10; INT: 3; FUM: 2; Sacks: 7"},
      {"P", {}, "GP: 0; INT: 0; FUM: 0; Sacks: 0"},
  };
  for (const auto& [position, figures, line] : rows)
    EXPECT_EQ(SeasonLine(position, figures).toStdString(), line) << position;
}

// The school year gets one closing point, never two.
TEST(FootballLines, BiographyLines) {
  using statistic_lines::BioLine;
  // The first field is the height in inches: 74 gives 6'2, 71 gives 5'11 and 72 gives 6'0, while
  // an empty height reads 0'0 and a non-numeric "6-2" is kept as typed. "Jr" gains a point and
  // "Sr." keeps its one. Empty fields drop their separators, but a lone state keeps its comma.
  EXPECT_EQ(BioLine({"74", "215", "Sr.", "Dallas", "TX", "Central"}), "6'2 215 Sr. | Dallas, TX (Central)");
  EXPECT_EQ(BioLine({"71", "0", "", "", "", ""}), "5'11 0");
  EXPECT_EQ(BioLine({"72", "190", "", "", "TX", ""}), "6'0 190, TX");
  EXPECT_EQ(BioLine({"72", "207", "Jr", "Stillbrook", "NC", "St. Bellamy's Prep"}),
            "6'0 207 Jr. | Stillbrook, NC (St. Bellamy's Prep)");
  EXPECT_EQ(BioLine({"", "", "", "", "", ""}), "0'0 0");  // no row
  EXPECT_EQ(BioLine({"6-2", "215", "", "", "", ""}), "6-2 215");
}

// The option picks the figure: 1 gives attempts and yards worded by position, 2 gives yards named
// by position, and 3 to 6 give touchdowns, fumbles, interceptions and sacks. Options 3 to 6 go
// singular only at exactly 1, while "Rushes" and "Yards" stay plural at 1. An empty position with
// no row still reads "0 Fumbles".
TEST(FootballLines, StatisticsBarLines) {
  struct Row {
    int option;
    const char* position;
    GameFigures figures;
    const char* figure;
  } rows[] = {
      {4, "QB", {0, 0, 0, 0, 2, 0, 0}, "2 Fumbles"},
      {4, "QB", {0, 0, 0, 0, 1, 0, 0}, "1 Fumble"},
      {4, "", kNoRow, "0 Fumbles"},
      {3, "RB", {0, 0, 0, 3, 0, 0, 0}, "3 Touchdowns"},
      {3, "RB", {0, 0, 0, 1, 0, 0, 0}, "1 Touchdown"},
      {5, "LB", {0, 0, 0, 0, 0, 1, 0}, "1 Interception"},
      {5, "LB", {0, 0, 0, 0, 0, 2, 0}, "2 Interceptions"},
      {6, "DE", {0, 0, 0, 0, 0, 0, 4}, "4 Sacks"},
      {6, "DE", {0, 0, 0, 0, 0, 0, 1}, "1 Sack"},
      {1, "QB", {12, 20, 187, 0, 0, 0, 0}, "12-20, 187 Yards"},
      {1, "qb", {12, 20, 187, 0, 0, 0, 0}, "12-20, 187 Yards"},
      {1, "RB", {0, 1, 6, 0, 0, 0, 0}, "1 Rushes, 6 Yards"},
      {1, "TE", {0, 5, 61, 0, 0, 0, 0}, "5 Receptions, 61 Yards"},
      {1, "K", {2, 3, 47, 0, 0, 0, 0}, "2-3, Long:47 Yards"},
      {1, "LB", kNoRow, "0 Attempts, 0 Yards"},
      {1, "FB", {0, 4, 9, 0, 0, 0, 0}, "4 Attempts, 9 Yards"},
      {2, "QB", {0, 0, 187, 0, 0, 0, 0}, "187 Passing Yards"},
      {2, "RB", {0, 0, 1, 0, 0, 0, 0}, "1 Rushing Yards"},
      {2, "WR", {0, 0, 94, 0, 0, 0, 0}, "94 Recieving Yards"},
      {2, "K", {0, 0, 47, 0, 0, 0, 0}, "47 Yards"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(BarFigure(r.option, r.position, r.figures).toStdString(), r.figure)
        << r.option << " " << r.position;
}

// Same figure order as the game lines: P {0,0,0,4,5,6,7} gives INT 6, FUM 5, Sacks 7, TD 4.
// Percentages drop the % sign: 3/4 = 75.0, 150/240 = 62.5 and 20/25 = 80.0. GP 0 zeroes every
// season value, giving ".0" for COMP%.
TEST(FootballLines, LowerThirdColumns) {
  const auto game = GameColumns("QB", {12, 20, 185, 2, 0, 1, 0});
  EXPECT_EQ(game.headings, QStringList({"COMP-ATT", "Yards", "TD", "INT"}));
  EXPECT_EQ(game.values, QStringList({"12-20", "185", "2", "1"}));
  const auto kicker = GameColumns("K", {3, 4, 0, 0, 0, 0, 0});
  EXPECT_EQ(kicker.headings, QStringList({"FGM", "FGA", "FG%"}));
  EXPECT_EQ(kicker.values, QStringList({"3", "4", "75.0"}));
  EXPECT_EQ(GameColumns("WR", {}).headings, QStringList({"REC", "Yards", "TD"}));
  EXPECT_EQ(GameColumns("P", {0, 0, 0, 4, 5, 6, 7}).values, QStringList({"6", "5", "7", "4"}));
  const auto season = SeasonColumns("qb", {12, 150, 240, 1800, 14, 0, 0, 0});
  EXPECT_EQ(season.headings, QStringList({"GP", "COMP%", "Yards", "TD"}));
  EXPECT_EQ(season.values, QStringList({"12", "62.5", "1800", "14"}));
  EXPECT_EQ(SeasonColumns("K", {9, 20, 25, 0, 0, 0, 0, 0}).values, QStringList({"9", "20", "25", "80.0"}));
  EXPECT_EQ(SeasonColumns("OT", {10, 0, 0, 0, 0, 3, 2, 7}).headings, QStringList({"GP", "INT", "FUM", "Sacks"}));
  EXPECT_EQ(SeasonColumns("QB", {0, 9, 9, 9, 9, 9, 9, 9}).values, QStringList({"0", ".0", "0", "0"}));
}

}  // namespace
