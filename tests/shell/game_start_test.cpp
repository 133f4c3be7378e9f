#include <gtest/gtest.h>

#include <QComboBox>

#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "framework/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"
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
  static void Pick(fw::Control& list, const QString& row) {
    auto* box = static_cast<QComboBox*>(list.widget());
    emit box->activated(box->findText(row));
  }
  // Gives both demo teams' basketball players some game statistics.
  void PlayAFewMinutes() { folder.exec("UPDATE Basketball SET s1=4, s3=2, s9=1, sn2=120"); }
  int PlayersWithStats() {
    return folder.value("SELECT COUNT(*) FROM Basketball WHERE s1<>0 OR s3<>0 OR s9<>0").toInt();
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_F(GameStart, EnterWritesTheGlobalsOpensTheGameAndClosesTheSetUp) {
  auto& setUp = SetUpWindow();
  Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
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
  for (const auto& [text, minutes] : {std::pair{"", 0}, std::pair{"abc", 0}, std::pair{"12min", 12}}) {
    auto& setUp = SetUpWindow();
    setUp.Get<fw::ComboBox>("cbx_period").SetText(text);
    setUp.SubmitSport();
    EXPECT_EQ(Scripts::PeriodTime, minutes) << text;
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
    Pick(setUp.Find("pop_selectsport"), "Basketball");
    Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
    ui::Click(setUp.Find("chk_resetstats"));
    dialogs.answerAlert(answer);
    setUp.SubmitSport();
    ui::CloseAllWindows();
  };

  start(fw::AlertButton::Action);  // "Cancel"
  EXPECT_EQ(PlayersWithStats(), before);
  const auto& alert = dialogs.calls().back();
  EXPECT_EQ(alert.text, "Are you sure you want to remove all previously stored in-game stats for these teams?");
  EXPECT_EQ(alert.alert.actionCaption, "Cancel");
  EXPECT_EQ(alert.alert.alternateCaption, "OK");

  start(fw::AlertButton::Alternate);  // "OK": both teams, the apostrophe one included
  EXPECT_EQ(PlayersWithStats(), 0);
  EXPECT_EQ(folder.value("SELECT MIN(sn2) FROM Basketball WHERE Team='St. Orlan^s Harriers'"), "120.0");
}

}  // namespace
