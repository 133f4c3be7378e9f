// The game clock from the console: run and stop, reset, the preview copies,
// the clock editor and the one-second nudges.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "platform/EventLoopTimer.h"
#include "tallovar/onair/Clock.h"
#include "tests/consoles/ConsoleFixture.h"
#include "tests/support/OnAirClock.h"

namespace {

// Whether the platform still had the timer installed; asking removes it.
bool StillAttached(int32_t reference) {
  return RemoveEventLoopTimer(reinterpret_cast<EventLoopTimerRef>(uintptr_t(uint32_t(reference)))) == noErr;
}

class ClockTest : public ConsoleTest {
 protected:
  static void setOnAirClock(int minutes, double seconds) {
    onAir().Minutes = minutes;
    onAir().Seconds = seconds;
    Scripts::ShowClock(Scripts::ClockText(minutes, seconds));
  }
  static void expectOnAirClock(const QString& shown) {
    for (const char* clock : {"txt_time", "txt_timeFS", "txt_timecom"}) EXPECT_EQ(onAirText(clock), shown) << clock;
  }
  static QString selected(const char* name) { return static_cast<QLineEdit*>(field(name).widget())->selectedText(); }
};

TEST_F(ClockTest, RunClockAttachesOneTimerAndStopClockRemovesIt) {
  Open();
  click("btn_RunClock");
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  const int32_t first = Scripts::TimerRef;
  ASSERT_NE(first, 0);

  click("btn_RunClock");
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_EQ(Scripts::TimerRef, first);  // the reference is kept
  EXPECT_FALSE(StillAttached(first));

  click("btn_RunClock");
  EXPECT_NE(Scripts::TimerRef, first);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
}

// A timer still attached under "Run Clock" is removed first: the clock never runs at double speed.
TEST_F(ClockTest, AClockNeverRunsTwice) {
  Open();
  const int32_t leftOver = CarbonEventTimerModule::AttachTimer(0.1, Scripts::Clock);
  Scripts::TimerRef = leftOver;
  const ui::Stalled stalled = ui::StartThenStall([] { click("btn_RunClock"); }, 1000);
  EXPECT_FALSE(StillAttached(leftOver));
  ASSERT_NE(Scripts::TimerRef, leftOver);
  ExpectClockCountedTheStall(stalled, 20 * 60);
}

TEST_F(ClockTest, ResetClockStopsARunningClockAtThePeriodLength) {
  Scripts::PeriodTime = 12;
  Open();
  click("btn_RunClock");
  const int32_t running = Scripts::TimerRef;
  setOnAirClock(3, 41);
  click("btn_resetclock");
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_FALSE(StillAttached(running));
  expectOnAirClock("12:00");
  EXPECT_EQ(onAir().Minutes, 12);
  EXPECT_EQ(onAir().Seconds, 0.0);

  click("btn_resetclock");  // stopped: removes nothing, changes nothing
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  expectOnAirClock("12:00");
}

TEST_F(ClockTest, ARefusedTimerShowsTheErrorAndTheCaptionStaysRunClock) {
  Open();
  platform::testing::FailNextTimerInstall(-9876);
  click("btn_RunClock");
  EXPECT_EQ(dialogs.messages(), QStringList{"AttachTimer error -9876"});
  EXPECT_EQ(Scripts::TimerRef, 0);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  click("btn_RunClock");  // the next try runs the clock
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  EXPECT_NE(Scripts::TimerRef, 0);
  dialogs.clear();
}

TEST_F(ClockTest, ThePreviewCopiesTheOnAirClockAndScoresAtEachFiring) {
  Open();
  setOnAirClock(7, 5);
  onAir().Get<fw::Label>("txt_homescore").SetText("14");
  onAir().Get<fw::Label>("txt_awayscore").SetText("3");
  EXPECT_EQ(text("txt_time"), "20:00");
  firePreview();
  EXPECT_EQ(text("txt_time"), "7:05");
  EXPECT_EQ(text("txt_HomeScore"), "14");
  EXPECT_EQ(text("txt_AwayScore"), "3");

  // Also into the label the clock editor hides.
  click("btn_edittime");
  setOnAirClock(6, 0);
  firePreview();
  EXPECT_EQ(text("txt_time"), "6:00");

  // An on-air window closed meanwhile is not opened again by the preview,
  // which keeps what it showed.
  onAir().Close();
  ui::Settle();
  firePreview();
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
  EXPECT_EQ(text("txt_time"), "6:00");
  EXPECT_EQ(text("txt_HomeScore"), "14");
}

TEST_F(ClockTest, TheEditorOpensWithTheOnAirClock) {
  struct Case {
    const char* onAir;
    const char* minutes;
    const char* seconds;
    const char* selectedField;
  } cases[] = {{"12:34", "12", "34", "edit_minutes"},
               {"9:59", "9", "59", "edit_minutes"},
               {"0:45", "0", "45", "edit_seconds"},
               {"100:07", "1", "07", "edit_minutes"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onAir);
    Scripts::ShowClock(c.onAir);
    click("btn_edittime");
    EXPECT_EQ(caption("btn_edittime"), "");
    EXPECT_TRUE(field("edit_minutes").Visible() && field("edit_minutes").Enabled());
    EXPECT_TRUE(field("edit_seconds").Visible() && field("edit_seconds").Enabled());
    EXPECT_FALSE(console().Find("txt_time").Visible());
    EXPECT_EQ(field("edit_minutes").Text(), c.minutes);
    EXPECT_EQ(field("edit_seconds").Text(), c.seconds);
    EXPECT_EQ(QApplication::focusWidget(), field(c.selectedField).widget());
    EXPECT_EQ(selected(c.selectedField), field(c.selectedField).Text());
    click("btn_edittime");
  }
}

TEST_F(ClockTest, ACommitPutsTheTypedTimeOnAir) {
  struct Case {
    const char* minutes;
    const char* seconds;
    const char* shown;
    int minutesOnAir;
    double secondsOnAir;
  } cases[] = {{"5", "7", "5:07", 5, 7.5},
               {"0", "00", "0:00", 0, 0.5},
               {"", "", "0:00", 0, 0.5},
               {"05", "30", "05:30", 5, 30.5},
               {"3", "59", "3:59", 3, 59.5}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    click("btn_edittime");
    field("edit_minutes").SetText(c.minutes);
    field("edit_seconds").SetText(c.seconds);
    click("btn_edittime");
    expectOnAirClock(c.shown);
    EXPECT_EQ(onAir().Minutes, c.minutesOnAir);
    EXPECT_DOUBLE_EQ(onAir().Seconds, c.secondsOnAir);
    EXPECT_EQ(caption("btn_edittime"), "X");
    EXPECT_FALSE(field("edit_minutes").Visible() || field("edit_minutes").Enabled());
    EXPECT_FALSE(field("edit_seconds").Visible() || field("edit_seconds").Enabled());
    EXPECT_TRUE(console().Find("txt_time").Visible());
    EXPECT_EQ(QApplication::focusWidget(), console().Content());
  }
  // Opening again before a tick shows what was typed.
  click("btn_edittime");
  EXPECT_EQ(field("edit_minutes").Text(), "3");
  EXPECT_EQ(field("edit_seconds").Text(), "59");
}

TEST_F(ClockTest, TheEditorsFieldsTakeDigitsOnly) {
  Open();
  click("btn_edittime");
  auto& minutes = field("edit_minutes");
  minutes.SetText("");
  ui::Type(minutes, "a 7x");
  ui::Key(minutes.widget(), Qt::Key_Return);  // swallowed: the default button stays unpressed
  ui::Key(minutes.widget(), Qt::Key_Left);
  ui::Type(minutes, "15");
  EXPECT_EQ(minutes.Text(), "71");  // two characters at most
  ui::Key(minutes.widget(), Qt::Key_Backspace);
  EXPECT_EQ(minutes.Text(), "7");
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");

  // Tab moves on to the seconds.
  ui::Key(minutes.widget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), field("edit_seconds").widget());

  // Pasted text passes no key filter; the field keeps only its digits.
  auto& seconds = field("edit_seconds");
  seconds.SetText("");
  QApplication::clipboard()->setText("x5");
  static_cast<QLineEdit*>(seconds.widget())->paste();
  EXPECT_EQ(seconds.Text(), "5");
  QApplication::clipboard()->setText(":");
  static_cast<QLineEdit*>(seconds.widget())->paste();
  EXPECT_EQ(seconds.Text(), "5");
  QApplication::clipboard()->setText("2");
  static_cast<QLineEdit*>(seconds.widget())->paste();
  EXPECT_EQ(seconds.Text(), "52");
}

// The editor and the nudges change the clock; they neither start nor stop it.
TEST_F(ClockTest, EditorAndNudgesLeaveTheClockRunning) {
  Open();
  click("btn_RunClock");
  click("btn_edittime");
  field("edit_minutes").SetText("2");
  field("edit_seconds").SetText("10");
  click("btn_edittime");
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  click("btn_timeup");
  EXPECT_EQ(onAirText("txt_time"), "2:11");
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");

  // The editor gave the keys back to the keyboard map: the space bar stops the clock.
  ui::Key(console(), Qt::Key_Space);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
}

TEST_F(ClockTest, NudgesStepOneSecondAndStopAtZero) {
  struct Case {
    const char* arrow;
    int minutes;
    double seconds;
    const char* shown;
  } cases[] = {{"btn_timeup", 0, 0, "0:01"},
               {"btn_timeup", 4, 59, "5:00"},
               {"btn_timedown", 0, 0, "0:00"},
               {"btn_timedown", 5, 0, "4:59"},
               {"btn_timedown", 3, 10.4, "3:09"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    setOnAirClock(c.minutes, c.seconds);
    click(c.arrow);
    expectOnAirClock(c.shown);
  }
  // The preview follows at its next firing, not before.
  EXPECT_EQ(text("txt_time"), "20:00");
  firePreview();
  EXPECT_EQ(text("txt_time"), "3:09");
}

}  // namespace
