// Where basketball runs the on-air picture its own way: the hide-scoreboard
// and dead-time buttons also take a lower third down, the strip is seated
// only while no bar is out, a timeout brings the strip back, and the clock
// editor takes the preview clock's arrows along.
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basketball/BasketballLines.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/onair/wdw_Scoreboard.h"

void wdw_ScoreControl_Basketball::BindOwnBoards() {
  using C = wdw_ScoreControl_Basketball;
  Bind(&fw::PushButton::Action, "btn_hidescoreboard", this, &C::btn_hidescoreboard_Action);
  Bind(&fw::PushButton::Action, "btn_deadtime", this, &C::btn_deadtime_Action);
  Bind(&fw::PushButton::Action, "btn_to", this, &C::btn_to_Action);
  Bind(&fw::PushButton::Action, "btn_edittime", this, &C::btn_edittime_Action);
  Get<fw::PushButton>("BevelButton1").Action = [this] { ResetTimeouts("to_home"); };
  Get<fw::PushButton>("BevelButton2").Action = [this] { ResetTimeouts("to_away"); };
}

// A seat takes the information bar in at once: none while a bar or a statistic is out.
bool wdw_ScoreControl_Basketball::StripMayMove() const {
  return Reads("btn_stats", caption::Show) && bar_.SponsorIn() && !bar_.TimeoutsIn();
}

// A bar sent out while the strip is shown is seen, also after the strip came
// back without it (the hide-scoreboard button's lower-third branch).
bool wdw_ScoreControl_Basketball::ClearRoomForBar() {
  if (Reads("btn_hidescoreboard", caption::HideScoreboard)) OnAir().Get<fw::Canvas>("cvs_bar").SetVisible(true);
  return true;
}

void wdw_ScoreControl_Basketball::btn_hidescoreboard_Action() {
  wdw_Scoreboard& onAir = OnAir();
  auto& lowerThird = onAir.Get<fw::Canvas>("lowerthird");
  if (Reads("btn_fadescore", caption::FadeOut)) {
    FadeScore();  // fades the board out where it stands
    boards_.ShowPage(ConsoleBoards::kStripPage);
    SetCaption("btn_hidescoreboard", caption::HideScoreboard);
    boards_.ShowStrip(true);
  } else if (lowerThird.Visible() && onAir.ScoreboardPosition == 1) {
    // The lower third at the bottom gives its place back to the strip.
    lowerThird.SetVisible(false);
    SetCaption("btn_stats", caption::Show);
    boards_.ShowPage(ConsoleBoards::kStripPage);
    onAir.Get<fw::Canvas>("cvs_scoreboard").SetVisible(true);
    SetCaption("btn_deadtime", caption::DeadTimeOn);
    onAir.Get<fw::Canvas>("cvs_yardage").SetVisible(true);
    onAir.Get<fw::Canvas>("cvs_bar").SetVisible(false);
    SetCaption("btn_hidescoreboard", caption::HideScoreboard);
  } else if (Reads("btn_hidescoreboard", caption::HideScoreboard)) {
    boards_.HideStrip();
  } else {
    boards_.ShowPage(ConsoleBoards::kStripPage);
    SetCaption("btn_hidescoreboard", caption::HideScoreboard);
    SetCaption("btn_deadtime", caption::DeadTimeOn);
    boards_.ShowStrip(true);
  }
}

void wdw_ScoreControl_Basketball::btn_deadtime_Action() {
  if (!Reads("btn_deadtime", caption::DeadTimeOn)) {
    SetCaption("btn_deadtime", caption::DeadTimeOn);
    boards_.ShowPage(ConsoleBoards::kStripPage);
    return;
  }
  wdw_Scoreboard& onAir = OnAir();
  boards_.ShowPage(ConsoleBoards::kDeadTimePage);
  boards_.ShowStrip(false);
  if (Reads("btn_fadescore", caption::FadeOut)) FadeScore();  // fades the board out where it stands
  if (onAir.Get<fw::Canvas>("lowerthird").Visible()) {
    for (const char* name : {"lowerthird", "txt_top", "txt_bot"}) onAir.Find(name).SetVisible(false);
    // A lower third on air is the statistic that "Hide" stands for.
    SetCaption("btn_stats", caption::Show);
  }
  SetCaption("btn_hidescoreboard", caption::ShowScoreboard);
  SetCaption("btn_deadtime", caption::DeadTimeOff);
}

// A timeout brings the strip back in every case, unless a board is up; the
// bar itself then moves as the core's timeouts press decides.
void wdw_ScoreControl_Basketball::btn_to_Action() {
  if (!Reads("btn_fadescore", caption::FadeInScore) || !Reads("btn_deadtime", caption::DeadTimeOn)) return;
  boards_.ShowPage(ConsoleBoards::kStripPage);
  SetCaption("btn_hidescoreboard", caption::HideScoreboard);
  for (const char* canvas : {"cvs_scoreboard", "cvs_yardage"}) OnAir().Get<fw::Canvas>(canvas).SetVisible(true);
  ScoreConsole::btn_to_Action();
}

// The chosen team's timeout by its ordinal, counted after the press took it.
QString wdw_ScoreControl_Basketball::TimeoutsText() const {
  if (timeouts_.BothChosen()) return timeouts_.RemainingText();
  const bool home = timeouts_.HomeChosen();
  const int left = fw::ToInt32(fw::Val(timeouts_.Left(home)));
  return fw::Literal(basketball::TeamTimeoutText(home ? Scripts::Home : Scripts::Away, TimeoutsPerTeam() - left));
}

// A reset also takes a timeouts bar in, whichever side it showed.
void wdw_ScoreControl_Basketball::ResetTimeouts(const char* counter) {
  if (bar_.TimeoutsIn()) bar_.TakeTimeoutsIn();
  timeouts_.Refill(counter);
}

// The clock's arrows ride on the preview rectangle, so they follow the clock by hand.
void wdw_ScoreControl_Basketball::btn_edittime_Action() {
  ScoreConsole::btn_edittime_Action();
  const bool clockShown = Find("txt_time").Visible();
  for (const char* arrow : {"btn_timeup", "btn_timedown"}) Find(arrow).SetVisible(clockShown);
}
