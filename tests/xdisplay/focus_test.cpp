// Where the keys go after a button press on a real X display: to the
// console's map, never into a field the press did not touch.
#include <QApplication>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using FocusAfterAPress = TallovarOnX;

// Typing into the field the press touched, then the press: the map has the keys.
TEST_F(FocusAfterAPress, NextDownAndBallOnShowLeaveTheKeysToTheMap) {
  auto& console = StartGame<wdw_ScoreControl_Football>("Football");
  auto& sponsor = console.Get<fw::ComboBox>("cbx_sponsor");
  const QString sponsorText = sponsor.Text();

  xdisplay::Click(console.Find("cbx_distance"));
  xdisplay::Tap(XK_BackSpace);
  xdisplay::Tap(XK_BackSpace);
  xdisplay::Type("7");
  xdisplay::Click(console.Find("btn_downrefresh"));
  EXPECT_EQ(console.Get<fw::PopupMenu>("popm_down").Text().toStdString(), "1ST");
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_distance").Text().toStdString(), "7");
  xdisplay::Tap(XK_space);
  EXPECT_TRUE(ClockRuns(console)) << "the space bar ran the clock";
  EXPECT_EQ(sponsor.Text(), sponsorText) << "nothing was typed into the sponsor";
  xdisplay::Tap(XK_space);

  xdisplay::Click(console.Find("cbx_yardline"));
  xdisplay::Type("5");
  xdisplay::Click(console.Find("btn_Refreshyardline"));
  xdisplay::Tap(XK_Right);
  EXPECT_EQ(console.Get<fw::PopupMenu>("popm_down").Text().toStdString(), "2ND") << "Right gave the next down";
  EXPECT_FALSE(ClockRuns(console));
}

TEST_F(FocusAfterAPress, ReturnRunsTheClockAfterShowStatsEditor) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  xdisplay::Tap(XK_Return);
  ASSERT_TRUE(ClockRuns(console)) << "Return runs the clock";
  xdisplay::Tap(XK_Return);
  ASSERT_FALSE(ClockRuns(console));

  xdisplay::Click(console.Find("btn_editstats"));
  ASSERT_TRUE(fw::IfOpen<wdw_Stats_Basketball>());
  EXPECT_EQ(QApplication::activeWindow(), console.Handle()) << "the console keeps the keyboard";
  xdisplay::Tap(XK_Return);
  EXPECT_TRUE(ClockRuns(console)) << "Return over the console runs the clock";
}

}  // namespace
