// Keys held down on a real X display, whose server repeats them itself: a held
// key acts once, except the bare arrows, which step the clock while held.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

// Each hold waits for this many of the server's repeats; the clock test below counts on it,
// expecting at least 1 + 8 = 9 seconds stepped.
constexpr int kRepeats = 8;

using HeldKeys = TallovarOnX;

// Every repeat after the first press must be ignored: Ctrl+Up and Shift+Up give one 6-point score
// each, and each Right hold moves the down box one place.
TEST_F(HeldKeys, OnTheFootballConsoleAHeldKeyActsOnce) {
  auto& console = StartGame<wdw_ScoreControl_Football>("Football");
  xdisplay::Hold(XK_Up, kRepeats, xdisplay::Ctrl);
  EXPECT_EQ(Air().HomeScore, 6) << "one touchdown for one hold";
  xdisplay::Hold(XK_Up, kRepeats, xdisplay::Shift);
  EXPECT_EQ(Air().AwayScore, 6);
  const auto down = [&] { return console.Get<fw::PopupMenu>("popm_down").Text().toStdString(); };
  xdisplay::Hold(XK_Right, kRepeats);
  EXPECT_EQ(down(), "1ST") << "the first hold drops the box";
  xdisplay::Hold(XK_Right, kRepeats);
  EXPECT_EQ(down(), "2ND") << "one down for one hold";
  xdisplay::Hold(XK_space, kRepeats);
  EXPECT_TRUE(ClockRuns(console)) << "one run toggle for one hold";
  xdisplay::Hold(XK_space, kRepeats);
  EXPECT_FALSE(ClockRuns(console));
}

TEST_F(HeldKeys, OnTheBasketballConsoleAHeldKeyActsOnce) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  xdisplay::Hold(XK_space, kRepeats);
  EXPECT_TRUE(ClockRuns(console));
  xdisplay::Hold(XK_space, kRepeats);
  EXPECT_FALSE(ClockRuns(console));
  // The home score is still 0 here, so Ctrl+Down checks the floor before Ctrl+Up adds basketball's
  // 2.
  xdisplay::Hold(XK_Down, kRepeats, xdisplay::Ctrl);
  EXPECT_EQ(Air().HomeScore, 0) << "a score below nothing stays nothing";
  xdisplay::Hold(XK_Up, kRepeats, xdisplay::Ctrl);
  EXPECT_EQ(Air().HomeScore, 2);
}

TEST_F(HeldKeys, TheBareArrowsStepTheClockWhileHeld) {
  StartGame<wdw_ScoreControl_Basketball>("Basketball");
  const QString start = OnAir("txt_time");
  xdisplay::Hold(XK_Down, kRepeats);
  const QStringList parts = OnAir("txt_time").split(':');
  // Seconds before the hold come from the start's minutes alone, so a start of 10:00 that stepped
  // down to 9:50 gives 600 - 590 = 10.
  const int stepped = start.split(':')[0].toInt() * 60 - (parts[0].toInt() * 60 + parts[1].toInt());
  EXPECT_GE(stepped, 1 + kRepeats) << "a second for the press and one for each repeat: " << OnAir("txt_time").toStdString();
}

TEST_F(HeldKeys, InBothStatisticsEditorsAHeldSpaceBarRunsTheClockOnce) {
  for (const char* sport : {"Football", "Basketball"}) {
    SCOPED_TRACE(sport);
    ScoreConsole& console = StartGameWithEditor(sport).console;
    // The first hold must start the clock and the second stop it, so the pair ends with it
    // stopped.
    for (bool runs : {true, false}) {
      xdisplay::Hold(XK_space, kRepeats);
      EXPECT_EQ(ClockRuns(console), runs);
    }
    // Closing every window lets the next sport start a game of its own.
    ui::CloseAllWindows();
  }
}

}  // namespace
