#include "tallovar/consoles/core/ConsoleClock.h"

#include "framework/base/Dialogs.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/CarbonEventTimerModule.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {
const char* const kDigits = "0123456789";

// The field takes the keyboard with its whole text selected, to be typed over.
void TypeOver(fw::EditField& field) {
  field.SetFocus();
  field.SetSelection(0, int(field.Text().size()));
}
}  // namespace

void ConsoleClock::Run() {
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

void ConsoleClock::Reset() {
  if (!Reads("btn_RunClock", caption::RunClock)) CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
  Scripts::ResetTime(console_.Get<fw::PushButton>("btn_RunClock"), Scripts::PeriodTime);
}

void ConsoleClock::ResetToPeriod() {
  Scripts::ResetTime(console_.Get<fw::PushButton>("btn_RunClock"), Scripts::PeriodTime);
  console_.Get<fw::Label>("txt_time").SetText(QString::number(Scripts::PeriodTime) + ":00");
}

// Each copied on-air label wakes the preview timer when it changes. The
// preview only reads the air: it never opens an on-air window, which would
// put a game of design values on air in place of the one played (the preview
// keeps what it last showed). Watching again at every firing follows a new
// on-air window.
void ConsoleClock::CopyAir(std::span<const LabelCopy> copies, const char* timer) {
  const wdw_Scoreboard* air = fw::IfOpen<wdw_Scoreboard>();
  if (!air) return;
  const wdw_Scoreboard& onAir = *air;
  const auto wake = [console = console_.LifeToken(), preview = &console_.Get<fw::Timer>(timer)] {
    if (!console.expired()) preview->Wake();
  };
  for (const auto& [onAirLabel, preview] : copies) {
    auto& source = onAir.Get<fw::Label>(onAirLabel);
    source.TextChanged = wake;
    console_.Get<fw::Label>(preview).SetText(source.Text());
  }
}

bool ConsoleClock::FieldTakes(const QString& key) {
  if (fw::AsyncKeyDown(fw::vk::Delete) || fw::AsyncKeyDown(fw::vk::Tab)) return true;
  return key.size() == 1 && QString(kDigits).contains(key);
}

void ConsoleClock::KeepDigits(const char* name) const {
  auto& field = console_.Get<fw::EditField>(name);
  QString digits;
  for (QChar c : field.Text())
    if (QString(kDigits).contains(c)) digits += c;
  field.SetText(digits);
}

// The caption is the editor's state: "X" closed, empty while open.
void ConsoleClock::Edit() {
  if (Reads("btn_edittime", caption::EditorClosed))
    OpenEditor();
  else
    CommitEditor();
}

void ConsoleClock::OpenEditor() {
  SetCaption("btn_edittime", "");
  auto& minutes = console_.Get<fw::EditField>("edit_minutes");
  auto& seconds = console_.Get<fw::EditField>("edit_seconds");
  for (fw::EditField* field : {&minutes, &seconds}) {
    field->SetVisible(true);
    field->SetEnabled(true);
  }
  console_.Get<fw::Label>("txt_time").SetVisible(false);

  const QString shown = OnAir().Get<fw::Label>("txt_time").Text();
  minutes.SetText(shown.size() == 5 ? shown.left(2) : shown.left(1));
  seconds.SetText(shown.right(2));
  TypeOver(minutes.Text() != "0" ? minutes : seconds);
}

// Seconds past the clock's last are refused, not carried into the minutes: a
// carried time is one the operator never saw typed. The editor stays open on the
// seconds, nothing goes on air, and a running clock runs on.
void ConsoleClock::CommitEditor() {
  auto& minutes = console_.Get<fw::EditField>("edit_minutes");
  auto& seconds = console_.Get<fw::EditField>("edit_seconds");
  if (fw::Val(seconds.Text()) > Scripts::MaxSeconds) {
    fw::MsgBox(QString("The clock's seconds must be from 0 to %1.").arg(Scripts::MaxSeconds));
    TypeOver(seconds);
    return;
  }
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
  console_.Get<fw::Label>("txt_time").SetVisible(true);
  console_.SetFocus();  // the keyboard map gets the keys again
}
