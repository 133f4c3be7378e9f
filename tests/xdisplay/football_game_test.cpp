// A football game on a real X display: Enter clicked on the set-up, then the
// console driven by the operator's keys and clicks, read on air by label and
// by pixel.
#include "framework/base/Text.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using FootballGameOnX = TallovarOnX;

TEST_F(FootballGameOnX, ClockScoresPeriodsDownsBoardsAndAPlayerOnAir) {
  auto& console = StartGame<wdw_ScoreControl_Football>("Football");
  const auto press = [&console](const char* control) { xdisplay::Click(console.Find(control)); };

  RunAndStopTheClockByKey(console);
  const QString stopped = OnAir("txt_time");

  // A home touchdown by key, an away field goal by click.
  ScoreByKeyAndByClick(console, "6");

  // Quarters from both pairs of arrows, and the final.
  press("arw_qtrdown");
  press("arw_qtrdown1");
  EXPECT_EQ(OnAir("txt_quarter"), "3RD");
  EXPECT_EQ(console.Get<fw::Label>("txt_Quarter").Text(), "3RD");
  press("btn_Final");
  EXPECT_EQ(OnAir("txt_quarterFS"), "FINAL");
  press("arw_qtrup1");
  EXPECT_EQ(OnAir("txt_quarter"), "2ND");

  // Downs: Right drops the box and gives the next down; four yards to go
  // typed and Next Down clicked; Ctrl+Right a new series; Left the flag.
  auto& box = Air().Get<fw::Canvas>("cvs_yardage");
  xdisplay::Tap(XK_Right);
  AwaitSlides();
  EXPECT_EQ(fw::Shown(OnAir("txt_yardage")), "1ST & 10");
  EXPECT_GT(box.Top(), Air().Get<fw::Canvas>("cvs_scoreboard").Top());
  xdisplay::Tap(XK_Right);
  AwaitSlides();
  EXPECT_EQ(fw::Shown(OnAir("txt_yardage")), "2ND & 10");
  xdisplay::Click(console.Find("cbx_distance"));
  xdisplay::Tap(XK_BackSpace);
  xdisplay::Tap(XK_BackSpace);
  xdisplay::Type("4");
  press("btn_downrefresh");
  AwaitSlides();
  EXPECT_EQ(fw::Shown(OnAir("txt_yardage")), "3RD & 4");
  xdisplay::Tap(XK_Right, xdisplay::Ctrl);
  AwaitSlides();
  EXPECT_EQ(fw::Shown(OnAir("txt_yardage")), "1ST & 10");
  xdisplay::Tap(XK_Left);
  AwaitSlides();
  EXPECT_EQ(OnAir("txt_yardage"), "FLAG");
  EXPECT_EQ(box.Backdrop(), Pictures::flag());
  EXPECT_TRUE(OffGreen(ui::Grab(Air()), box)) << "the flag is drawn";
  xdisplay::Tap(XK_Left);
  AwaitSlides();
  EXPECT_EQ(OnAir("txt_yardage"), "");
  EXPECT_EQ(OnAir("txt_time"), stopped) << "no key reached the clock";

  // The strip at the bottom and back at the top; the dead-time board and back.
  auto& strip = Air().Get<fw::Canvas>("cvs_scoreboard");
  press("btn_bottom");
  EXPECT_EQ(strip.Top(), 514);
  EXPECT_TRUE(OffGreen(ui::Grab(Air()), strip));
  press("btn_top");
  EXPECT_EQ(strip.Top(), 52);
  xdisplay::Tap(XK_d, xdisplay::Ctrl);
  EXPECT_EQ(Air().Get<fw::PagePanel>("pg_scoreboard").Value(), 1);
  const QImage board = ui::Grab(Air());
  EXPECT_NE(board.pixel(400, 300), qRgb(0x00, 0xFF, 0x00)) << "the board fills the air";
  EXPECT_TRUE(Inked(board, Air().Find("txt_HomeScoreFS"))) << "the board shows the home score";
  xdisplay::Tap(XK_d, xdisplay::Ctrl);
  press("btn_hidescoreboard");
  EXPECT_EQ(Air().Get<fw::PagePanel>("pg_scoreboard").Value(), 0);
  EXPECT_TRUE(strip.Visible());

  // The home quarterback's season line as a lower third, in the team's colour;
  // Shift+S takes it down.
  press("rbtn_season");
  EXPECT_EQ(console.Get<fw::Label>("txt_stats").Text(), "GP: 10; COMP%: 61.8%; Yards: 3044; TD: 26");
  press("btn_stats");
  auto& lowerThird = Air().Get<fw::Canvas>("lowerthird");
  ASSERT_TRUE(lowerThird.Visible());
  EXPECT_EQ(OnAir("txt_top"), "Brody Keswick");
  QStringList headings, values;
  for (const char* h : {"txt_h1", "txt_h2", "txt_h3", "txt_h4"}) headings << OnAir(h);
  for (const char* v : {"txt_s1", "txt_s2", "txt_s3", "txt_s4"}) values << OnAir(v);
  EXPECT_EQ(headings, QStringList({"GP", "COMP%", "Yards", "TD"}));
  EXPECT_EQ(values, QStringList({"10", "61.8", "3044", "26"}));
  const auto& band = Air().Get<fw::Canvas>("cvs_ltcolor");
  const QColor top = ui::Grab(Air()).pixelColor(band.Left() + 12, band.Top() + 2);  // left of the name
  EXPECT_NEAR(top.red(), 0x12, 16);
  EXPECT_NEAR(top.green(), 0x1E, 16);
  EXPECT_NEAR(top.blue(), 0x3C, 16);
  xdisplay::Tap(XK_s, xdisplay::Shift);
  EXPECT_FALSE(lowerThird.Visible());
  EXPECT_EQ(console.Get<fw::PushButton>("btn_stats").Caption(), "Show");
}

}  // namespace
