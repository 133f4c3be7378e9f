// The basketball console's statistics on the demo roster: the team and the
// player, each option's preview, and Stats putting a lower third or a
// statistics bar on air and taking it down again.
#include "framework/base/Text.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/onair/Placement.h"
#include "tests/consoles/BasketballFixture.h"

namespace {

// The console's own statistics choice, reached from outside.
struct Probe : wdw_ScoreControl_Basketball {
  static constexpr auto stats = &Probe::stats_;
};
constexpr auto Statistics() { return Probe::stats; }

class StatsTest : public BasketballTest {
 protected:
  void SetUp() override {
    BasketballTest::SetUp();
    auto& c = Open();
    GameTeams teams;
    teams.home = Scripts::Home;
    teams.away = Scripts::Away;
    teams.homeShort = "marr";
    teams.awayShort = "sto";
    c.PresentTeams(teams, {.timeoutRadios = true, .sixPointButtons = false});
  }
  static QString preview() { return text("txt_stats"); }
  static QStringList players() {
    QStringList rows;
    for (int i = 0; i < box("cbx_statsplayer").ListCount(); ++i) rows << box("cbx_statsplayer").List(i);
    return rows;
  }
  static void choose(const QString& radio) { ui::Click(window().Find(radio)); }
  static void pick(const QString& player) {
    auto& list = box("cbx_statsplayer");
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == player) return list.SetListIndex(i);
    ADD_FAILURE() << "no row " << player.toStdString();
  }
  static bool lowerThirdUp() { return onAirCanvas("lowerthird").Visible(); }
};

TEST_F(StatsTest, TheHomeTeamIsListedWithItsFirstPlayerChosen) {
  EXPECT_EQ(players().size(), 12);
  EXPECT_EQ(players().first(), "Desmond Achterberg");   // starters first, then by last name
  EXPECT_EQ(players().mid(5).first(), "Ansel D'Arcy");  // the first of the others
  EXPECT_EQ(box("cbx_statsplayer").Text(), "Desmond Achterberg");
  EXPECT_EQ(Scripts::Number, "11");
  EXPECT_EQ(Scripts::Position, "SG");
  EXPECT_TRUE(radio("rbtn_lowerthird").Value());
  EXPECT_TRUE(radio("rbtn_game").Value());
  EXPECT_EQ(preview(), "FG: 0-0; PTS: 0; Assists: 0; REB: 0");
  EXPECT_EQ(radio("rbtn_statshome").Caption(), "MARR");
}

TEST_F(StatsTest, EachLowerThirdOptionPreviewsItsLine) {
  folder.exec("UPDATE Basketball SET s1=5, s2=11, s3=2, s4=6, s5=3, s7=4, s8=7 WHERE LastName='Achterberg'");
  choose("rbtn_season");
  EXPECT_EQ(preview(), "GP: 27; PTS: 12.7; Assists: 2.5; REB: 3.5");
  choose("rbtn_bio");
  EXPECT_EQ(preview(), "6'4 196 So. | Tamsworth, OH (Kingsmere Prep)");
  choose("rbtn_game");
  EXPECT_EQ(preview(), "FG: 7-17; PTS: 19; Assists: 4; REB: 7");
  choose("rbtn_manual");
  EXPECT_TRUE(field("edit_custom").Visible());
  EXPECT_EQ(preview(), "");
  ui::Type(window().Find("edit_custom"), "Game MVP");
  EXPECT_EQ(preview(), "Game MVP");
  choose("rbtn_bio");  // the field gives the preview back
  EXPECT_FALSE(field("edit_custom").Visible());
  EXPECT_EQ(preview(), "6'4 196 So. | Tamsworth, OH (Kingsmere Prep)");
}

TEST_F(StatsTest, TheStatsBarOptionsStartOnPoints) {
  folder.exec("UPDATE Basketball SET s1=3, s3=2, s5=4, s6=4, s7=1, s9=5, s4=5 WHERE LastName='Achterberg'");
  radio("rbtn_s4").SetValue(true);
  choose("rbtn_dropdown");
  EXPECT_TRUE(window().Find("group_ddoptions").Visible());
  EXPECT_FALSE(window().Find("group_lt").Visible());
  EXPECT_TRUE(radio("rbtn_s1").Value());
  EXPECT_EQ(preview(), "Desmond Achterberg: 16 Points");
  const std::pair<const char*, const char*> options[] = {{"rbtn_s2", "5 Fouls"},  {"rbtn_s3", "4 - 4 FT"},
                                                         {"rbtn_s4", "1 Assist"}, {"rbtn_s5", "0 Rebounds"},
                                                         {"rbtn_s6", "2-5 3PT"},  {"rbtn_s1", "16 Points"}};
  for (const auto& [option, value] : options) {
    choose(option);
    EXPECT_EQ(preview(), QString("Desmond Achterberg: ") + value) << option;
  }
  // Back to the lower third: the game line, with the lower-third options shown.
  choose("rbtn_lowerthird");
  EXPECT_FALSE(window().Find("group_ddoptions").Visible());
  EXPECT_EQ(preview(), "FG: 5-5; PTS: 16; Assists: 1; REB: 0");
  EXPECT_EQ(text("txt_statplayer"), "Player");
}

// The custom text stays when the player changes; only a click on Custom empties it.
TEST_F(StatsTest, ACustomBarLineFollowsThePlayer) {
  choose("rbtn_dropdown");
  choose("rbtn_custom");
  ui::Type(window().Find("edit_custom"), "Career high: 30");
  EXPECT_EQ(preview(), "Desmond Achterberg: Career high: 30");
  pick("Tobin Markle");
  EXPECT_EQ(field("edit_custom").Text(), "Career high: 30");
  EXPECT_EQ(preview(), "Tobin Markle: Career high: 30");
  choose("rbtn_custom");  // already on: nothing changes
  choose("rbtn_s5");
  choose("rbtn_custom");
  EXPECT_EQ(field("edit_custom").Text(), "");
  EXPECT_EQ(preview(), "Tobin Markle: ");
}

// The away side keeps the form and option; a stored caret is found and shown as an apostrophe.
TEST_F(StatsTest, TheAwayTeamWithACaretInItsNameAndItsPlayers) {
  choose("rbtn_dropdown");
  choose("rbtn_statsaway");
  EXPECT_EQ(players().size(), 12);
  EXPECT_TRUE(radio("rbtn_dropdown").Value());
  pick("D'Arcy Fennimore");
  EXPECT_EQ(Scripts::Number, "2");
  EXPECT_EQ(preview(), "D'Arcy Fennimore: 0 Points");
  choose("rbtn_lowerthird");
  choose("rbtn_season");
  EXPECT_EQ(preview(), "GP: 29; PTS: 14.1; Assists: 6.4; REB: 3.8");
  choose("rbtn_statshome");
  EXPECT_TRUE(radio("rbtn_game").Value());
  EXPECT_EQ(box("cbx_statsplayer").Text(), "Desmond Achterberg");
}

// A name no row carries gives no line, and nothing of it goes on air.
TEST_F(StatsTest, APlayerWithoutARowPutsNothingUp) {
  auto& player = box("cbx_statsplayer");
  player.SetText("");
  ui::Type(player, "Mary Ann Smith");
  EXPECT_EQ(Scripts::Number, "");
  EXPECT_EQ(preview(), "");
  click("btn_stats");
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(dialogs.messages(), QStringList({"Nothing was put on air: Mary Ann Smith is not in the database."}));
  dialogs.clear();
  choose("rbtn_dropdown");
  EXPECT_EQ(preview(), "");
  click("btn_stats");
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_bar").Mode(), 0);
}

TEST_F(StatsTest, AFailedLookUpIsToldOnceAndLeavesNoFigures) {
  folder.exec("UPDATE Basketball SET s1=9 WHERE LastName='Markle'");
  pick("Tobin Markle");
  EXPECT_EQ(preview(), "FG: 9-0; PTS: 18; Assists: 0; REB: 0");
  folder.removeDatabase();
  ui::Type(box("cbx_statsplayer"), "x");
  ui::Type(box("cbx_statsplayer"), "y");
  EXPECT_EQ(preview(), "");
  // Told once, in one message with the database's own reason, for all the look-ups of both keys.
  EXPECT_EQ(dialogs.messages(), QStringList({"The Database is Not Connected: " + folder.databaseMissing()}));
  dialogs.clear();
}

// While the file cannot be opened, every press, click and pick of the operator
// says why nothing happened, each once; typing, which looks the player up at
// every key, is told once for the whole outage.
TEST_F(StatsTest, EachActionDuringAnOutageSaysWhyAndTypingIsToldOnce) {
  const QString notConnected = "The Database is Not Connected: " + folder.databaseMissing();
  folder.removeDatabase();
  click("btn_stats");
  click("btn_stats");
  key(Qt::Key_S, Qt::ShiftModifier);  // Stats from the keyboard
  choose("rbtn_dropdown");
  choose("rbtn_lowerthird");
  ui::Pick(box("cbx_statsplayer"), "Tobin Markle");
  EXPECT_EQ(dialogs.messages(), QStringList(6, notConnected));
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(preview(), "");
  ui::Type(box("cbx_statsplayer"), "x");
  ui::Type(box("cbx_statsplayer"), "y");
  EXPECT_EQ(dialogs.messages().size(), 6);
  dialogs.clear();
}

TEST_F(StatsTest, TheGameLowerThirdGoesUpAndDown) {
  folder.exec("UPDATE Basketball SET s1=3, s2=5, s3=1, s4=4, s5=2, s7=6, s8=8 WHERE LastName='Achterberg'");
  click("btn_stats");
  EXPECT_TRUE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Hide");
  EXPECT_EQ(onAirCanvas("lowerthird").Backdrop(), Pictures::lt_4());
  const std::pair<const char*, const char*> texts[] = {{"txt_top", "Desmond Achterberg"},
                                                       {"txt_pos", "11"},
                                                       {"txt_team", "MARR"},
                                                       {"txt_h1", "FGM - FGA"},
                                                       {"txt_h2", "PTS"},
                                                       {"txt_h3", "ASST"},
                                                       {"txt_h4", "REB"},
                                                       {"txt_s1", "4 - 9"},
                                                       {"txt_s2", "11"},
                                                       {"txt_s3", "6"},
                                                       {"txt_s4", "8"}};
  for (const auto& [label, shown] : texts) {
    EXPECT_EQ(onAirText(label), shown) << label;
    EXPECT_TRUE(onAir().Find(label).Visible()) << label;
  }
  EXPECT_FALSE(onAir().Find("txt_bot").Visible());
  EXPECT_TRUE(onAirCanvas("cvs_scoreboard").Visible());  // the strip at the top stays
  // The figures change in the database: the lower third keeps what it showed.
  folder.exec("UPDATE Basketball SET s8=9 WHERE LastName='Achterberg'");
  EXPECT_EQ(onAirText("txt_s4"), "8");
  key(Qt::Key_S, Qt::ShiftModifier);
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
}

TEST_F(StatsTest, TheSeasonAndBioLowerThirds) {
  choose("rbtn_season");
  click("btn_stats");
  const std::pair<const char*, const char*> season[] = {
      {"txt_h1", "GP"}, {"txt_s1", "27"}, {"txt_s2", "12.7"}, {"txt_s3", "2.5"}, {"txt_s4", "3.5"}};
  for (const auto& [label, shown] : season) EXPECT_EQ(onAirText(label), shown) << label;
  click("btn_stats");
  choose("rbtn_statsaway");
  pick("D'Arcy Fennimore");
  choose("rbtn_bio");
  click("btn_stats");
  EXPECT_EQ(onAirCanvas("lowerthird").Backdrop(), Pictures::lt_basic());
  EXPECT_EQ(onAirText("txt_top"), "D'Arcy Fennimore");
  EXPECT_EQ(onAirText("txt_team"), "STO");
  EXPECT_EQ(onAirText("txt_pos"), "2");
  EXPECT_EQ(onAirText("txt_bot"), "6'3 185 Jr. | Dovecote, IL (Stonecastle High)");
  EXPECT_TRUE(onAir().Find("txt_bot").Visible());
  EXPECT_FALSE(onAir().Find("txt_h1").Visible());
}

// At the bottom the lower third covers the strip, which the hide-scoreboard button brings back.
TEST_F(StatsTest, ALowerThirdAtTheBottomTakesTheStripsPlace) {
  click("btn_bottom");
  click("btn_stats");
  EXPECT_TRUE(lowerThirdUp());
  EXPECT_FALSE(onAirCanvas("cvs_scoreboard").Visible());
  EXPECT_EQ(caption("btn_hidescoreboard"), "Show Scoreboard");
  click("btn_hidescoreboard");
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_TRUE(onAirCanvas("cvs_scoreboard").Visible());
}

TEST_F(StatsTest, TheStatisticsBarGoesOutWithNumberAndTeam) {
  choose("rbtn_dropdown");
  key(Qt::Key_S, Qt::ShiftModifier);
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "#11 Desmond Achterberg (MARR): 0 Points");
  EXPECT_TRUE(onAir().BarOn);
  EXPECT_EQ(caption("btn_stats"), "Hide");
  // The bar holds: no seat, no timeout, and the sponsor's first press takes it in.
  click("btn_top");
  click("btn_to");
  EXPECT_EQ(caption("btn_to"), "TO On");
  click("btn_sponsor");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_EQ(caption("btn_stats"), "Show");
  // A custom line with a colon goes on air whole.
  choose("rbtn_custom");
  ui::Type(window().Find("edit_custom"), "Career high: 30");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "#11 Desmond Achterberg (MARR): Career high: 30");
  click("btn_stats");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
}

// With "Hide", Stats takes down what it put up, whatever the form radios say now.
TEST_F(StatsTest, StatsTakesDownWhatItPutUp) {
  click("btn_stats");
  choose("rbtn_dropdown");
  click("btn_stats");
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_FALSE(onAir().BarOn);

  click("btn_stats");
  finishSlides();
  ASSERT_TRUE(onAir().BarOn);
  choose("rbtn_lowerthird");
  click("btn_stats");
  finishSlides();
  EXPECT_FALSE(onAir().BarOn);
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
}

// Stats first ends the commercial board and dead time, then shows the strip's page.
TEST_F(StatsTest, StatsEndsTheBoardsFirst) {
  click("btn_fadescore");
  click("btn_stats");
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(caption("btn_fadescore"), "Fade In Score");
  EXPECT_TRUE(lowerThirdUp());
  click("btn_deadtime");  // takes the lower third down with it
  EXPECT_FALSE(lowerThirdUp());
  EXPECT_EQ(caption("btn_stats"), "Show");
  click("btn_stats");
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(caption("btn_deadtime"), "Dead-Time On");
  EXPECT_TRUE(lowerThirdUp());
}

// The list can keep to positions, whatever their letter case.
TEST_F(StatsTest, ThePlayerListCanKeepToPositions) {
  (console().*Statistics()).List("Basketball", Scripts::Home, {"pg", "C"});
  EXPECT_EQ(players(), QStringList({"Tobin Markle", "Emeric Stahlgren", "Lucan Pryce", "Ivo Rundquist"}));
  EXPECT_EQ(box("cbx_statsplayer").Text(), "Tobin Markle");
  EXPECT_EQ(Scripts::Number, "3");
}

// Stored names with quotes, an ampersand and SQL in them are found and shown exactly.
TEST_F(StatsTest, StoredTextIsFoundAndShownExactly) {
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Number, Team, Starter, s1) VALUES "
      "('Jo&Jo', 'O^Neil;--', '7', 'Marrowfield Comets', 'True', 2)");
  const QString before = folder.value("SELECT COUNT(*) FROM Basketball");
  choose("rbtn_statsaway");
  choose("rbtn_statshome");
  pick("Jo&Jo O'Neil;--");
  EXPECT_EQ(Scripts::Number, "7");
  EXPECT_EQ(preview(), "FG: 2-0; PTS: 4; Assists: 0; REB: 0");
  click("btn_stats");
  EXPECT_EQ(onAir().Get<fw::Label>("txt_top").Text(), "Jo&&Jo O'Neil;--");  // shown with one "&"
  click("btn_stats");
  choose("rbtn_dropdown");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(fw::Shown(onAirText("txt_bar")), "#7 Jo&Jo O'Neil;-- (MARR): 4 Points");
  EXPECT_EQ(folder.value("SELECT COUNT(*) FROM Basketball"), before);
}

// A name holding a blank is found by the stored names its row was listed
// from; only typed text is split at the blank.
TEST_F(StatsTest, NamesWithBlanksGoOnAirFromTheRowsTheyWereListedFrom) {
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Number, Team, Position, Starter, s1, s2, s7) VALUES "
      "('Mary Ann', 'Smith', '24', 'Marrowfield Comets', 'PF', 'False', 3, 5, 2), "
      "('Anna', 'Van Dyke', '25', 'Marrowfield Comets', 'C', 'False', 1, 1, 6)");
  click("rbtn_statsaway");
  click("rbtn_statshome");
  ui::Pick(box("cbx_statsplayer"), "Mary Ann Smith");
  EXPECT_EQ(Scripts::Number, "24");
  EXPECT_EQ(preview(), "FG: 3-5; PTS: 6; Assists: 2; REB: 0");
  click("btn_stats");
  EXPECT_TRUE(lowerThirdUp());
  EXPECT_EQ(onAirText("txt_top"), "Mary Ann Smith");
  EXPECT_EQ(onAirText("txt_s2"), "6");
  click("btn_stats");

  choose("rbtn_dropdown");
  choose("rbtn_s4");
  ui::Pick(box("cbx_statsplayer"), "Anna Van Dyke");
  EXPECT_EQ(preview(), "Anna Van Dyke: 6 Assists");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "#25 Anna Van Dyke (MARR): 6 Assists");
}

// The bar is built from the player and the figure: a colon in a name is the name's.
TEST_F(StatsTest, AColonInANameStaysInTheName) {
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Number, Team, Starter, s1) VALUES "
      "('Jo:Ann', 'Lee', '5', 'Marrowfield Comets', 'False', 3)");
  click("rbtn_statsaway");
  click("rbtn_statshome");
  ui::Pick(box("cbx_statsplayer"), "Jo:Ann Lee");
  choose("rbtn_dropdown");
  EXPECT_EQ(preview(), "Jo:Ann Lee: 6 Points");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "#5 Jo:Ann Lee (MARR): 6 Points");
}

}  // namespace
