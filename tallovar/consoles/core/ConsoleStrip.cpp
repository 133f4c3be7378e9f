// Where the score strip stands on air. Its side is the on-air
// ScoreboardPosition; nudges shift it off its seat, and top, bottom and
// re-seat put it back on one, taking the bar and the box in behind it.
#include <vector>

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "framework/Controls.h"
#include "tallovar/onair/Placement.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {
constexpr int kNudge = 2;
}  // namespace

void ScoreConsole::NudgeStrip(bool vertical, int pixels, bool up) {
  std::vector<const char*> canvases = {"cvs_scoreboard", "cvs_yardage"};
  if (NudgeTakesBar(up)) canvases.push_back("cvs_bar");
  for (const char* name : canvases) {
    auto& canvas = OnAir().Get<fw::Canvas>(name);
    if (vertical)
      canvas.SetTop(canvas.Top() + pixels);
    else
      canvas.SetLeft(canvas.Left() + pixels);
  }
}

bool ScoreConsole::arw_scoreboardup_MouseDown(int, int) {
  NudgeStrip(true, -kNudge, true);
  return false;
}

bool ScoreConsole::arw_scoreboardright_MouseDown(int, int) {
  NudgeStrip(false, kNudge, false);
  return false;
}

bool ScoreConsole::arw_scoreboarddown_MouseDown(int, int) {
  NudgeStrip(true, kNudge, false);
  return false;
}

bool ScoreConsole::arw_scoreboardleft_MouseDown(int, int) {
  NudgeStrip(false, -kNudge, false);
  return false;
}

// The seats take the bar in at once, so they wait while a sponsor is out.
bool ScoreConsole::StripMayMove() const { return Reads("btn_sponsor", caption::Show); }

void ScoreConsole::btn_top_Action() {
  if (!StripMayMove()) return;
  Scripts::MoveScoreboard(true);
  OnAir().ScoreboardPosition = 0;
  StripSeated();
}

// At the bottom the strip would cover a lower third that is on air.
void ScoreConsole::btn_bottom_Action() {
  if (!StripMayGoToBottom()) return;
  if (OnAir().Get<fw::Canvas>("lowerthird").Visible()) return;
  Scripts::MoveScoreboard(false);
  SetCaption("btn_sponsor", caption::Show);
  SetCaption("btn_stats", caption::Show);
  StripSeated();
}

void ScoreConsole::btn_resetscoreboardpos_Action() {
  const bool top = OnAir().ScoreboardPosition != 1;
  if (!StripMayMove()) return;
  Scripts::MoveScoreboard(top);
  StripSeated();
}
