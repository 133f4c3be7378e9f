// The pieces of every console's keyboard map, and the click on the console's
// background that hands the keys to it.
#include "framework/input/Keyboard.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/GlobalScoreboardControls.h"

void ScoreConsole::TakeKeyboardFocus() { SetFocus(); }

// A click on the console's background takes the keyboard focus, then returns false so the event is
// not reported as handled.
bool ScoreConsole::OnMouseDown(int, int) {
  TakeKeyboardFocus();
  return false;
}

// True only while the key is down and the modifier test, when one is given, also passes; a null
// modifier means no modifier is needed.
bool ScoreConsole::KeyHeld(int key, bool (*modifier)()) { return fw::AsyncKeyDown(key) && (!modifier || modifier()); }

bool ScoreConsole::KeyRepeating() { return fw::IsAutoRepeat(); }

void ScoreConsole::CommonKeys() {
  using C = ScoreConsole;
  RunKeyRows<C>(*this, {{fw::vk::Space, nullptr, &C::RunClock},
                        {fw::vk::F, fw::ControlKey, &C::ToggleFullScreen},
                        {fw::vk::F, fw::CommandKey, &C::FadeScore},
                        {fw::vk::S, fw::CommandKey, &C::ShowScoreboard},
                        {fw::vk::S, fw::ShiftKey, &C::Stats},
                        {fw::vk::D, fw::CommandKey, &C::DeadTime}});
}

// Command steps the home score, Shift steps the away score, and neither steps the clock. Score
// steps are dropped on auto-repeat, so holding the keys changes a score once while the clock keeps
// stepping; for example, Shift with Up and points 2 calls AwayP(2) once.
void ScoreConsole::ScoreOrClockKey(int arrowKey, int points) {
  if (!fw::AsyncKeyDown(arrowKey)) return;
  const bool up = arrowKey == fw::vk::Up;
  const bool scoreStep = fw::CommandKey() || fw::ShiftKey();
  if (scoreStep && KeyRepeating()) return;
  if (fw::CommandKey())
    (up ? GlobalScoreboardControls::HomeP : GlobalScoreboardControls::HomeM)(points);
  else if (fw::ShiftKey())
    (up ? GlobalScoreboardControls::AwayP : GlobalScoreboardControls::AwayM)(points);
  else
    (up ? GlobalScoreboardControls::Timeup : GlobalScoreboardControls::TimeDown)();
}
