// Football players' rows as stored: a failed look-up, and stored names that
// look like SQL, hold a blank or a colon, found and shown exactly.
#include "framework/base/Text.h"
#include "tests/consoles/FootballStatsFixture.h"

namespace {

// A failed statement is told once in each action, leaves nothing of the player
// before, and puts no lower third up.
TEST_F(StatsTest, AFailedLookUpIsToldOnceAndLeavesNoFigures) {
  click("rbtn_season");
  click("btn_stats");
  folder.exec("ALTER TABLE Football RENAME TO Gone");
  players().SetText("Pierce Maddigan");
  click("rbtn_game");
  click("btn_stats");  // takes the lower third down: that needs no database
  EXPECT_EQ(dialogs.messages().size(), 2);
  click("btn_stats");
  // The player set by code, then two actions of the operator that read, each told why.
  ASSERT_EQ(dialogs.messages().size(), 3);
  for (const QString& message : dialogs.messages()) EXPECT_TRUE(message.contains("Football")) << message.toStdString();
  dialogs.clear();
  EXPECT_EQ(preview(), "");
  EXPECT_EQ(Scripts::Position, "");
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  // Once the table is back, the next look-up tells nothing and shows the figures.
  folder.exec("ALTER TABLE Gone RENAME TO Football");
  click("rbtn_season");
  EXPECT_TRUE(preview().startsWith("GP: 5;"));
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Stored names that look like SQL are only ever values: found, shown exactly,
// and nothing else in the database changes.
TEST_F(StatsTest, StoredTextsWithSqlFragmentsAreFoundAndShownExactly) {
  folder.exec(
      "INSERT INTO Football (FirstName, LastName, Number, Team, Position, Height, Weight, Year, City, State, School, "
      "Starter, sn1) VALUES ('Robert^);DROP', 'TABLE--\"x\"', '99', 'Marrowfield Comets', 'K', 70, 180, 'Fr.', "
      "'O^Fallon', 'IL', 'A&M ^OR^ 1=1', 'True', 2)");
  const QString before = folder.value("SELECT group_concat(FirstName || LastName || s1 || sn1, '|') FROM Football");
  position("K");
  EXPECT_EQ(listed(), QStringList({"Leif Sandoval", "Robert');DROP TABLE--\"x\""}));
  players().SetListIndex(1);
  EXPECT_EQ(Scripts::Number, "99");
  click("rbtn_bio");
  EXPECT_EQ(fw::Shown(preview()), "5'10 180 Fr. | O'Fallon, IL (A&M 'OR' 1=1)");
  click("rbtn_season");
  EXPECT_EQ(preview(), "GP: 2; FGM-FGA: 0-0; FG%: .0%");
  click("btn_stats");
  EXPECT_EQ(onAirText("txt_top"), "Robert');DROP TABLE--\"x\"");
  EXPECT_EQ(folder.value("SELECT group_concat(FirstName || LastName || s1 || sn1, '|') FROM Football"), before);
  EXPECT_EQ(folder.value("SELECT COUNT(*) FROM Football"), "67");
}

// A name holding a blank is found by the stored names its row was listed
// from; only typed text is split at the blank.
TEST_F(StatsTest, NamesWithBlanksGoOnAirFromTheRowsTheyWereListedFrom) {
  folder.exec(
      "INSERT INTO Football (FirstName, LastName, Number, Team, Position, Starter, s1, s2, s3) VALUES "
      "('Mary Ann', 'Smith', '21', 'Marrowfield Comets', 'QB', 'True', 12, 20, 187), "
      "('Dirk', 'Van Dyke', '22', 'Marrowfield Comets', 'QB', 'False', 3, 4, 30)");
  position("RB");
  position("QB");
  EXPECT_EQ(listed(), QStringList({"Brody Keswick", "Mary Ann Smith", "Pierce Maddigan", "Dirk Van Dyke"}));
  ui::Pick(players(), "Mary Ann Smith");
  EXPECT_EQ(Scripts::Number, "21");
  EXPECT_EQ(Scripts::Position, "QB");
  EXPECT_EQ(preview(), "COMP-ATT: 12-20; Yards: 187; TD: 0; INT: 0");
  click("btn_stats");
  EXPECT_EQ(onAirTexts({"txt_top", "txt_s1", "txt_s2"}), QStringList({"Mary Ann Smith", "12-20", "187"}));
  click("btn_stats");

  click("rbtn_dropdown");
  ui::Pick(players(), "Dirk Van Dyke");
  EXPECT_EQ(Scripts::Number, "22");
  EXPECT_EQ(preview(), "Dirk Van Dyke: 3-4, 30 Yards");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "QB Dirk Van Dyke (MARR): 3-4, 30 Yards");
  click("btn_stats");
  finishSlides();

  // Typed text that no row reads is split at its blanks.
  players().SetText("");
  ui::Type(players(), "Dirk Van");
  EXPECT_EQ(Scripts::Number, "");
}

// The bar is built from the player and the figure: a colon in a name is the name's.
TEST_F(StatsTest, AColonInANameStaysInTheName) {
  folder.exec(
      "INSERT INTO Football (FirstName, LastName, Number, Team, Position, Starter, s4) VALUES "
      "('Jo:Ann', 'Lee', '5', 'Marrowfield Comets', 'QB', 'True', 2)");
  position("RB");
  position("QB");
  ui::Pick(players(), "Jo:Ann Lee");
  click("rbtn_dropdown");
  click("rbtn_s3");
  EXPECT_EQ(preview(), "Jo:Ann Lee: 2 Touchdowns");
  click("btn_stats");
  finishSlides();
  EXPECT_EQ(onAirText("txt_bar"), "QB Jo:Ann Lee (MARR): 2 Touchdowns");
}

}  // namespace
