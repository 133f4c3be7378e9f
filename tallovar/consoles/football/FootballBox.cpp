// The yardage box beside the strip and the room it shares with the
// information bar. At the top the box drops below the strip and the bar
// rises above it; at the bottom both come out above the strip, so each takes
// the other in first. A press never starts a slide that is still under way,
// so captions and picture never end up opposite.
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/Slides.h"
#include "tallovar/consoles/football/FootballRules.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/Animations.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {
const QString kFlag = QStringLiteral("FLAG");
const QString kReview = QStringLiteral("Play is Under Review");

}  // namespace

bool wdw_ScoreControl_Football::BoxOut() const { return Reads("btn_ShowPlay", caption::Hide); }

bool wdw_ScoreControl_Football::AtBottom() { return OnAir().ScoreboardPosition == 1; }

bool wdw_ScoreControl_Football::BoxMayDrop() const {
  return !slides::Running("timer_dropdown") && !(AtBottom() && bar_.InUse() && bar_.Moving());
}

void wdw_ScoreControl_Football::PutInBox() {
  if (BoxOut()) {
    slides::Start("timer_swipe");
    return;
  }
  if (AtBottom() && bar_.InUse()) bar_.TakeIn();
  slides::Start("timer_dropdown");
}

void wdw_ScoreControl_Football::RestPlayCaptions() {
  SetCaption("btn_flag", caption::FlagOn);
  SetCaption("btn_ShowPlay", caption::Show);
  SetCaption("btn_downrefresh", caption::Show);
  SetCaption("btn_Refreshyardline", caption::Show);
  SetCaption("btn_challenge", caption::ChallengeOn);
}

void wdw_ScoreControl_Football::TakeInBox() {
  slides::Start("timer_dropdown");
  RestPlayCaptions();
}

// The box holds a text of its own: the next play press shows the down again
// without advancing it.
void wdw_ScoreControl_Football::ShowsOwnText() {
  SetCaption("btn_ShowPlay", caption::Hide);
  SetCaption("btn_Refreshyardline", caption::Refresh);
  SetCaption("btn_downrefresh", caption::Refresh);
}

void wdw_ScoreControl_Football::Flag() {
  if (slides::Running("timer_dropdown")) return;
  if (!Reads("btn_flag", caption::FlagOn)) {
    if (BoxOut()) slides::Start("timer_dropdown");
    SetCaption("btn_ShowPlay", caption::Show);
    SetCaption("btn_flag", caption::FlagOn);
    return;
  }
  if (!BoxMayDrop()) return;
  OnAir().swipetext = kFlag;
  PutInBox();
  SetCaption("btn_challenge", caption::ChallengeOn);
  ShowsOwnText();
  SetCaption("btn_flag", caption::FlagOff);
}

void wdw_ScoreControl_Football::Challenge() {
  if (slides::Running("timer_dropdown")) return;
  const bool on = Reads("btn_challenge", caption::ChallengeOn);
  if (on && !BoxMayDrop()) return;
  OnAir().swipetext = kReview;
  if (!on) {
    if (BoxOut()) slides::Start("timer_dropdown");
    SetCaption("btn_challenge", caption::ChallengeOn);
    for (const char* button : {"btn_ShowPlay", "btn_Refreshyardline", "btn_downrefresh"})
      SetCaption(button, caption::Show);
    return;
  }
  PutInBox();
  SetCaption("btn_challenge", caption::ChallengeOff);
  SetCaption("btn_flag", caption::FlagOn);
  ShowsOwnText();
}

bool wdw_ScoreControl_Football::ClearRoomForBar() {
  if (!BoxOut() || !AtBottom()) return true;
  if (slides::Running("timer_dropdown")) return false;
  TakeInBox();
  return true;
}

// A seat takes the bar and the box in at once: no slide may carry either out
// again, and every caption says the graphic is in.
void wdw_ScoreControl_Football::StripSeated() {
  for (const char* slide : {"timer_bar", "timer_dropdown"}) OnAir().Get<fw::Timer>(slide).SetMode(0);
  Scripts::YardageBoxIn();
  RestPlayCaptions();
  bar_.CaptionsIn();
}

QString wdw_ScoreControl_Football::TimeoutsText() const {
  if (timeouts_.BothChosen()) return timeouts_.RemainingText();
  const bool home = timeouts_.HomeChosen();
  return football::TimeoutsLeft(Get<fw::Label>(home ? "txt_Home" : "txt_Away").Text(), timeouts_.Left(home));
}
