// What the on-air window shows at the top level: the score strip, nothing of
// it, the commercial board (faded in and out) or the dead-time board, and
// whether it fills its screen. The captions record the states, and each
// method first undoes the states that conflict with its own.
#include "tallovar/consoles/core/ScoreConsole.h"
#include "framework/Controls.h"
#include "framework/Screens.h"
#include "framework/Ticks.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

constexpr int kStripPage = 0, kDeadTimePage = 1, kCommercialPage = 2;
constexpr int kFadeIn = 0, kFadeOut = 1;
constexpr int kFadeTicks = 30;

// The strip with the information bar and the yardage box that ride behind it.
const char* const kStrip[] = {"cvs_scoreboard", "cvs_yardage", "cvs_bar"};

void ShowPage(wdw_Scoreboard& onAir, int page) { onAir.Get<fw::PagePanel>("pg_scoreboard").SetValue(page); }

void ShowStrip(wdw_Scoreboard& onAir, bool visible) {
  for (const char* canvas : kStrip) onAir.Get<fw::Canvas>(canvas).SetVisible(visible);
}

}  // namespace

void ScoreConsole::HideStrip() {
  ShowStrip(OnAir(), false);
  SetCaption("btn_hidescoreboard", "Show Scoreboard");
}

void ScoreConsole::ShowScoreboard() {
  if (Reads("btn_hidescoreboard", "Hide Scoreboard")) {
    HideStrip();
    return;
  }
  if (Reads("btn_fadescore", "Fade Out")) FadeScore();
  if (Reads("btn_deadtime", "Dead-Time Off")) DeadTime();
  ShowStrip(OnAir(), true);
  ShowPage(OnAir(), kStripPage);
  SetCaption("btn_hidescoreboard", "Hide Scoreboard");
}

void ScoreConsole::FadeScore() {
  if (!Reads("btn_fadescore", "Fade In Score")) {
    // The board fades out where it stands; only ShowScoreboard brings the strip back.
    StartCommercialFade(kFadeOut);
    SetCaption("btn_fadescore", "Fade In Score");
    return;
  }
  if (Reads("btn_deadtime", "Dead-Time Off")) DeadTime();
  if (Reads("btn_hidescoreboard", "Hide Scoreboard")) ShowScoreboard();
  ShowPage(OnAir(), kCommercialPage);
  StartCommercialFade(kFadeIn);
  SetCaption("btn_fadescore", "Fade Out");
}

void ScoreConsole::StartCommercialFade(int direction) {
  Scripts::iDuration = kFadeTicks;
  Scripts::iTargetTicks = static_cast<int32_t>(fw::Ticks() + Scripts::iDuration);
  wdw_Scoreboard& onAir = OnAir();
  onAir.fade = direction;
  onAir.Get<fw::Timer>("CommercialTimer").SetMode(2);
}

void ScoreConsole::DeadTime() {
  if (!Reads("btn_deadtime", "Dead-Time On")) {
    ShowPage(OnAir(), kStripPage);
    SetCaption("btn_deadtime", "Dead-Time On");
    return;
  }
  if (Reads("btn_fadescore", "Fade Out")) FadeScore();
  if (Reads("btn_hidescoreboard", "Hide Scoreboard")) ShowScoreboard();
  ShowPage(OnAir(), kDeadTimePage);
  SetCaption("btn_deadtime", "Dead-Time Off");
}

// Decided by the on-air window's own state; the caption only mirrors it.
void ScoreConsole::ToggleFullScreen() {
  wdw_Scoreboard& onAir = OnAir();
  if (onAir.FullScreen()) {
    onAir.SetFullScreen(false);
    onAir.SetLeft(100);
    onAir.SetTop(100);
    onAir.SetMenuBarVisible(true);
    SetCaption("btn_FullScreen", "Full Screen");
    return;
  }
  if (fw::ScreenCount() > 1) {
    onAir.SetLeft(fw::ScreenWidth(0) + 100);
    onAir.SetTop(0);
  }
  onAir.SetFullScreen(true);
  onAir.SetMenuBarVisible(false);
  SetCaption("btn_FullScreen", "Exit Full Screen");
}
