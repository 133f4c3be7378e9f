// The editors in games started from the set-up window: the console's button
// finds the sport's editor, the editor counts for the set-up's teams, and
// Change Sport takes the console and its editor away together.
#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/controls/Controls.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tallovar/stats_editors/wdw_Stats_Football.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

class EditorGame : public TallovarGame {
 protected:
  // Enter on the set-up window, the away team chosen.
  static ScoreConsole& StartGame(const char* sport) {
    auto& setUp = fw::Single<wdw_SelectSport>();
    ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
    ui::Pick(setUp.Find("pop_selectsport"), sport);
    ui::Click(setUp.Find("btn_selectsport"));
    ui::AwaitDatabase();
    return *registry::IfOpenAs<ScoreConsole>(registry::Role::Console, sport);
  }
  static fw::Window& ShowEditor(ScoreConsole& console, const char* sport) {
    ui::Click(console.Find("btn_editstats"));
    ui::AwaitDatabase();
    return *registry::IfOpen(registry::Role::StatsEditor, sport);
  }
};

TEST_F(EditorGame, EachSportsConsoleShowsItsEditorAndChangeSportClosesBoth) {
  ScoreConsole& basketball = StartGame("Basketball");
  auto& editor = ShowEditor(basketball, "Basketball");
  EXPECT_EQ(editor.Title(), "Basketball Stats Editor");
  EXPECT_EQ(editor.Get<fw::RadioButton>("rbtn_editstatsaway").Caption(), "STO");
  ui::Click(editor.Find("rbtn_editstatsaway"));
  ui::AwaitDatabase();
  EXPECT_EQ(editor.Get<fw::ComboBox>("cbx_editstatsplayer").Text(), "Quentin Aldcroft");
  ui::ClickArrow(editor.Find("UpDownArrows6"), true);
  ui::AwaitDatabase();
  EXPECT_EQ(folder.value("SELECT s8 FROM Basketball WHERE LastName='Aldcroft' AND Team='St. Orlan^s Harriers'"), "1");

  // Change Sport from the console, answered OK: nothing of the game stays open.
  dialogs.answerAlert(fw::AlertButton::Alternate);
  basketball.Show();  // in front of its editor, with the keyboard
  ASSERT_TRUE(ui::AwaitActive(basketball.Handle()));
  basketball.SetFocus();
  ui::Key(basketball, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::AwaitDatabase();
  EXPECT_EQ(registry::IfOpen(registry::Role::StatsEditor, "Basketball"), nullptr);
  EXPECT_EQ(fw::IfOpen<wdw_Stats_Basketball>(), nullptr);
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
  ASSERT_TRUE(fw::IfOpen<wdw_SelectSport>());

  ScoreConsole& football = StartGame("Football");
  auto& footballEditor = ShowEditor(football, "Football");
  EXPECT_EQ(footballEditor.Title(), "Football Stats Editor");
  EXPECT_EQ(footballEditor.Get<fw::ComboBox>("cbx_editstatsplayer").Text(), "Brody Keswick");
  EXPECT_EQ(football.Get<fw::PushButton>("btn_editstats").Caption(), "Hide Stats Editor");
}

}  // namespace
