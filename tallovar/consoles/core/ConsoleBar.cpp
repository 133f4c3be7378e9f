// The information bar above the score strip and its three users: the
// sponsor, a player statistic and the timeouts. It carries one text at a
// time; the captions of btn_sponsor, btn_stats and btn_to say which, and the
// bar's step routine chooses the direction of each slide from the bar itself.
#include "framework/Controls.h"
#include "framework/Text.h"
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"

bool ScoreConsole::Sliding(const char* timer) { return OnAir().Get<fw::Timer>(timer).Mode() != 0; }

void ScoreConsole::StartSlide(const char* timer) {
  auto& slide = OnAir().Get<fw::Timer>(timer);
  if (slide.Mode() != 0) return;
  slide.SetMode(2);
  slide.Fire();
}

void ScoreConsole::SlideBar() { StartSlide("timer_bar"); }

// A lower third also reads "Hide" on btn_stats, but it is not in the bar.
bool ScoreConsole::StatisticInBar() const {
  return Reads("btn_stats", caption::Hide) && !OnAir().Get<fw::Canvas>("lowerthird").Visible();
}

bool ScoreConsole::TimeoutsInBar() const { return FindOrNull("btn_to") && !Reads("btn_to", caption::TimeoutsOn); }

bool ScoreConsole::BarInUse() const {
  return Reads("btn_sponsor", caption::Hide) || StatisticInBar() || TimeoutsInBar();
}

void ScoreConsole::TakeInBar() {
  BarCaptionsIn();
  SlideBar();
}

void ScoreConsole::BarCaptionsIn() {
  if (StatisticInBar()) SetCaption("btn_stats", caption::Show);
  SetCaption("btn_sponsor", caption::Show);
  if (TimeoutsInBar()) SetCaption("btn_to", caption::TimeoutsOn);
}

// While a typed lower third is on air the sponsor waits.
bool ScoreConsole::SponsorMayAct() const { return !Reads("btn_stats", caption::Hide); }

void ScoreConsole::btn_sponsor_Action() {
  if (!SponsorMayAct()) return;
  if (!Reads("btn_sponsor", caption::Show)) {
    SetCaption("btn_sponsor", caption::Show);
    SlideBar();
    return;
  }
  if (!ClearRoomForBar()) return;
  // Another text in the bar goes back first; the next press brings the sponsor out.
  if (StatisticInBar() || TimeoutsInBar()) {
    TakeInBar();
    return;
  }
  SetCaption("btn_sponsor", caption::Hide);
  OnAir().bartext = fw::Literal(Get<fw::ComboBox>("cbx_sponsor").Text());
  SlideBar();
}

// Taking a timeout and showing it is one press; with both teams chosen
// nothing is counted. A press never reverses a slide under way.
void ScoreConsole::btn_to_Action() {
  if (Sliding("timer_bar") || Reads("btn_sponsor", caption::Hide) || StatisticInBar()) return;
  if (TimeoutsInBar()) {
    SetCaption("btn_to", caption::TimeoutsOn);
    SlideBar();
    return;
  }
  if (!ClearRoomForBar()) return;
  if (!Get<fw::RadioButton>("rbtn_toboth").Value())
    StepTimeouts(Get<fw::RadioButton>("rbtn_tohome").Value() ? "to_home" : "to_away", -1);
  OnAir().bartext = TimeoutsText();
  SlideBar();
  SetCaption("btn_to", caption::TimeoutsOff);
}

// The counters beside the preview's scores: an arrow pair and a refill button each.
void ScoreConsole::BindTimeouts() {
  if (TimeoutsPerTeam() == 0) return;
  const struct {
    const char* arrow;
    const char* counter;
    int step;
  } arrows[] = {
      {"PopupArrow1", "to_home", -1},
      {"PopupArrow2", "to_home", 1},
      {"PopupArrow3", "to_away", -1},
      {"PopupArrow4", "to_away", 1},
  };
  for (const auto& [arrow, counter, step] : arrows)
    Get<fw::Arrow>(arrow).MouseDown = [this, counter, step](int, int) {
      StepTimeouts(counter, step);
      return false;
    };
  for (const auto& [button, counter] : {std::pair{"BevelButton1", "to_home"}, std::pair{"BevelButton2", "to_away"}})
    Get<fw::PushButton>(button).Action = [this, counter] {
      Get<fw::Label>(counter).SetText(QString::number(TimeoutsPerTeam()));
    };
}

// A counter stays within none and the full number.
void ScoreConsole::StepTimeouts(const char* counter, int step) {
  auto& label = Get<fw::Label>(counter);
  const int count = fw::ToInt32(fw::Val(label.Text())) + step;
  if (count >= 0 && count <= TimeoutsPerTeam()) label.SetText(QString::number(count));
}

QString ScoreConsole::TimeoutsRemainingText() const {
  const auto text = [this](const char* label) { return Get<fw::Label>(label).Text(); };
  return "Timeouts Remaining: " + text("txt_Away") + " " + text("to_away") + " | " + text("txt_Home") + " " +
         text("to_home");
}
