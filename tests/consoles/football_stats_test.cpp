// Football players on air from the demo roster: the player list, the
// preview lines, the lower thirds and the statistics bar; missing rows.
#include "framework/base/Text.h"
#include "tests/consoles/FootballStatsFixture.h"

namespace {

TEST_F(StatsTest, TheHomeQuarterbackIsChosenAtTheStart) {
  EXPECT_EQ(listed(), QStringList({"Brody Keswick", "Pierce Maddigan"}));  // starters first
  EXPECT_EQ(players().Text(), "Brody Keswick");
  EXPECT_EQ(Scripts::Number, "7");
  EXPECT_EQ(Scripts::Position, "QB");
  EXPECT_EQ(console().position, "QB");
  EXPECT_TRUE(radio("rbtn_game").Value());
  EXPECT_EQ(preview(), "COMP-ATT: 0-0; Yards: 0; TD: 0; INT: 0");
  click("rbtn_season");
  EXPECT_EQ(preview(), "GP: 10; COMP%: 61.8%; Yards: 3044; TD: 26");
  players().SetListIndex(1);
  EXPECT_EQ(Scripts::Number, "12");
  EXPECT_TRUE(preview().startsWith("GP: 5;")) << preview().toStdString();
}

TEST_F(StatsTest, TheSeasonLowerThirdGoesOnAirInTheTeamsColour) {
  click("rbtn_season");
  click("btn_stats");
  EXPECT_TRUE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Hide");
  EXPECT_EQ(onAirCanvas("lowerthird").Backdrop(), Pictures::lt_4());
  EXPECT_EQ(onAirTexts({"txt_h1", "txt_h2", "txt_h3", "txt_h4"}), QStringList({"GP", "COMP%", "Yards", "TD"}));
  EXPECT_EQ(onAirTexts({"txt_s1", "txt_s2", "txt_s3", "txt_s4"}), QStringList({"10", "61.8", "3044", "26"}));
  EXPECT_EQ(onAirTexts({"txt_top", "txt_pos", "txt_team"}), QStringList({"Brody Keswick", "QB", "MARR"}));
  const QImage band = onAirCanvas("cvs_ltcolor").Backdrop()->Image();
  EXPECT_EQ(QColor(band.pixel(band.width() / 2, 0)), Scripts::HomeColor);
  for (const char* label : {"txt_s4", "txt_h4", "txt_top"}) EXPECT_TRUE(onAir().Find(label).Visible()) << label;
  EXPECT_FALSE(onAir().Find("txt_bot").Visible());
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
}

TEST_F(StatsTest, TheGameLowerThirdOfAKickerHasThreeColumns) {
  folder.exec("UPDATE Football SET s1=3, s2=4, s3=47 WHERE LastName='Sandoval'");
  position("K");
  EXPECT_EQ(players().Text(), "Leif Sandoval");
  EXPECT_EQ(preview(), "FGM-FGA: 3-4; FG%: 75.0%");
  click("btn_stats");
  EXPECT_EQ(onAirCanvas("lowerthird").Backdrop(), Pictures::lt_3());
  EXPECT_EQ(onAirTexts({"txt_h1", "txt_h2", "txt_h3"}), QStringList({"FGM", "FGA", "FG%"}));
  EXPECT_EQ(onAirTexts({"txt_s1", "txt_s2", "txt_s3"}), QStringList({"3", "4", "75.0"}));
  EXPECT_FALSE(onAir().Find("txt_s4").Visible());
}

TEST_F(StatsTest, TheBiographyShowsStoredTextsWithTheirApostrophes) {
  position("RB");
  EXPECT_EQ(players().Text(), "Dante Whitacre");
  click("rbtn_bio");
  EXPECT_EQ(preview(), "6'0 207 Sr. | Stillbrook, NC (St. Bellamy's Prep)");
  click("btn_stats");
  EXPECT_EQ(onAirCanvas("lowerthird").Backdrop(), Pictures::lt_basic());
  EXPECT_EQ(onAirText("txt_bot"), "6'0 207 Sr. | Stillbrook, NC (St. Bellamy's Prep)");
  EXPECT_EQ(onAirText("txt_pos"), "RB");  // the chosen player's own position
}

TEST_F(StatsTest, PositionsAndTeamsListTheirPlayers) {
  position("K");
  EXPECT_EQ(radio("rbtn_s1").Caption(), "FGM-FGA");
  position("All Def.");
  EXPECT_EQ(radio("rbtn_s1").Caption(), "Comp/YDS");
  EXPECT_TRUE(listed().contains("Samson O'Malley"));
  EXPECT_TRUE(listed().contains("Wyatt D'Angelo"));
  EXPECT_FALSE(listed().contains("Nolan Ashgrove"));  // a punter is no defender
  EXPECT_EQ(listed().size(), 14);
  position("QB");
  click("rbtn_statsaway");
  EXPECT_EQ(players().Text(), "Callum Breckridge");
  EXPECT_EQ(Scripts::Position, "QB");
  click("rbtn_statshome");
  EXPECT_EQ(players().Text(), "Brody Keswick");
}

TEST_F(StatsTest, TheStatisticsBarCarriesTheWholeLine) {
  folder.exec("UPDATE Football SET s1=17, s2=21, s3=47 WHERE LastName='Sandoval'");
  click("rbtn_dropdown");
  EXPECT_TRUE(radio("rbtn_s1").Value());
  EXPECT_TRUE(console().Find("group_ddoptions").Visible());
  EXPECT_FALSE(console().Find("group_lt").Visible());
  EXPECT_EQ(preview(), "Brody Keswick: 0-0, 0 Yards");
  click("btn_stats");
  finishSlides();
  EXPECT_TRUE(onAir().BarOn);
  EXPECT_EQ(onAirText("txt_bar"), "QB Brody Keswick (MARR): 0-0, 0 Yards");
  EXPECT_EQ(caption("btn_stats"), "Hide");
  click("btn_stats");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);

  position("K");
  EXPECT_EQ(preview(), "Leif Sandoval: 17-21, Long:47 Yards");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "K Leif Sandoval (MARR): 17-21, Long:47 Yards");
}

TEST_F(StatsTest, TheSponsorTakesThePlaceOfAStatisticAndBack) {
  click("rbtn_dropdown");
  click("btn_stats");
  finishSlides();
  console().Get<fw::ComboBox>("cbx_sponsor").SetListIndex(1);
  click("btn_sponsor");  // the statistic goes back first
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  click("btn_sponsor");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "Halvard Motors");
  click("btn_stats");  // the sponsor goes back first
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(caption("btn_sponsor"), "Show");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "QB Brody Keswick (MARR): 0-0, 0 Yards");
}

TEST_F(StatsTest, CustomTextsGoOnAirExactly) {
  click("rbtn_manual");
  EXPECT_TRUE(console().Find("edit_custom").Visible());
  EXPECT_EQ(preview(), "");
  ui::Type(console().Find("edit_custom"), "Q&A after the game");
  click("btn_stats");
  EXPECT_EQ(fw::Shown(onAirText("txt_bot")), "Q&A after the game");
  click("btn_stats");

  click("rbtn_dropdown");
  click("rbtn_custom");
  EXPECT_EQ(preview(), "Brody Keswick: ");
  ui::Type(console().Find("edit_custom"), "Career high: 30");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "QB Brody Keswick (MARR): Career high: 30");
  // A new player empties the bar's typed text.
  players().SetListIndex(1);
  EXPECT_EQ(console().Get<fw::EditField>("edit_custom").Text(), "");
  EXPECT_EQ(preview(), "Pierce Maddigan: ");
}

TEST_F(StatsTest, ChoosingTheFormsAndOptions) {
  click("rbtn_season");
  click("rbtn_dropdown");
  click("rbtn_s5");
  EXPECT_EQ(preview(), "Brody Keswick: 0 Interceptions");
  click("rbtn_lowerthird");  // Season stays chosen, its line is not rebuilt
  EXPECT_FALSE(console().Find("group_ddoptions").Visible());
  EXPECT_EQ(preview(), "Brody Keswick: 0 Interceptions");
  click("rbtn_dropdown");  // the bar starts from its first figure again
  EXPECT_TRUE(radio("rbtn_s1").Value());
  click("rbtn_statsaway");
  EXPECT_TRUE(radio("rbtn_dropdown").Value());  // the away team keeps the form
  click("rbtn_statshome");                      // home again: the game lower third
  EXPECT_TRUE(radio("rbtn_lowerthird").Value());
  EXPECT_TRUE(radio("rbtn_game").Value());
  EXPECT_EQ(preview(), "COMP-ATT: 0-0; Yards: 0; TD: 0; INT: 0");
  click("btn_editstats");  // the statistics editor is not built yet
  EXPECT_EQ(caption("btn_editstats"), "Show Stats Editor");
}

// A bar press while a lower third is up takes the lower third down.
TEST_F(StatsTest, TheBarFormTakesALowerThirdDown) {
  click("btn_stats");
  click("rbtn_dropdown");
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_bar").Mode(), 0);
}

TEST_F(StatsTest, AtTheBottomALowerThirdHidesTheStrip) {
  click("btn_bottom");
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("cvs_scoreboard").Visible());
  EXPECT_EQ(caption("btn_hidescoreboard"), "Show Scoreboard");
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("cvs_scoreboard").Visible());
}

// A player without a row reads 0; never the previous player's figures.
TEST_F(StatsTest, APlayerWithoutARowShowsNoFigures) {
  click("rbtn_season");
  players().SetText("Nobody Here");
  EXPECT_EQ(Scripts::Number, "");
  EXPECT_EQ(Scripts::Position, "");
  EXPECT_EQ(preview(), "GP: 0; INT: 0; FUM: 0; Sacks: 0");
  // On air nothing goes up for him, and the operator is told why.
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(preview(), "");
  EXPECT_EQ(dialogs.messages(), QStringList({"Nothing was put on air: Nobody Here is not in the database."}));
  dialogs.clear();
}

// No player (a team without players at the position), no line: no option
// previews figures of nobody, and nothing of nobody goes on air.
TEST_F(StatsTest, NoPlayerNoLine) {
  Scripts::Away = "Kestwood Pines";
  position("K");
  click("rbtn_statsaway");
  ASSERT_EQ(players().Text(), "");
  for (const char* option : {"rbtn_game", "rbtn_season", "rbtn_bio"}) {
    click(option);
    EXPECT_EQ(preview(), "") << option;
    click("btn_stats");
    EXPECT_FALSE(onAirCanvas("lowerthird").Visible()) << option;
    EXPECT_EQ(caption("btn_stats"), "Show") << option;
  }
  click("rbtn_dropdown");
  for (const char* option : {"rbtn_s1", "rbtn_s2", "rbtn_s3", "rbtn_s4", "rbtn_s5", "rbtn_s6"}) {
    click(option);
    EXPECT_EQ(preview(), "") << option;
  }
  click("btn_stats");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(caption("btn_stats"), "Show");
  // A typed lower third still goes up.
  click("rbtn_manual");
  ui::Type(console().Find("edit_custom"), "Welcome back");
  click("btn_stats");
  EXPECT_TRUE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(onAirText("txt_bot"), "Welcome back");
}

// Game, Season and Bio show their line where the typed custom text stood.
TEST_F(StatsTest, ALineOptionHidesTheTypedCustomText) {
  for (const char* option : {"rbtn_game", "rbtn_season", "rbtn_bio"}) {
    click("rbtn_manual");
    ui::Type(console().Find("edit_custom"), "Welcome back");
    click(option);
    EXPECT_FALSE(console().Find("edit_custom").Visible()) << option;
    EXPECT_NE(preview(), "Welcome back") << option;
  }
}

// One text in the bar at a time: a lower-third press with a statistic in the
// bar takes the statistic in first, and the captions keep saying what is on air.
TEST_F(StatsTest, ALowerThirdPressTakesAStatisticInTheBarInFirst) {
  console().Get<fw::ComboBox>("cbx_sponsor").SetListIndex(1);
  click("rbtn_dropdown");
  click("btn_stats");
  finishSlides();
  ASSERT_TRUE(onAir().BarOn);
  click("rbtn_lowerthird");
  click("btn_stats");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  click("btn_stats");
  EXPECT_TRUE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Hide");
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  // The bar is free: the sponsor goes out with its name.
  click("btn_sponsor");
  finishSlides();
  EXPECT_TRUE(onAir().BarOn);
  EXPECT_EQ(caption("btn_sponsor"), "Hide");
  EXPECT_EQ(onAirText("txt_bar"), "Halvard Motors");
}

}  // namespace
