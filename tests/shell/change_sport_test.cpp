// Change Sport gives the set-up window the game that ends.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/shell/ChangeSport.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

namespace {

class ChangeSport : public ::testing::Test {
 protected:
  void SetUp() override { Scripts::testing::Reset(); }
  void TearDown() override { ui::CloseAllWindows(); }


  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_F(ChangeSport, TheNewSetUpShowsTheVenueNetworkNamesAndTheGamesColours) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
  ui::Pick(setUp.Find("cbx_venue"), "Marrowfield Civic Center");
  setUp.Get<fw::EditField>("edit_homeshort").SetText("comets");
  setUp.Get<fw::Shape>("btn_homecolor").SetFillColor(QColor(10, 20, 30));
  setUp.Get<fw::Shape>("btn_awaycolor").SetFillColor(QColor(200, 100, 50));
  const QString network = setUp.Get<fw::ComboBox>("cbx_network").Text();
  setUp.SubmitSport();
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl>());

  dialogs.answerAlert(fw::AlertButton::Alternate);  // "OK"
  RunChangeSport();
  ui::Settle();
  auto* again = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(again);
  EXPECT_FALSE(fw::IfOpen<wdw_ScoreControl>());
  EXPECT_EQ(again->Get<fw::ComboBox>("edit_home").Text(), "Marrowfield Comets");
  EXPECT_EQ(again->Get<fw::EditField>("edit_homeshort").Text(), "COMETS");  // as shown on air
  EXPECT_EQ(again->Get<fw::ComboBox>("edit_away").Text(), "St. Orlan's Harriers");
  EXPECT_EQ(again->Get<fw::ComboBox>("cbx_venue").Text(), "Marrowfield Civic Center");
  EXPECT_EQ(again->Get<fw::ComboBox>("cbx_network").Text(), network);
  EXPECT_EQ(again->Get<fw::Shape>("btn_homecolor").FillColor(), QColor(10, 20, 30));
  EXPECT_EQ(again->Get<fw::Shape>("btn_awaycolor").FillColor(), QColor(200, 100, 50));
}

// The question is answered as on any desktop: Escape cancels it, and Return gives its
// safe answer, "Cancel"; either way the game goes on.
TEST_F(ChangeSport, EscapeOrReturnOnTheQuestionLeavesTheGameOn) {
  fw::Single<wdw_SelectSport>().SubmitSport();
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl>());
  WithRealDialogs real;
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Return");
    QString asked;
    WhenModalOpens([&](QWidget* box) {
      asked = qobject_cast<QMessageBox*>(box)->text();
      KeyOnDialog(box, key);
    });
    RunChangeSport();
    ui::Settle();
    EXPECT_EQ(asked, "Are you sure you want to change sports or alter game information? ");
    EXPECT_TRUE(fw::IfOpen<wdw_ScoreControl>());
    EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
  }
}

// The command given again while its confirmation is open (the shortcut pressed
// over the console) opens no second box: one Change Sport at a time.
TEST_F(ChangeSport, TheCommandGivenAgainWhileItsConfirmationIsOpenDoesNothing) {
  struct AgainWhileOpen : ScriptedDialogs {
    fw::AlertButton alert(const fw::AlertSpec& asked) override {
      if (++open == 1) RunChangeSport();
      return ScriptedDialogs::alert(asked);
    }
    int open = 0;
  };
  fw::Single<wdw_SelectSport>().SubmitSport();
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl>());
  AgainWhileOpen again;
  again.answerAlert(fw::AlertButton::Alternate);  // "OK"
  RunChangeSport();
  ui::Settle();
  EXPECT_EQ(again.count(ScriptedDialogs::Kind::Alert), 1);
  EXPECT_TRUE(fw::IfOpen<wdw_SelectSport>());
  EXPECT_FALSE(fw::IfOpen<wdw_ScoreControl>());

  // Done, the command works again.
  again.answerAlert(fw::AlertButton::Alternate);
  fw::IfOpen<wdw_SelectSport>()->SubmitSport();
  RunChangeSport();
  EXPECT_EQ(again.count(ScriptedDialogs::Kind::Alert), 2);
}

}  // namespace
