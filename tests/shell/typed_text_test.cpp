// What the operator typed shows exactly on air and on the console: a single "&" is
// part of the name, not an access mark.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/ChangeSport.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

// Reads text as the screen shows it, so a test can check that a typed "&" appears once and is not
// taken as an access mark.
class TypedText : public TallovarGame {
 protected:
  // What the screen shows, read from the widgets themselves.
  static QString Shown(const fw::Window& window, const char* name) {
    QWidget* widget = window.Find(name).widget();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    // Anything that is not a label is taken to be a button; Qt buttons show "&&" as one literal
    // "&", so "A&&M+1" reads back as "A&M+1".
    return static_cast<QAbstractButton*>(widget)->text().replace("&&", "&");
  }
};

TEST_F(TypedText, AnAmpersandInANameShowsOnTheBoardsTheStripAndTheScoreButtons) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  setUp.Get<fw::ComboBox>("edit_home").SetText("");
  ui::Type(setUp.Find("edit_home"), "O'Malley & Sons");
  auto& homeShort = setUp.Get<fw::EditField>("edit_homeshort");
  homeShort.SetText("");
  ui::Type(homeShort, "A&M");
  // The typed text is added to what the network box already holds, so only its ending is checked
  // and the full text is kept for later comparisons.
  ui::Type(setUp.Find("cbx_network"), " & More");
  const QString network = setUp.Get<fw::ComboBox>("cbx_network").Text();
  ASSERT_TRUE(network.endsWith(" & More"));
  // Submitting opens the on-air board and the console, which the next lines find.
  setUp.SubmitSport();

  auto* onAir = fw::IfOpen<wdw_Scoreboard>();
  auto* console = fw::IfOpen<wdw_ScoreControl>();
  ASSERT_TRUE(onAir && console);
  EXPECT_EQ(Shown(*onAir, "txt_homeFS"), "O'Malley & Sons");
  EXPECT_EQ(Shown(*onAir, "txt_homecom"), "O'Malley & Sons");
  EXPECT_EQ(Shown(*onAir, "txt_home"), "A&M");
  EXPECT_EQ(Shown(*onAir, "txt_networkcom"), network);
  EXPECT_EQ(Shown(*console, "txt_Home"), "A&M");
  // The score buttons join the short name with their step, so "A&M" and "+1" give "A&M+1".
  EXPECT_EQ(Shown(*console, "btn_homep1"), "A&M+1");
  EXPECT_EQ(Shown(*console, "btn_homem6"), "A&M-6");
  EXPECT_EQ(Shown(*console, "rbtn_statshome"), "A&M");

  // A typed lower third, and the names back in the set-up at Change Sport.
  ui::Type(console->Find("cbx_toprow"), "Q&A with R&B");
  EXPECT_EQ(Shown(*console, "txt_prename"), "Q&A with R&B");
  // The stats click puts the typed lower third and the team's short name on air.
  ui::Click(console->Find("btn_stats"));
  EXPECT_EQ(Shown(*onAir, "txt_top"), "Q&A with R&B");
  EXPECT_EQ(Shown(*onAir, "txt_team"), "A&M");

  // The Alternate answer lets Change Sport go on and reopen the set-up window with the names
  // filled back in.
  dialogs.answerAlert(fw::AlertButton::Alternate);
  RunChangeSport();
  auto* again = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Get<fw::ComboBox>("edit_home").Text(), "O'Malley & Sons");
  EXPECT_EQ(again->Get<fw::EditField>("edit_homeshort").Text(), "A&M");
  EXPECT_EQ(again->Get<fw::ComboBox>("cbx_network").Text(), network);
}

}  // namespace
