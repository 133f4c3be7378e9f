/*
 * Tests the step routines of GlobalScoreboardControls. Timeup and TimeDown move the game clock by
 * one second, and the score steps change one side's score. Each step writes the window's value and
 * then its three on-air copies. The tables set the window's fields directly, call one step, and
 * compare both the field and the text of every copy.
 */
#include "tallovar/onair/GlobalScoreboardControls.h"
#include "tests/onair/OnAirFixture.h"

namespace {

using StepsTest = OnAirTest;

struct ClockStepCase {
  bool up;
  int minutes;
  // Seconds can hold tenths; the shown text drops them.
  double seconds;
  int minutesAfter;
  double secondsAfter;
  const char* shown;
};

TEST_F(StepsTest, ClockStepsMoveOneSecondAndWriteTheThreeClocks) {
  // Up: 4:58.5 goes to 4:59.5, shown as 4:59. 9:59.7 carries to 10:00.0. 99:59.9 holds as the last
  // second. A seconds value over 59 stays put at 99 minutes but carries below it: 5:75.5 goes to
  // 6:00. Down: 5:00.9 borrows to exactly 4:59.0, 0:00.7 stops at 0:00.0, and single-digit seconds
  // are padded, as in 4:09.
  const ClockStepCase cases[] = {
      {true, 4, 58.0, 4, 59.0, "4:59"},    {true, 4, 58.5, 4, 59.5, "4:59"},   // tenths kept
      {true, 4, 59.0, 5, 0.0, "5:00"},     {true, 9, 59.7, 10, 0.0, "10:00"},  // carry drops tenths
      {true, 98, 59.9, 99, 0.0, "99:00"},  {true, 0, 0.0, 0, 1.0, "0:01"},
      {true, 99, 58.5, 99, 59.5, "99:59"}, {true, 99, 59.9, 99, 59.9, "99:59"},  // the clock's last second holds
      {true, 99, 75.5, 99, 75.5, "99:75"}, {true, 5, 75.5, 6, 0.0, "6:00"},
      {false, 5, 0.0, 4, 59.0, "4:59"},    {false, 5, 0.9, 4, 59.0, "4:59"},  // borrow gives exactly 59
      {false, 0, 1.0, 0, 0.0, "0:00"},     {false, 0, 1.9, 0, 0.9, "0:00"},
      {false, 0, 0.7, 0, 0.0, "0:00"},  // the floor
      {false, 4, 10.9, 4, 9.9, "4:09"},    {false, 4, 75.5, 4, 74.5, "4:74"},
  };
  for (const ClockStepCase& c : cases) {
    SCOPED_TRACE(c.shown);
    onAir().Minutes = c.minutes;
    onAir().Seconds = c.seconds;
    c.up ? GlobalScoreboardControls::Timeup() : GlobalScoreboardControls::TimeDown();
    EXPECT_EQ(onAir().Minutes, c.minutesAfter);
    EXPECT_DOUBLE_EQ(onAir().Seconds, c.secondsAfter);
    // All three clock copies must show the same text after every step.
    for (const char* clock : {"txt_time", "txt_timecom", "txt_timeFS"}) EXPECT_EQ(text(clock), c.shown) << clock;
  }
}

struct ScoreCase {
  // step is one of the four score routines, called with points.
  void (*step)(int32_t);
  int points;
  int before;
  int after;
  bool home;
};

TEST_F(StepsTest, ScoreStepsKeepTheThreeCopiesEqualAndNeverGoBelowZero) {
  using namespace GlobalScoreboardControls;
  // Subtracting more than the score clamps it to 0: 4 - 6 gives 0 and 7 - 6 gives 1. Adding 0
  // leaves 3 as it is.
  const ScoreCase cases[] = {
      {HomeP, 1, 9, 10, true}, {HomeP, 0, 3, 3, true},   {HomeM, 6, 4, 0, true},  {HomeM, 6, 6, 0, true},
      {HomeM, 6, 7, 1, true},  {AwayP, 3, 7, 10, false}, {AwayM, 2, 0, 0, false}, {AwayM, 1, 5, 4, false},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.home ? "home " : "away ") << c.before << " -> " << c.after);
    onAir().HomeScore = onAir().AwayScore = c.before;
    // Every copy is seeded with "untouched", so the test can tell which copies the step rewrote.
    for (const char* name : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom", "txt_awayscore", "txt_awayscoreFS",
                             "txt_awayscorecom"})
      label(name).SetText("untouched");
    c.step(c.points);

    const QStringList changed = c.home ? QStringList{"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"}
                                       : QStringList{"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"};
    const QStringList other = c.home ? QStringList{"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"}
                                     : QStringList{"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"};
    EXPECT_EQ(c.home ? onAir().HomeScore : onAir().AwayScore, c.after);
    // The other side's field keeps the starting value that both sides were given.
    EXPECT_EQ(c.home ? onAir().AwayScore : onAir().HomeScore, c.before);
    for (const QString& name : changed) EXPECT_EQ(text(name), QString::number(c.after)) << name.toStdString();
    for (const QString& name : other) EXPECT_EQ(text(name), "untouched") << name.toStdString();
  }
}

}  // namespace
