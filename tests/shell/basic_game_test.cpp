// A whole Basic game driven through real events: set-up, Enter, the console
// and the on-air window, Change Sport, and a second game.
#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/controls/Controls.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/OnAirClock.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

class BasicGame : public TallovarGame {
 protected:
  static QString Caption(fw::Window& w, const char* button) { return w.Get<fw::PushButton>(button).Caption(); }
};

TEST_F(BasicGame, FromSetUpToChangeSportAndASecondGame) {
  // Set-up: two demo teams, a short name typed in small letters.
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
  auto& awayShort = setUp.Get<fw::EditField>("edit_awayshort");
  awayShort.SetText("");
  ui::Type(awayShort, "sto");
  ui::Click(setUp.Find("btn_selectsport"));
  ui::Settle();

  // The game's windows.
  EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
  auto* onAir = fw::IfOpen<wdw_Scoreboard>();
  auto* console = fw::IfOpen<wdw_ScoreControl>();
  ASSERT_TRUE(onAir && console);
  EXPECT_TRUE(console->Visible());
  EXPECT_EQ(Scripts::CurrentWindow.get(), console);
  EXPECT_EQ(OnAir("txt_home"), "MARR");
  EXPECT_EQ(OnAir("txt_away"), "STO");
  EXPECT_EQ(OnAir("txt_awayFS"), "St. Orlan's Harriers");
  EXPECT_EQ(OnAir("txt_networkFS"), "Channel 14 Sports");
  EXPECT_EQ(console->Get<fw::Label>("txt_Away").Text(), "STO");
  EXPECT_EQ(Caption(*console, "btn_homep2"), "MARR+2");
  EXPECT_EQ(Caption(*console, "btn_Awaym6"), "STO-6");
  EXPECT_EQ(OnAir("txt_time"), "15:00");

  // The home tile runs from the team colour at the top to near black at the bottom.
  const QImage air = ui::Grab(*onAir);
  auto& tile = onAir->Get<fw::Canvas>("cvs_homecolor");
  const QPoint corner(tile.Left() + 6, tile.Top() + 1);
  const QColor top = air.pixelColor(corner);
  EXPECT_NEAR(top.red(), 0x12, 12);
  EXPECT_NEAR(top.blue(), 0x3C, 12);

  // Home +2 by mouse, then Command-up from the keyboard.
  ui::Click(console->Find("btn_homep2"));
  EXPECT_EQ(OnAir("txt_homescore"), "2");
  EXPECT_EQ(OnAir("txt_HomeScoreFS"), "2");
  EXPECT_EQ(OnAir("txt_homescorecom"), "2");
  console->SetFocus();
  ui::Key(*console, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(OnAir("txt_homescore"), "3");
  console->Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(console->Get<fw::Label>("txt_HomeScore").Text(), "3");

  // The clock runs on the main-loop timer, a tick each 0.1 s.
  const ui::Stalled stalled = ui::StartThenStall([&] { ui::Click(console->Find("btn_RunClock")); }, 1100);
  EXPECT_EQ(Caption(*console, "btn_RunClock"), "Stop Clock");
  EXPECT_NE(Scripts::TimerRef, 0);
  ExpectClockCountedTheStall(stalled, 15 * 60);
  ui::Click(console->Find("btn_RunClock"));
  EXPECT_EQ(Caption(*console, "btn_RunClock"), "Run Clock");

  // Periods: the arrows, then half and final.
  const QString first = OnAir("txt_quarter");
  ui::Click(console->Find("arw_qtrdown"));
  EXPECT_NE(OnAir("txt_quarter"), first);
  ui::Click(console->Find("btn_half"));
  EXPECT_EQ(OnAir("txt_quarter"), "HALFTIME");
  EXPECT_EQ(OnAir("txt_quarterFS"), "HALF");
  ui::Click(console->Find("btn_final"));
  EXPECT_EQ(OnAir("txt_quarter"), "FINAL");

  // Fade out to the commercial board and back.
  auto& pages = onAir->Get<fw::PagePanel>("pg_scoreboard");
  ui::Click(console->Find("btn_fadescore"));
  EXPECT_EQ(pages.Value(), 2);
  EXPECT_EQ(Caption(*console, "btn_fadescore"), "Fade Out");
  const auto fadeEnded = [&] { return onAir->Get<fw::Timer>("CommercialTimer").Mode() == 0; };
  EXPECT_TRUE(ui::Await(fadeEnded));
  ui::Click(console->Find("btn_fadescore"));
  EXPECT_EQ(Caption(*console, "btn_fadescore"), "Fade In Score");
  EXPECT_TRUE(ui::Await(fadeEnded));

  // Dead time on and off.
  ui::Click(console->Find("btn_deadtime"));
  EXPECT_EQ(pages.Value(), 1);
  ui::Click(console->Find("btn_deadtime"));
  EXPECT_EQ(pages.Value(), 0);
  ui::Click(console->Find("btn_hidescoreboard"));  // the strip comes back
  EXPECT_EQ(Caption(*console, "btn_hidescoreboard"), "Hide Scoreboard");

  // Full screen and back.
  ui::Click(console->Find("btn_FullScreen"));
  EXPECT_TRUE(onAir->FullScreen());
  EXPECT_EQ(Caption(*console, "btn_FullScreen"), "Exit Full Screen");
  ui::Click(console->Find("btn_FullScreen"));
  EXPECT_FALSE(onAir->FullScreen());

  // The sponsor bar slides out above the strip and back.
  auto& bar = onAir->Get<fw::Canvas>("cvs_bar");
  const int barHome = bar.Top();
  console->Get<fw::ComboBox>("cbx_sponsor").SetListIndex(0);
  const auto slideEnded = [&] { return onAir->Get<fw::Timer>("timer_bar").Mode() == 0; };
  ui::Click(console->Find("btn_sponsor"));
  EXPECT_TRUE(ui::Await(slideEnded));
  EXPECT_LT(bar.Top(), barHome);
  EXPECT_EQ(OnAir("txt_bar"), "Fenmoor Savings Bank");
  ui::Click(console->Find("btn_sponsor"));
  EXPECT_TRUE(ui::Await(slideEnded));
  EXPECT_GE(bar.Top(), barHome);  // tucked back behind the strip

  // A typed lower third.
  ui::Type(console->Find("cbx_toprow"), "Jordan Vale");
  ui::Type(console->Find("edit_bottom"), "Game MVP");
  ui::Click(console->Find("btn_stats"));
  EXPECT_TRUE(onAir->Get<fw::Canvas>("lowerthird").Visible());
  ui::Screenshot(*console, "console_game");
  ui::Screenshot(*onAir, "onair_game");

  // Change Sport from the console, answered OK.
  TallovarApp().UpdateMenuEnabling();
  EXPECT_TRUE(ChangeSport().Enabled);
  dialogs.answerAlert(fw::AlertButton::Alternate);
  ui::Key(*console, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::Settle();
  EXPECT_FALSE(fw::IfOpen<wdw_ScoreControl>());
  EXPECT_FALSE(fw::IfOpen<wdw_Scoreboard>());
  EXPECT_EQ(Scripts::TimerRef, 0);
  auto* again = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Get<fw::ComboBox>("edit_away").Text(), "St. Orlan's Harriers");
  EXPECT_EQ(again->Get<fw::EditField>("edit_awayshort").Text(), "STO");

  // A second game: its clock runs at one tick per 0.1 s, never doubled.
  ui::Click(again->Find("btn_selectsport"));
  ui::Settle();
  auto* second = fw::IfOpen<wdw_ScoreControl>();
  ASSERT_TRUE(second);
  EXPECT_EQ(OnAir("txt_homescore"), "0");
  ExpectClockCountedTheStall(ui::StartThenStall([&] { ui::Click(second->Find("btn_RunClock")); }, 1100), 15 * 60);
}

TEST_F(BasicGame, ChangeSportCancelledLeavesTheGameRunning) {
  ui::Click(fw::Single<wdw_SelectSport>().Find("btn_selectsport"));
  ui::Settle();
  auto* console = fw::IfOpen<wdw_ScoreControl>();
  ASSERT_TRUE(console);
  dialogs.answerAlert(fw::AlertButton::Action);  // "Cancel", the default button
  ASSERT_TRUE(TallovarApp().RunMenuItem(ChangeSport()));
  EXPECT_EQ(dialogs.calls().back().text, "Are you sure you want to change sports or alter game information? ");
  EXPECT_EQ(fw::IfOpen<wdw_ScoreControl>(), console);
  EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
}

}  // namespace
