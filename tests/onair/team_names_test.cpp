#include "framework/base/Text.h"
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

// Each pair of names ends at the smaller of its two fitted sizes, whichever side is
// longer, and is drawn at it; a full name that fits the full-screen board at 3 px or
// less ends at the smallest size there, never at the standard size that 0 would be.
TEST_F(TeamNames, EachPairOfNamesSharesTheSmallerFittedSize) {
  struct Case {
    const char* homeShort;
    const char* awayShort;
    QString away;
  };
  const Case cases[] = {
      {"marr", "STO HARRIERS XL", "St. Orlan's Harriers of the Northern Lakes"},
      {"KESTWOOD PINES", "sto", "St. Orlan's Harriers of the Northern Lakes"},
      {"marr", "STO HARRIERS XL", QString("ST. ORLAN'S HARRIERS OF THE NORTHERN LAKES ").repeated(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away.size());
    GameTeams teams = Teams(c.homeShort, c.awayShort);
    teams.away = c.away;
    const double strip = std::min(FittedAlone("txt_home", fw::Uppercase(c.homeShort), 32),
                                  FittedAlone("txt_away", fw::Uppercase(c.awayShort), 32));
    const double boards =
        std::min(FittedAlone("txt_homecom", teams.home, 33), FittedAlone("txt_awaycom", teams.away, 33));
    const double fullScreen = std::max(
        1.0, std::min(FittedAlone("txt_homeFS", teams.home, 57), FittedAlone("txt_awayFS", teams.away, 57)) - 3);

    Scripts::PresentTeamsOnAir(teams);
    EXPECT_LT(strip, 32);
    EXPECT_EQ(label("txt_home").TextSize(), strip);
    EXPECT_EQ(label("txt_away").TextSize(), strip);
    EXPECT_EQ(label("txt_homecom").TextSize(), boards);
    EXPECT_EQ(label("txt_awaycom").TextSize(), boards);
    EXPECT_EQ(label("txt_homeFS").TextSize(), fullScreen);  // 3 px under the fitted size
    EXPECT_EQ(label("txt_awayFS").TextSize(), fullScreen);
    for (const auto& [home, away] :
         {std::pair{"txt_home", "txt_away"}, {"txt_homecom", "txt_awaycom"}, {"txt_homeFS", "txt_awayFS"}})
      EXPECT_EQ(label(home).Fitted().font.pixelSize(), label(away).Fitted().font.pixelSize()) << home << " drawn";
    EXPECT_EQ(text("txt_home"), fw::Uppercase(c.homeShort));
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
