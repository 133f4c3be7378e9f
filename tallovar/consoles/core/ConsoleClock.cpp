// The game clock from a console: run and stop, reset, the preview copy of
// the on-air clock and scores, the one-second nudges and the clock editor.
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "framework/Controls.h"
#include "framework/Keyboard.h"
#include "framework/Text.h"
#include "tallovar/base/CarbonEventTimerModule.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/GlobalScoreboardControls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

const char* const kDigits = "0123456789";

// The clock editor's fields take digits; Delete and Tab keep their jobs.
bool ClockFieldTakes(const QString& key) {
  if (fw::AsyncKeyDown(fw::vk::Delete) || fw::AsyncKeyDown(fw::vk::Tab)) return true;
  return key.size() == 1 && QString(kDigits).contains(key);
}

// Pasted text passes no key filter, so the field itself drops what is not a digit.
void KeepDigits(fw::EditField& field) {
  QString digits;
  for (QChar c : field.Text())
    if (QString(kDigits).contains(c)) digits += c;
  field.SetText(digits);
}

}  // namespace

std::span<const ScoreConsole::LabelCopy> ScoreConsole::PreviewCopies() const {
  static const LabelCopy copies[] = {
      {"txt_time", "txt_time"}, {"txt_homescore", "txt_HomeScore"}, {"txt_awayscore", "txt_AwayScore"}};
  return copies;
}

void ScoreConsole::RunClock() {
  const bool running = !Reads("btn_RunClock", caption::RunClock);
  // Removing first also drops a timer left attached, which would double the clock's speed.
  CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
  if (running) {
    SetCaption("btn_RunClock", caption::RunClock);
    return;
  }
  Scripts::TimerRef = CarbonEventTimerModule::AttachTimer(0.1, Scripts::Clock);
  // A refused timer has been reported; the clock is not running.
  if (Scripts::TimerRef != 0) SetCaption("btn_RunClock", caption::StopClock);
}

void ScoreConsole::btn_resetclock_Action() {
  if (!Reads("btn_RunClock", caption::RunClock)) CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
  Scripts::ResetTime(Get<fw::PushButton>("btn_RunClock"), Scripts::PeriodTime);
}

// Each copied on-air label wakes the preview timer when it changes or its
// window closes (the next firing then opens a new on-air window, as the
// accessor does). Watching again at every firing follows a new on-air window.
void ScoreConsole::Timer1_Action() {
  const wdw_Scoreboard& onAir = OnAir();
  fw::Timer* timer = &Get<fw::Timer>("Timer1");
  const auto wake = [console = LifeToken(), timer] {
    if (!console.expired()) timer->Wake();
  };
  for (const auto& [onAirLabel, preview] : PreviewCopies()) {
    auto& source = onAir.Get<fw::Label>(onAirLabel);
    source.TextChanged = wake;
    Get<fw::Label>(preview).SetText(source.Text());
  }
}

bool ScoreConsole::btn_timeup_MouseDown(int, int) {
  GlobalScoreboardControls::Timeup();
  return false;
}

bool ScoreConsole::btn_timedown_MouseDown(int, int) {
  GlobalScoreboardControls::TimeDown();
  return false;
}

bool ScoreConsole::edit_minutes_KeyDown(const QString& key) { return !ClockFieldTakes(key); }
bool ScoreConsole::edit_seconds_KeyDown(const QString& key) { return !ClockFieldTakes(key); }
void ScoreConsole::edit_minutes_TextChange() { KeepDigits(Get<fw::EditField>("edit_minutes")); }
void ScoreConsole::edit_seconds_TextChange() { KeepDigits(Get<fw::EditField>("edit_seconds")); }

// The caption is the editor's state: "X" closed, empty while open.
void ScoreConsole::btn_edittime_Action() {
  if (Reads("btn_edittime", caption::EditorClosed))
    OpenClockEditor();
  else
    CommitClockEditor();
}

void ScoreConsole::OpenClockEditor() {
  SetCaption("btn_edittime", "");
  auto& minutes = Get<fw::EditField>("edit_minutes");
  auto& seconds = Get<fw::EditField>("edit_seconds");
  for (fw::EditField* field : {&minutes, &seconds}) {
    field->SetVisible(true);
    field->SetEnabled(true);
  }
  Get<fw::Label>("txt_time").SetVisible(false);

  const QString shown = OnAir().Get<fw::Label>("txt_time").Text();
  minutes.SetText(shown.size() == 5 ? shown.left(2) : shown.left(1));
  seconds.SetText(shown.right(2));
  fw::EditField& first = minutes.Text() != "0" ? minutes : seconds;
  first.SetFocus();
  first.SetSelection(0, int(first.Text().size()));
}

void ScoreConsole::CommitClockEditor() {
  auto& minutes = Get<fw::EditField>("edit_minutes");
  auto& seconds = Get<fw::EditField>("edit_seconds");
  if (seconds.Text().size() == 1) seconds.SetText("0" + seconds.Text());
  if (minutes.Text().isEmpty()) minutes.SetText("0");
  if (seconds.Text().isEmpty()) seconds.SetText("00");

  // The half second lets a typed second stand for half a second of running time.
  wdw_Scoreboard& onAir = OnAir();
  onAir.Minutes = fw::ToInt32(fw::Val(minutes.Text()));
  onAir.Seconds = fw::Val(seconds.Text()) + 0.5;
  Scripts::ShowClock(minutes.Text() + ":" + seconds.Text());

  SetCaption("btn_edittime", caption::EditorClosed);
  for (fw::EditField* field : {&minutes, &seconds}) {
    field->SetVisible(false);
    field->SetEnabled(false);
  }
  Get<fw::Label>("txt_time").SetVisible(true);
  SetFocus();  // the keyboard map gets the keys again
}
