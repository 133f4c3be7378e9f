// A whole basketball game on the demo database, driven through real events:
// set-up, Enter, the console and the on-air window, scores, periods,
// timeouts, the sponsor, players on air, Reset Clock and Change Sport.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "framework/controls/Controls.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

class BasketballGame : public TallovarGame {
 protected:
  static wdw_ScoreControl_Basketball& console() { return *fw::IfOpen<wdw_ScoreControl_Basketball>(); }
  static QString Caption(const char* button) { return console().Get<fw::PushButton>(button).Caption(); }
  static QString Text(const char* label) { return console().Get<fw::Label>(label).Text(); }
  static void Click(const char* control) { ui::Click(console().Find(control)); }
  static void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    console().SetFocus();
    ui::Key(console(), key, modifiers);
  }
  // The information bar's slide runs on its 1 ms timer, a step a frame.
  static void Slide() {
    EXPECT_TRUE(ui::Await([] { return Air().Get<fw::Timer>("timer_bar").Mode() == 0; }));
  }
  // Every pixel outside the visible graphics of the strip page is the key green.
  static int PixelsOffGreenOutsideTheGraphics() {
    const QImage image = ui::Grab(Air());
    QRegion graphics;
    for (const char* canvas : {"cvs_scoreboard", "cvs_yardage", "cvs_bar", "lowerthird"}) {
      const fw::Control& c = Air().Find(canvas);
      if (c.Visible()) graphics += QRect(c.Left(), c.Top(), c.Width(), c.Height());
    }
    int off = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!graphics.contains(QPoint(x, y)) && image.pixel(x, y) != qRgb(0x00, 0xFF, 0x00)) ++off;
    return off;
  }
};

TEST_F(BasketballGame, FromSetUpToChangeSport) {
  // Set-up: Basketball, the two demo teams, 20 minutes; Enter.
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("pop_selectsport"), "Basketball");
  ui::Pick(setUp.Find("edit_away"), "St. Orlan's Harriers");
  setUp.Get<fw::ComboBox>("cbx_period").SetText("20");
  ui::Click(setUp.Find("btn_selectsport"));
  ui::Settle();

  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl_Basketball>());
  ASSERT_TRUE(fw::IfOpen<wdw_Scoreboard>());
  EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
  EXPECT_EQ(console().Title(), "Scoreboard Control - Basketball");
  EXPECT_TRUE(console().Visible());
  EXPECT_EQ(Scripts::CurrentWindow.get(), &console());
  EXPECT_EQ(OnAir("txt_time"), "20:00");
  EXPECT_EQ(Text("txt_Home"), "MARR");
  EXPECT_EQ(Caption("btn_homep3"), "MARR+3");
  EXPECT_EQ(Caption("btn_Awaym1"), "STO-1");

  // The home players, the first chosen, with its game and season lines.
  auto& players = console().Get<fw::ComboBox>("cbx_statsplayer");
  EXPECT_EQ(players.ListCount(), 12);
  EXPECT_EQ(players.Text(), "Desmond Achterberg");
  EXPECT_EQ(Text("txt_stats"), "FG: 0-0; PTS: 0; Assists: 0; REB: 0");
  Click("rbtn_season");
  EXPECT_EQ(Text("txt_stats"), "GP: 27; PTS: 12.7; Assists: 2.5; REB: 3.5");
  Click("rbtn_game");

  // Scores from the keyboard: 2 points a key, on all three labels.
  Key(Qt::Key_Up, Qt::ControlModifier);
  for (const char* label : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"}) EXPECT_EQ(OnAir(label), "2");
  Key(Qt::Key_Up, Qt::ShiftModifier);
  for (const char* label : {"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"}) EXPECT_EQ(OnAir(label), "2");
  Click("btn_Awayp3");
  EXPECT_EQ(OnAir("txt_awayscore"), "5");
  console().Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(Text("txt_AwayScore"), "5");

  // Periods: down to OT, where the arrow keeps OT.
  for (int i = 0; i < 5; ++i) Click("arw_qtrdown");
  EXPECT_EQ(OnAir("txt_quarter"), "OT");
  EXPECT_EQ(Text("txt_Quarter"), "OT");
  Click("btn_Half");
  EXPECT_EQ(OnAir("txt_quarter"), "HALFTIME");
  Click("arw_qtrup1");
  EXPECT_EQ(OnAir("txt_quarter"), "4TH");

  // Five home timeouts, each taken in again; then both teams.
  const char* ordinals[] = {"1st", "2nd", "3rd", "4th", "Final"};
  for (const char* ordinal : ordinals) {
    Click("btn_to");
    Slide();
    EXPECT_EQ(OnAir("txt_bar"), QString("Marrowfield Comets: %1 Timeout").arg(ordinal));
    if (QString(ordinal) == "2nd") ui::Screenshot(Air(), "onair_basketball_timeouts");
    Click("btn_to");
    Slide();
  }
  EXPECT_EQ(Text("to_home"), "0");
  Click("rbtn_toboth");
  Click("btn_to");
  Slide();
  EXPECT_EQ(OnAir("txt_bar"), "Timeouts Remaining: STO 5 | MARR 0");
  EXPECT_TRUE(Air().BarOn);
  Click("btn_to");
  Slide();

  // The sponsor bar out and back.
  ui::Pick(console().Find("cbx_sponsor"), "Quillon's Pizza Barn");
  Click("btn_sponsor");
  Slide();
  EXPECT_EQ(OnAir("txt_bar"), "Quillon's Pizza Barn");
  EXPECT_EQ(Caption("btn_sponsor"), "Hide");
  Click("btn_sponsor");
  Slide();
  EXPECT_FALSE(Air().BarOn);

  // The game lower third, in the home colour band, on pure green.
  Click("btn_stats");
  EXPECT_TRUE(Air().Get<fw::Canvas>("lowerthird").Visible());
  const char* headings[] = {"FGM - FGA", "PTS", "ASST", "REB"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(OnAir(qPrintable(QString("txt_h%1").arg(i + 1))), headings[i]);
  EXPECT_EQ(OnAir("txt_top"), "Desmond Achterberg");
  EXPECT_EQ(OnAir("txt_team"), "MARR");
  const QImage image = ui::Grab(Air());
  auto& band = Air().Get<fw::Canvas>("cvs_ltcolor");
  const QColor top = image.pixelColor(band.Left() + band.Width() / 2, band.Top() + 2);  // the gradient's top
  EXPECT_NEAR(top.red(), Scripts::HomeColor.red(), 16);
  EXPECT_NEAR(top.green(), Scripts::HomeColor.green(), 16);
  EXPECT_NEAR(top.blue(), Scripts::HomeColor.blue(), 16);
  EXPECT_EQ(PixelsOffGreenOutsideTheGraphics(), 0);
  ui::Screenshot(Air(), "onair_basketball_game_lowerthird");
  Key(Qt::Key_S, Qt::ShiftModifier);
  EXPECT_FALSE(Air().Get<fw::Canvas>("lowerthird").Visible());

  // The statistics bar with the player's number and team.
  Click("rbtn_dropdown");
  Click("btn_stats");
  Slide();
  EXPECT_EQ(OnAir("txt_bar"), "#11 Desmond Achterberg (MARR): 0 Points");
  Click("btn_stats");
  Slide();

  // The away player stored as "D^Arcy".
  Click("rbtn_statsaway");
  ui::Pick(players, "D'Arcy Fennimore");
  EXPECT_EQ(Text("txt_stats"), "D'Arcy Fennimore: 0 Points");
  Click("btn_stats");
  Slide();
  EXPECT_EQ(OnAir("txt_bar"), "#2 D'Arcy Fennimore (STO): 0 Points");
  ui::Screenshot(console(), "console_basketball");
  Click("btn_stats");
  Slide();

  // The clock runs and is reset to the period.
  Key(Qt::Key_Space);
  EXPECT_EQ(Caption("btn_RunClock"), "Stop Clock");
  EXPECT_TRUE(ui::Await([] { return OnAir("txt_time") != "20:00"; }));
  Click("btn_resetclock");
  EXPECT_EQ(OnAir("txt_time"), "20:00");
  EXPECT_EQ(Caption("btn_RunClock"), "Run Clock");

  // Change Sport by its shortcut, answered OK: the game ends, the set-up comes back.
  TallovarApp().UpdateMenuEnabling();
  EXPECT_TRUE(ChangeSport().Enabled);
  dialogs.answerAlert(fw::AlertButton::Alternate);
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::Settle();
  EXPECT_FALSE(fw::IfOpen<wdw_ScoreControl_Basketball>());
  EXPECT_FALSE(fw::IfOpen<wdw_Scoreboard>());
  EXPECT_EQ(Scripts::TimerRef, 0);
  auto* again = fw::IfOpen<wdw_SelectSport>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Get<fw::ComboBox>("edit_away").Text(), "St. Orlan's Harriers");
  EXPECT_EQ(again->Get<fw::EditField>("edit_homeshort").Text(), "MARR");
}

}  // namespace
