// Where the score strip stands on air, and the sponsor in the information
// bar. The strip's side is the on-air ScoreboardPosition; whether the
// sponsor bar is out is the caption of btn_sponsor.
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "framework/Controls.h"
#include "tallovar/onair/Placement.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {
constexpr int kNudge = 2;
}  // namespace

void ScoreConsole::NudgeStrip(bool vertical, int pixels, std::initializer_list<const char*> canvases) {
  for (const char* name : canvases) {
    auto& canvas = OnAir().Get<fw::Canvas>(name);
    if (vertical)
      canvas.SetTop(canvas.Top() + pixels);
    else
      canvas.SetLeft(canvas.Left() + pixels);
  }
}

// Only the up arrow takes the information bar along.
bool ScoreConsole::arw_scoreboardup_MouseDown(int, int) {
  NudgeStrip(true, -kNudge, {"cvs_scoreboard", "cvs_yardage", "cvs_bar"});
  return false;
}

bool ScoreConsole::arw_scoreboardright_MouseDown(int, int) {
  NudgeStrip(false, kNudge, {"cvs_scoreboard", "cvs_yardage"});
  return false;
}

bool ScoreConsole::arw_scoreboarddown_MouseDown(int, int) {
  NudgeStrip(true, kNudge, {"cvs_scoreboard", "cvs_yardage"});
  return false;
}

bool ScoreConsole::arw_scoreboardleft_MouseDown(int, int) {
  NudgeStrip(false, -kNudge, {"cvs_scoreboard", "cvs_yardage"});
  return false;
}

// The seats take the bar in at once, so they wait while a sponsor is out.
void ScoreConsole::btn_top_Action() {
  if (!Reads("btn_sponsor", caption::Show)) return;
  Scripts::MoveScoreboard(true);
  OnAir().ScoreboardPosition = 0;
}

// At the bottom the strip would cover a lower third that is on air.
void ScoreConsole::btn_bottom_Action() {
  if (!Reads("btn_sponsor", caption::Show)) return;
  if (OnAir().Get<fw::Canvas>("lowerthird").Visible()) return;
  Scripts::MoveScoreboard(false);
  SetCaption("btn_sponsor", caption::Show);
  SetCaption("btn_stats", caption::Show);
}

void ScoreConsole::btn_resetscoreboardpos_Action() {
  const bool top = OnAir().ScoreboardPosition != 1;
  if (Reads("btn_sponsor", caption::Show)) Scripts::MoveScoreboard(top);
}

// The bar's step routine picks the direction; the caption only follows the presses.
void ScoreConsole::btn_sponsor_Action() {
  if (Reads("btn_stats", caption::Hide)) return;
  if (Reads("btn_sponsor", caption::Show)) {
    SetCaption("btn_sponsor", caption::Hide);
    OnAir().bartext = Get<fw::ComboBox>("cbx_sponsor").Text();
  } else {
    SetCaption("btn_sponsor", caption::Show);
  }
  OnAir().Get<fw::Timer>("timer_bar").SetMode(2);
}
