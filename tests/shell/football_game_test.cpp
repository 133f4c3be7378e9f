// A whole football game driven through real events: set-up, Enter, the
// console and the on-air window, the yardage box, the ball, the flag and the
// review, timeouts, the sponsor, the strip's seats, Change Sport and a
// second game.
#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/controls/Controls.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/OnAirClock.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

class FootballGame : public TallovarGame {
 protected:
  static wdw_ScoreControl_Football& Console() { return *fw::IfOpen<wdw_ScoreControl_Football>(); }
  static QString Caption(const char* button) { return Console().Get<fw::PushButton>(button).Caption(); }
  static void Press(const char* control) { ui::Click(Console().Find(control)); }
  // What a label shows on screen: a doubled "&" as one.
  static QString Shown(const fw::Label& label) { return label.widget()->property("text").toString(); }

  // Lets the real timers run until the on-air slides and wipes have ended.
  static void Slides() { EXPECT_TRUE(ui::Await(SlidesEnded)); }
  static void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    Console().SetFocus();
    ui::Key(Console(), key, modifiers);
  }
  static void StartGame(wdw_SelectSport& setUp, const char* period) {
    ui::Pick(setUp.Find("pop_selectsport"), "Football");
    auto& minutes = setUp.Get<fw::ComboBox>("cbx_period");
    minutes.SetText("");
    ui::Type(minutes, period);
    ui::Click(setUp.Find("btn_selectsport"));
    ui::Settle();
  }
};

TEST_F(FootballGame, FromSetUpToChangeSportAndASecondGame) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
  StartGame(setUp, "12");

  // The game's windows.
  EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
  ASSERT_TRUE(fw::IfOpen<wdw_Scoreboard>() && fw::IfOpen<wdw_ScoreControl_Football>());
  auto& console = Console();
  auto& onAir = Air();
  EXPECT_EQ(console.Title(), "Scoreboard Control - Football");
  EXPECT_TRUE(console.Visible());
  EXPECT_EQ(Scripts::CurrentWindow.get(), &console);
  EXPECT_EQ(OnAir("txt_home"), "MARR");
  EXPECT_EQ(OnAir("txt_away"), "STO");
  EXPECT_EQ(OnAir("txt_time"), "12:00");
  EXPECT_EQ(console.Get<fw::Label>("txt_time").Text(), "12:00");
  EXPECT_EQ(Caption("btn_homep6"), "MARR+6");
  EXPECT_EQ(console.Get<fw::RadioButton>("rbtn_tohome").Caption(), "MARR");
  EXPECT_EQ(console.Get<fw::RadioButton>("rbtn_toaway").Caption(), "STO");
  ui::Screenshot(console, "football_console");

  // The clock runs from the space bar on the main-loop timer, a tick each 0.1 s.
  ExpectClockCountedTheStall(ui::StartThenStall([] { Key(Qt::Key_Space); }, 1100), 12 * 60);
  EXPECT_EQ(Caption("btn_RunClock"), "Stop Clock");
  Key(Qt::Key_Space);
  EXPECT_EQ(Caption("btn_RunClock"), "Run Clock");

  // A touchdown for the home team on the strip and both boards.
  Press("btn_homep6");
  for (const char* label : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"}) EXPECT_EQ(OnAir(label), "6");
  console.Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(console.Get<fw::Label>("txt_HomeScore").Text(), "6");

  // Quarters, half and final.
  Press("arw_qtrdown");
  EXPECT_EQ(OnAir("txt_quarter"), "2ND");
  Press("arw_qtrdown1");
  EXPECT_EQ(console.Get<fw::Label>("txt_Quarter").Text(), "3RD");
  Press("arw_qtrup");
  EXPECT_EQ(OnAir("txt_quarter"), "2ND");
  Press("btn_Half");
  EXPECT_EQ(OnAir("txt_quarter"), "HALFTIME");
  EXPECT_EQ(console.Get<fw::Label>("txt_Quarter").Text(), "H");
  Press("btn_Final");
  EXPECT_EQ(OnAir("txt_quarterFS"), "FINAL");
  EXPECT_EQ(console.Get<fw::Label>("txt_Quarter").Text(), "F");
  Press("arw_qtrup1");
  EXPECT_EQ(OnAir("txt_quarter"), "1ST");

  // Reset Clock goes back to the period the set-up chose.
  Press("btn_resetclock");
  EXPECT_EQ(OnAir("txt_time"), "12:00");

  // The yardage box: first and ten drops below the strip.
  auto& box = onAir.Get<fw::Canvas>("cvs_yardage");
  const int stripTop = onAir.Get<fw::Canvas>("cvs_scoreboard").Top();
  Press("btn_ShowPlay");
  Slides();
  EXPECT_GT(box.Top(), stripTop);
  EXPECT_EQ(Shown(onAir.Get<fw::Label>("txt_yardage")), "1ST & 10");
  EXPECT_EQ(Caption("btn_ShowPlay"), "Hide");
  ui::Screenshot(onAir, "football_onair_yardage");
  Press("btn_downrefresh");
  Slides();
  EXPECT_EQ(Shown(onAir.Get<fw::Label>("txt_yardage")), "2ND & 10");
  for (int i = 0; i < 4; ++i) Press("arw_distdown");
  Press("btn_downrefresh");
  Slides();
  EXPECT_EQ(Shown(onAir.Get<fw::Label>("txt_yardage")), "3RD & 6");
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_yardline").Text(), "24");  // four yards gained
  console.Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(Shown(console.Get<fw::Label>("txt_distance")), "3RD & 6");

  // The ball's spot.
  Press("btn_Refreshyardline");
  Slides();
  EXPECT_EQ(OnAir("txt_yardage"), "Ball on MARR 24");
  Press("rbtn_oppyardline");
  Press("btn_Refreshyardline");
  Slides();
  EXPECT_EQ(OnAir("txt_yardage"), "Ball on STO 24");
  console.Get<fw::ComboBox>("cbx_yardline").SetText("49");
  Press("arw_yardlineup");
  Press("btn_Refreshyardline");
  Slides();
  EXPECT_EQ(OnAir("txt_yardage"), "Ball on 50");

  // The flag and the review notice.
  Press("btn_flag");
  Slides();
  EXPECT_EQ(OnAir("txt_yardage"), "FLAG");
  EXPECT_EQ(box.Backdrop(), Pictures::flag());
  ui::Screenshot(onAir, "football_onair_flag");
  Press("btn_flag");
  Slides();
  EXPECT_LE(box.Top(), stripTop);
  EXPECT_EQ(OnAir("txt_yardage"), "");
  Press("btn_challenge");
  Slides();
  EXPECT_EQ(OnAir("txt_yardage"), "Play is Under Review");
  EXPECT_EQ(box.Backdrop(), Pictures::yardage());
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  Slides();
  EXPECT_EQ(Caption("btn_challenge"), "Chal. On");
  EXPECT_EQ(OnAir("txt_yardage"), "");

  // A turnover: the visitors' series, first and ten on their 20.
  Press("btn_turnover");
  EXPECT_EQ(console.Get<fw::Shape>("awaypossession").FillColor(), QColor(0x78, 0x41, 0x0F));
  EXPECT_EQ(console.Get<fw::PopupMenu>("popm_down").Text(), "1ST");
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_yardline").Text(), "20");
  Press("rbtn_ownyardline");
  Press("btn_Refreshyardline");
  Slides();
  EXPECT_EQ(OnAir("txt_yardage"), "Ball on STO 20");
  Press("btn_ShowPlay");
  Slides();

  // Timeouts: home, away, both.
  auto& bar = onAir.Get<fw::Canvas>("cvs_bar");
  const int barIn = bar.Top();
  Press("btn_to");
  Slides();
  EXPECT_LT(bar.Top(), barIn);
  EXPECT_EQ(OnAir("txt_bar"), "MARR: 2 Timeouts Remaining");
  Press("btn_to");
  Slides();
  Press("rbtn_toaway");
  Press("btn_to");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "STO: 2 Timeouts Remaining");
  Press("btn_to");
  Slides();
  Press("rbtn_toboth");
  Press("btn_to");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "Timeouts Remaining: STO 2 | MARR 2");
  Press("btn_to");
  Slides();
  EXPECT_GE(bar.Top(), barIn);

  // The sponsor bar.
  console.Get<fw::ComboBox>("cbx_sponsor").SetListIndex(0);
  Press("btn_sponsor");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "Fenmoor Savings Bank");
  EXPECT_LT(bar.Top(), barIn);
  Press("btn_sponsor");
  Slides();

  // The strip at the bottom: the box comes out above it, the timeouts bar
  // takes its place, and back to the top.
  Press("btn_bottom");
  EXPECT_EQ(onAir.ScoreboardPosition, 1);
  const int bottomTop = onAir.Get<fw::Canvas>("cvs_scoreboard").Top();
  EXPECT_EQ(bottomTop, 514);
  Press("btn_ShowPlay");
  Slides();
  EXPECT_LT(box.Top(), bottomTop);
  Press("rbtn_tohome");
  Press("btn_to");
  Slides();
  EXPECT_LT(bar.Top(), bottomTop);
  EXPECT_EQ(Caption("btn_ShowPlay"), "Show");
  EXPECT_GE(box.Top(), bottomTop);
  EXPECT_EQ(OnAir("txt_bar"), "MARR: 1 Timeout Remaining");
  ui::Screenshot(onAir, "football_onair_timeouts_bottom");
  Press("btn_top");
  EXPECT_EQ(onAir.ScoreboardPosition, 0);
  EXPECT_EQ(Caption("btn_to"), "TO On");
  EXPECT_EQ(onAir.Get<fw::Canvas>("cvs_scoreboard").Top(), 52);

  // Nudges take the box and the bar along; re-seat puts all back.
  Press("arw_scoreboarddown");
  Press("arw_scoreboardright");
  EXPECT_EQ(onAir.Get<fw::Canvas>("cvs_scoreboard").Top(), 54);
  EXPECT_EQ(bar.Top(), 57);
  EXPECT_EQ(bar.Left(), 124);
  Press("btn_resetscoreboardpos");
  EXPECT_EQ(onAir.Get<fw::Canvas>("cvs_scoreboard").Left(), 0);
  EXPECT_EQ(bar.Top(), 55);

  // Change Sport from the console, answered OK.
  TallovarApp().UpdateMenuEnabling();
  EXPECT_TRUE(ChangeSport().Enabled);
  dialogs.answerAlert(fw::AlertButton::Alternate);
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::Settle();
  EXPECT_FALSE(fw::IfOpen<wdw_ScoreControl_Football>());
  EXPECT_FALSE(fw::IfOpen<wdw_Scoreboard>());
  EXPECT_EQ(Scripts::TimerRef, 0);
  auto* again = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Get<fw::EditField>("edit_awayshort").Text(), "STO");

  // A second game starts afresh.
  StartGame(*again, "15");
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl_Football>());
  EXPECT_EQ(OnAir("txt_homescore"), "0");
  EXPECT_EQ(OnAir("txt_time"), "15:00");
  EXPECT_EQ(Console().distance, 10);
  EXPECT_EQ(Console().Get<fw::Label>("to_home").Text(), "3");
  EXPECT_EQ(Caption("btn_ShowPlay"), "Show");
}

// Players on air from the demo roster, in a game started from the set-up.
TEST_F(FootballGame, PlayersOnAirFromTheRoster) {
  folder.exec("UPDATE Football SET s1=17, s2=21, s3=47 WHERE LastName='Sandoval'");
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
  StartGame(setUp, "15");
  auto& console = Console();
  auto& players = console.Get<fw::ComboBox>("cbx_statsplayer");
  const auto preview = [&] { return console.Get<fw::Label>("txt_stats").Text(); };
  const auto pickPosition = [&](const char* row) {
    auto* box = static_cast<QComboBox*>(console.Find("popm_position").widget());
    emit box->activated(box->findText(row));
  };

  // The home quarterback first, with his game and season lines.
  EXPECT_EQ(players.List(0), "Brody Keswick");
  EXPECT_EQ(players.Text(), "Brody Keswick");
  EXPECT_EQ(preview(), "COMP-ATT: 0-0; Yards: 0; TD: 0; INT: 0");
  Press("rbtn_season");
  EXPECT_EQ(preview(), "GP: 10; COMP%: 61.8%; Yards: 3044; TD: 26");

  // The season lower third on air, over the home colour band.
  Press("btn_stats");
  auto& lowerThird = Air().Get<fw::Canvas>("lowerthird");
  ASSERT_TRUE(lowerThird.Visible());
  QStringList headings, values;
  for (const char* h : {"txt_h1", "txt_h2", "txt_h3", "txt_h4"}) headings << OnAir(h);
  for (const char* v : {"txt_s1", "txt_s2", "txt_s3", "txt_s4"}) values << OnAir(v);
  EXPECT_EQ(headings, QStringList({"GP", "COMP%", "Yards", "TD"}));
  EXPECT_EQ(values, QStringList({"10", "61.8", "3044", "26"}));
  const QImage air = ui::Grab(Air());
  const auto& band = Air().Get<fw::Canvas>("cvs_ltcolor");
  const QColor top = air.pixelColor(band.Left() + 12, band.Top() + 2);  // left of the name
  EXPECT_NEAR(top.red(), 0x12, 16);
  EXPECT_NEAR(top.green(), 0x1E, 16);
  EXPECT_NEAR(top.blue(), 0x3C, 16);
  ui::Screenshot(Air(), "football_onair_season_lowerthird");
  Press("btn_stats");
  EXPECT_FALSE(lowerThird.Visible());

  // A biography with a school stored with a caret.
  pickPosition("RB");
  Press("rbtn_bio");
  EXPECT_EQ(preview(), "6'0 207 Sr. | Stillbrook, NC (St. Bellamy's Prep)");

  // The kicker: his statistics-bar option and his line on the bar, whole.
  pickPosition("K");
  EXPECT_EQ(console.Get<fw::RadioButton>("rbtn_s1").Caption(), "FGM-FGA");
  Press("rbtn_dropdown");
  Press("btn_stats");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "K Leif Sandoval (MARR): 17-21, Long:47 Yards");
  Press("btn_stats");
  Slides();

  // The defence lists a player stored with a caret; the visitors (stored with one) their quarterback.
  pickPosition("All Def.");
  QStringList defenders;
  for (int i = 0; i < players.ListCount(); ++i) defenders << players.List(i);
  EXPECT_TRUE(defenders.contains("Samson O'Malley"));
  pickPosition("QB");
  Press("rbtn_statsaway");
  EXPECT_EQ(players.Text(), "Callum Breckridge");

  // The home quarterback's game line on the statistics bar; the sponsor takes its place and gives it back.
  Press("rbtn_statshome");
  Press("rbtn_dropdown");
  Press("btn_stats");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "QB Brody Keswick (MARR): 0-0, 0 Yards");
  ui::Screenshot(Air(), "football_onair_statistics_bar");
  console.Get<fw::ComboBox>("cbx_sponsor").SetListIndex(0);
  Press("btn_sponsor");
  Slides();
  EXPECT_FALSE(Air().BarOn);
  Press("btn_sponsor");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "Fenmoor Savings Bank");
  Press("btn_sponsor");
  Slides();
  Press("btn_stats");
  Slides();
  EXPECT_EQ(OnAir("txt_bar"), "QB Brody Keswick (MARR): 0-0, 0 Yards");
  EXPECT_EQ(Caption("btn_stats"), "Hide");
}

}  // namespace
