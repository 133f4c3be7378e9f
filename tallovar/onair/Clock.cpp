/*
 * Keeps the on-air game clock in the window's Minutes and Seconds and shows it as text. Clock is
 * one tick: it stops at "0:00", borrows a minute when Seconds has gone below zero, shows the
 * seconds held before the tick and then takes off a tenth. ShowClock writes txt_time and copies it
 * to the commercial and full-screen boards. ResetTime removes the running timer and sets whole
 * minutes.
 */
#include "tallovar/base/Captions.h"
#include "tallovar/onair/Clock.h"

#include <cmath>

#include "framework/base/Text.h"
#include "tallovar/base/CarbonEventTimerModule.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/OnAir.h"

namespace Scripts {

using detail::OnAir;

namespace {

// The window's own 0.1 s clock timer is never started; the clock keeps it
// stopped all the same.
void StopSecondsTimer(wdw_Scoreboard& window) { window.Get<fw::Timer>("SecondsTimer").SetMode(0); }

void CopyClock(wdw_Scoreboard& window) {
  const QString text = window.Get<fw::Label>("txt_time").Text();
  window.Get<fw::Label>("txt_timecom").SetText(text);
  window.Get<fw::Label>("txt_timeFS").SetText(text);
}

}  // namespace

QString ClockText(int32_t minutes, double seconds) {
  const int32_t whole = fw::ToInt32(seconds);
  return QString::number(minutes) + ":" + (whole < 10 ? "0" : "") + QString::number(whole);
}

double OnTenth(double seconds) { return std::round(seconds * 10) / 10; }

void ShowClock(const QString& text) {
  wdw_Scoreboard& window = OnAir();
  window.Get<fw::Label>("txt_time").SetText(text);
  CopyClock(window);
}

void Clock() {
  wdw_Scoreboard& window = OnAir();
  // The check reads the shown text, so the tick that shows "0:00" still runs and the next one
  // stops.
  if (window.Get<fw::Label>("txt_time").Text() == "0:00") {
    StopSecondsTimer(window);
    window.Minutes = 0;
    window.Seconds = 0.0;
    CopyClock(window);
    return;
  }
  // E.g. 1:00.0 shows "1:00" and leaves -0.1; the next tick makes it 0:59.9 and shows "0:59".
  if (window.Seconds < 0) {
    window.Minutes -= 1;
    window.Seconds = 59.9;
  }
  const double shown = window.Seconds;  // the text shows the seconds before this tick's tenth
  // Rounding keeps steps exact: 59.9 - 0.1 is not exactly 59.8 in binary, and the error would
  // build up over many ticks.
  window.Seconds = OnTenth(window.Seconds - 0.1);
  ShowClock(ClockText(window.Minutes, shown));
}

void ResetTime(fw::PushButton& button, int32_t minutes) {
  if (!fw::SameText(button.Caption(), caption::RunClock)) CarbonEventTimerModule::RemoveTimer(TimerRef);
  wdw_Scoreboard& window = OnAir();
  StopSecondsTimer(window);
  window.Minutes = minutes;
  window.Seconds = 0.0;
  ShowClock(ClockText(minutes, 0.0));
  button.SetCaption(caption::RunClock);
}

}  // namespace Scripts
