/*
 * Covers how the set-up window starts a game. Enter stores the chosen teams, colours, period,
 * venue and network in the Scripts globals, opens the console and on-air window, and closes the
 * set-up and progress windows. The tests also cover the period's text, the Return key, an open
 * about box, a second game, and the confirmed or refused basketball statistics reset, including a
 * reset whose statement fails. A console that throws while opening must hand the set-up back. Each
 * test starts from reset Scripts globals and a program folder's database, and ends with every
 * window closed.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/base/Failure.h"
#include "framework/controls/Controls.h"
#include "framework/database/Database.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/Sports.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_about.h"
#include "tallovar/shell/wdw_loading.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

namespace {

class GameStart : public ::testing::Test {
 protected:
  void SetUp() override { Scripts::testing::Reset(); }
  void TearDown() override { ui::CloseAllWindows(); }

  wdw_SelectSport& SetUpWindow() { return fw::Single<wdw_SelectSport>(); }
  // Gives every basketball player counts in all nine game columns, and a third team's player too.
  void PlayAFewMinutes() {
    // The third team's player is inserted before the unconditional UPDATE, so it gets counts too
    // and can show that a reset leaves other teams alone.
    folder.exec("INSERT INTO Basketball (FirstName, LastName, Team) VALUES ('Ona', 'Reyes', 'Kestwood Pines')");
    // sn2 is not one of the nine game counts. It stays 120 through a reset.
    folder.exec("UPDATE Basketball SET s1=4, s2=1, s3=2, s4=5, s5=3, s6=7, s7=2, s8=6, s9=1, sn2=120");
  }
  // Players of a team with any game count left.
  int PlayersWithStats(const QString& team = {}) {
    QString sql = "SELECT COUNT(*) FROM Basketball WHERE (s1+s2+s3+s4+s5+s6+s7+s8+s9)<>0";
    // The team is pasted into the SQL as given. A team with an apostrophe must therefore be passed
    // in the caret form the table stores.
    if (!team.isEmpty()) sql += " AND Team='" + team + "'";
    return folder.value(sql).toInt();
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_F(GameStart, EnterWritesTheGlobalsOpensTheGameAndClosesTheSetUp) {
  auto& setUp = SetUpWindow();
  ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
  setUp.Get<fw::Shape>("btn_homecolor").SetFillColor(QColor(1, 2, 3));
  setUp.Get<fw::ComboBox>("cbx_period").SetText("20");
  ui::Click(setUp.Find("btn_selectsport"));
  ui::Settle();

  EXPECT_EQ(Scripts::Home, "Marrowfield Comets");
  EXPECT_EQ(Scripts::Away, "St. Orlan's Harriers");
  EXPECT_EQ(Scripts::HomeColor, QColor(1, 2, 3));
  EXPECT_EQ(Scripts::PeriodTime, 20);
  EXPECT_EQ(Scripts::Venue, "Comet Field");
  EXPECT_EQ(Scripts::Net, "Channel 14 Sports");
  EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
  EXPECT_FALSE(fw::IfOpen<wdw_loading>());
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl>());
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>()->Get<fw::Label>("txt_time").Text(), "20:00");
}

TEST_F(GameStart, PeriodTextIsReadAsItsLeadingNumber) {
  // "" and "abc" have no leading number and give 0, while "12min" gives 12.
  for (const auto& [text, minutes] : {std::pair{"", 0}, std::pair{"abc", 0}, std::pair{"12min", 12}}) {
    auto& setUp = SetUpWindow();
    setUp.Get<fw::ComboBox>("cbx_period").SetText(text);
    setUp.SubmitSport();
    EXPECT_EQ(Scripts::PeriodTime, minutes) << text;
    // Closing all windows lets the next pass get a fresh set-up window from SetUpWindow.
    ui::CloseAllWindows();
  }
}

TEST_F(GameStart, ReturnInTheSportListStartsTheGame) {
  auto& setUp = SetUpWindow();
  QWidget* sportList = setUp.Find("pop_selectsport").widget();
  sportList->setFocus();
  ui::Key(sportList, Qt::Key_Return);
  ui::Settle();
  EXPECT_TRUE(fw::IfOpen<wdw_ScoreControl>());
}

TEST_F(GameStart, EnterWithTheAboutBoxOpenClosesNothingElse) {
  fw::Single<wdw_about>();
  ui::Click(SetUpWindow().Find("btn_selectsport"));
  EXPECT_TRUE(fw::IfOpen<wdw_about>());
  EXPECT_TRUE(fw::IfOpen<wdw_ScoreControl>());
}

TEST_F(GameStart, ANewGameClosesThePreviousConsoleAndItsOnAirWindow) {
  SetUpWindow().SubmitSport();
  auto* first = fw::IfOpen<wdw_ScoreControl>();
  auto* firstAir = fw::IfOpen<wdw_Scoreboard>();
  ASSERT_TRUE(first && firstAir);
  // Nine on the first on-air window and 0 on the one found after the second start show that the
  // second start opened a new window.
  firstAir->HomeScore = 9;
  SetUpWindow().SubmitSport();
  ui::Settle();
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>()->HomeScore, 0);  // a new on-air window
  EXPECT_TRUE(fw::IfOpen<wdw_ScoreControl>());
}

TEST_F(GameStart, StatisticsResetOnlyWhenConfirmed) {
  PlayAFewMinutes();
  const int before = PlayersWithStats();
  ASSERT_GT(before, 0);
  auto start = [this](fw::AlertButton answer) {
    auto& setUp = SetUpWindow();
    ui::Pick(setUp.Find("pop_selectsport"), "Basketball");
    ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
    ui::Click(setUp.Find("chk_resetstats"));
    dialogs.answerAlert(answer);
    setUp.SubmitSport();
    ui::CloseAllWindows();
  };

  // The captions checked below show that Action is "Cancel" and Alternate is "OK".
  start(fw::AlertButton::Action);  // "Cancel"
  EXPECT_EQ(PlayersWithStats(), before);
  const auto& alert = dialogs.calls().back();
  EXPECT_EQ(alert.text, "Are you sure you want to remove all previously stored in-game stats for these teams?");
  EXPECT_EQ(alert.alert.actionCaption, "Cancel");
  EXPECT_EQ(alert.alert.alternateCaption, "OK");

  start(fw::AlertButton::Alternate);  // "OK": all nine counts of both teams, the apostrophe one included
  EXPECT_EQ(PlayersWithStats("Marrowfield Comets"), 0);
  EXPECT_EQ(PlayersWithStats("St. Orlan^s Harriers"), 0);
  EXPECT_EQ(PlayersWithStats("Kestwood Pines"), 1);  // not playing: kept
  // The value is compared as the database's text, "120.0". A minimum of 120 means no row's sn2 was
  // touched.
  EXPECT_EQ(folder.value("SELECT MIN(sn2) FROM Basketball WHERE Team='St. Orlan^s Harriers'"), "120.0");
}

TEST_F(GameStart, AFailedStatisticsResetIsToldOnceAndTheGameStillStarts) {
  folder.exec("UPDATE Football SET s1=4, s7=2");
  const QString counted = "SELECT COUNT(*) FROM Football WHERE s1=4 AND s7=2";
  const QString before = folder.value(counted);
  auto& setUp = SetUpWindow();
  ui::Pick(setUp.Find("pop_selectsport"), "Football");
  ui::Click(setUp.Find("chk_resetstats"));
  dialogs.answerAlert(fw::AlertButton::Alternate);
  // Statement 1 fails with this message. Failing is switched off again before the checks read the
  // database.
  fw::testing::FailNthStatement(1, "disk I/O error");
  setUp.SubmitSport();
  fw::testing::FailNthStatement(0);
  EXPECT_EQ(dialogs.messages(), QStringList({"disk I/O error"}));
  // The counts are unchanged, so the failed reset left none of its updates behind.
  EXPECT_EQ(folder.value(counted), before);
  EXPECT_FALSE(fw::IfOpen<wdw_loading>());
  EXPECT_TRUE(fw::IfOpen<wdw_ScoreControl_Football>());
}

// A game whose console fails to open: the progress window goes, the set-up comes back.
TEST_F(GameStart, AFailureWhilePresentingTheTeamsGivesTheSetUpBack) {
  auto& setUp = SetUpWindow();
  // The progress window is shown first, so the test can see that the failure takes it down.
  fw::Single<wdw_loading>().Show();
  const Sport broken{"Broken", 15, {}, []() -> ScoreConsole& { throw fw::Failure("no console"); }, nullptr};
  // The console factory throws fw::Failure. OpenGame passes the failure on, but only after hiding
  // the progress window and showing the same set-up window again.
  EXPECT_THROW(setUp.OpenGame(broken, setUp.ChosenTeams()), fw::Failure);
  EXPECT_FALSE(fw::IfOpen<wdw_loading>());
  EXPECT_EQ(fw::IfOpen<wdw_SelectSport>(), &setUp);
  EXPECT_TRUE(setUp.Visible());
}

}  // namespace
