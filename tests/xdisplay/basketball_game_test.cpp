// A basketball game on a real X display: Enter clicked on the set-up, then the
// console and its statistics editor driven by the operator's keys and clicks,
// read on air by label and by pixel.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using BasketballGameOnX = TallovarOnX;

TEST_F(BasketballGameOnX, ClockScoresPeriodsBoardsAndTheEditorsCountOnAir) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  const auto press = [&console](const char* control) { xdisplay::Click(console.Find(control)); };
  const auto preview = [&console] { return console.Get<fw::Label>("txt_stats").Text(); };

  RunAndStopTheClockByKey(console);

  // Two home points by key, three away by click.
  ScoreByKeyAndByClick(console, "2");

  // Periods.
  press("arw_qtrdown");
  EXPECT_EQ(OnAir("txt_quarter"), "2ND");
  press("btn_Half");
  EXPECT_EQ(OnAir("txt_quarter"), "HALFTIME");

  // A home timeout on the bar and back.
  press("btn_to");
  AwaitSlides();
  EXPECT_EQ(OnAir("txt_bar"), "Marrowfield Comets: 1st Timeout");
  EXPECT_TRUE(OffGreen(ui::Grab(Air()), Air().Find("cvs_bar")));
  press("btn_to");
  AwaitSlides();
  EXPECT_FALSE(Air().BarOn);

  // The dead-time board and back to the strip.
  xdisplay::Tap(XK_d, xdisplay::Ctrl);
  EXPECT_EQ(Air().Get<fw::PagePanel>("pg_scoreboard").Value(), 1);
  EXPECT_TRUE(Inked(ui::Grab(Air()), Air().Find("txt_HomeScoreFS"))) << "the board shows the home score";
  press("btn_deadtime");
  press("btn_hidescoreboard");
  EXPECT_EQ(Air().Get<fw::PagePanel>("pg_scoreboard").Value(), 0);
  EXPECT_TRUE(Air().Find("cvs_scoreboard").Visible());

  // The editor shown: a field goal made and an assist clicked in it reach the
  // console's preview once stored, and the lower third on air.
  press("btn_editstats");
  auto* editor = fw::IfOpen<wdw_Stats_Basketball>();
  ASSERT_TRUE(editor && editor->Visible());
  ASSERT_EQ(editor->Get<fw::ComboBox>("cbx_editstatsplayer").Text(), "Desmond Achterberg");
  xdisplay::Await([&] { return editor->Get<fw::Label>("txt_assists").Text() == "0"; }, "the player's figures");
  for (const char* arrows : {"UpDownArrows1", "UpDownArrows5"}) xdisplay::ClickArrow(editor->Find(arrows), true);
  EXPECT_EQ(editor->Get<fw::Label>("txt_points").Text(), "2");
  EXPECT_EQ(editor->Get<fw::Label>("txt_assists").Text(), "1");
  xdisplay::Await([&] { return preview() == "FG: 1-1; PTS: 2; Assists: 1; REB: 0"; }, "the console's preview");
  press("btn_stats");
  ASSERT_TRUE(Air().Find("lowerthird").Visible());
  QStringList values;
  for (const char* v : {"txt_s1", "txt_s2", "txt_s3", "txt_s4"}) values << OnAir(v);
  EXPECT_EQ(values, QStringList({"1 - 1", "2", "1", "0"}));
  EXPECT_EQ(OnAir("txt_top"), "Desmond Achterberg");
  const auto& band = Air().Get<fw::Canvas>("cvs_ltcolor");
  const QColor top = ui::Grab(Air()).pixelColor(band.Left() + band.Width() / 2, band.Top() + 2);
  EXPECT_NEAR(top.red(), Scripts::HomeColor.red(), 16);
  EXPECT_NEAR(top.green(), Scripts::HomeColor.green(), 16);
  EXPECT_NEAR(top.blue(), Scripts::HomeColor.blue(), 16);
  xdisplay::Tap(XK_s, xdisplay::Shift);
  EXPECT_FALSE(Air().Find("lowerthird").Visible());
}

}  // namespace
