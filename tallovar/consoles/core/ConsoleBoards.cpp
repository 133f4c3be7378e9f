/*
 * Switches the on-air window among the pages of pg_scoreboard, the strip's canvases, the
 * commercial fade and full screen. Each toggle reads its own caption to choose its direction. It
 * then ends the conflicting boards by calling their toggles while their captions show them up, and
 * records its new state in its caption.
 */
#include "tallovar/consoles/core/ConsoleBoards.h"

#include "framework/base/Ticks.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Screens.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

// Values stored in the on-air window's fade; a fade lasts kFadeTicks ticks.
constexpr int kFadeIn = 0, kFadeOut = 1;
constexpr int kFadeTicks = 30;

const char* const kStrip[] = {"cvs_scoreboard", "cvs_yardage", "cvs_bar"};

}  // namespace

void ConsoleBoards::ShowPage(int page) { OnAir().Get<fw::PagePanel>("pg_scoreboard").SetValue(page); }

// Each toggle is called only while its caption shows its board up, so the call takes that board
// down.
void ConsoleBoards::EndForStatistic() {
  if (Reads("btn_fadescore", caption::FadeOut)) FadeScore();
  if (Reads("btn_deadtime", caption::DeadTimeOff)) DeadTime();
  ShowPage(kStripPage);
}

void ConsoleBoards::ShowStrip(bool visible) {
  for (const char* canvas : kStrip) OnAir().Get<fw::Canvas>(canvas).SetVisible(visible);
}

void ConsoleBoards::HideStrip() {
  ShowStrip(false);
  SetCaption("btn_hidescoreboard", caption::ShowScoreboard);
}

void ConsoleBoards::ShowScoreboard() {
  // Pressed while the strip is up, the button hides it and touches no other board.
  if (Reads("btn_hidescoreboard", caption::HideScoreboard)) {
    HideStrip();
    return;
  }
  if (Reads("btn_fadescore", caption::FadeOut)) FadeScore();
  if (Reads("btn_deadtime", caption::DeadTimeOff)) DeadTime();
  ShowStrip(true);
  ShowPage(kStripPage);
  SetCaption("btn_hidescoreboard", caption::HideScoreboard);
}

void ConsoleBoards::FadeScore() {
  if (!Reads("btn_fadescore", caption::FadeInScore)) {
    // The board fades out where it stands; only ShowScoreboard brings the strip back.
    StartCommercialFade(kFadeOut);
    SetCaption("btn_fadescore", caption::FadeInScore);
    return;
  }
  if (Reads("btn_deadtime", caption::DeadTimeOff)) DeadTime();
  // ShowScoreboard with the strip up hides it, so the commercial board goes on air without the
  // strip.
  if (Reads("btn_hidescoreboard", caption::HideScoreboard)) ShowScoreboard();
  ShowPage(kCommercialPage);
  StartCommercialFade(kFadeIn);
  SetCaption("btn_fadescore", caption::FadeOut);
}

void ConsoleBoards::StartCommercialFade(int direction) {
  Scripts::iDuration = kFadeTicks;
  // The duration, the target tick and the direction are all set before the timer's mode is
  // changed; the target is cut to 32 bits.
  Scripts::iTargetTicks = static_cast<int32_t>(fw::Ticks() + Scripts::iDuration);
  wdw_Scoreboard& onAir = OnAir();
  onAir.fade = direction;
  onAir.Get<fw::Timer>("CommercialTimer").SetMode(2);
}

void ConsoleBoards::DeadTime() {
  if (!Reads("btn_deadtime", caption::DeadTimeOn)) {
    ShowPage(kStripPage);
    SetCaption("btn_deadtime", caption::DeadTimeOn);
    return;
  }
  if (Reads("btn_fadescore", caption::FadeOut)) FadeScore();
  if (Reads("btn_hidescoreboard", caption::HideScoreboard)) ShowScoreboard();
  ShowPage(kDeadTimePage);
  SetCaption("btn_deadtime", caption::DeadTimeOff);
}

void ConsoleBoards::ShowFullScreenState() {
  SetCaption("btn_FullScreen", OnAir().FullScreen() ? caption::ExitFullScreen : caption::FullScreen);
}

// Decided by the on-air window's own state; the caption only mirrors it.
void ConsoleBoards::ToggleFullScreen() {
  wdw_Scoreboard& onAir = OnAir();
  if (onAir.FullScreen()) {
    onAir.SetFullScreen(false);
    // Leaving full screen puts the window back at 100, 100.
    onAir.SetLeft(100);
    onAir.SetTop(100);
    SetCaption("btn_FullScreen", caption::FullScreen);
    return;
  }
  onAir.GoFullScreen();
  SetCaption("btn_FullScreen", caption::ExitFullScreen);
}
