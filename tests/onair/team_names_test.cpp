#include "framework/Text.h"
#include "tallovar/onair/TeamNames.h"
#include "tallovar/onair/TextFitting.h"
#include "tests/onair/OnAirFixture.h"

namespace {

class TeamNames : public OnAirTest {
 protected:
  static GameTeams Teams(const QString& homeShort, const QString& awayShort) {
    return {.home = "Marrowfield Comets",
            .away = "St. Orlan's Harriers of the Northern Lakes",
            .homeShort = homeShort,
            .awayShort = awayShort,
            .homeColor = QColor(0x1E, 0x3C, 0x9A),
            .awayColor = QColor(0xBB, 0x00, 0x00),
            .venue = "Comet Field",
            .network = "Channel 14 Sports"};
  }
  // The size a label's text fits at on its own, from the given size.
  static double FittedAlone(const char* name, const QString& text, int from) {
    fw::Label& probe = label(name);
    probe.SetText(text);
    Scripts::ResizeText(probe, from);
    return probe.TextSize();
  }
};

// Each pair of names ends at the smaller of its two fitted sizes, whichever side is longer.
TEST_F(TeamNames, EachPairOfNamesSharesTheSmallerFittedSize) {
  for (const auto& [homeShort, awayShort] :
       {std::pair{"marr", "STO HARRIERS XL"}, std::pair{"KESTWOOD PINES", "sto"}}) {
    SCOPED_TRACE(homeShort);
    const double strip = std::min(FittedAlone("txt_home", fw::Uppercase(homeShort), 32),
                                  FittedAlone("txt_away", fw::Uppercase(awayShort), 32));
    const GameTeams teams = Teams(homeShort, awayShort);
    const double boards =
        std::min(FittedAlone("txt_homecom", teams.home, 33), FittedAlone("txt_awaycom", teams.away, 33));
    const double fullScreen =
        std::min(FittedAlone("txt_homeFS", teams.home, 57), FittedAlone("txt_awayFS", teams.away, 57)) - 3;

    Scripts::PresentTeamsOnAir(teams);
    EXPECT_LT(strip, 32);
    EXPECT_EQ(label("txt_home").TextSize(), strip);
    EXPECT_EQ(label("txt_away").TextSize(), strip);
    EXPECT_EQ(label("txt_homecom").TextSize(), boards);
    EXPECT_EQ(label("txt_awaycom").TextSize(), boards);
    EXPECT_EQ(label("txt_homeFS").TextSize(), fullScreen);  // 3 px under the fitted size
    EXPECT_EQ(label("txt_awayFS").TextSize(), fullScreen);
    EXPECT_EQ(text("txt_home"), fw::Uppercase(homeShort));
    EXPECT_EQ(text("txt_awayFS"), teams.away);
  }
}

TEST_F(TeamNames, VenueAndNetworkAreFittedEachOnItsOwn) {
  GameTeams teams = Teams("MARR", "STO");
  teams.network = "The Ridgeline Regional Sports and Weather Network";
  Scripts::PresentTeamsOnAir(teams);
  EXPECT_EQ(text("txt_locationFS"), "Comet Field");
  EXPECT_EQ(label("txt_locationFS").TextSize(), 30);
  EXPECT_LT(label("txt_networkFS").TextSize(), 30);
  EXPECT_LE(label("txt_networkcom").TextSize(), 21);
  EXPECT_EQ(text("txt_networkcom"), teams.network);
}

}  // namespace
