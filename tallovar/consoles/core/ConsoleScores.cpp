// Scores and periods from a console. A console keeps neither: the scores
// are the on-air window's, the period is the chosen row of popm_qtr, and the
// preview shows what is on air.
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/GlobalScoreboardControls.h"
#include "tallovar/onair/Periods.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

using namespace GlobalScoreboardControls;

// Each score button changes one side by its points; lowering stops at 0.
struct ScoreButton {
  const char* name;
  void (*change)(int32_t points);
  int32_t points;
};

const ScoreButton kScoreButtons[] = {
    {"btn_homep1", HomeP, 1}, {"btn_homep2", HomeP, 2}, {"btn_homep3", HomeP, 3}, {"btn_homep6", HomeP, 6},
    {"btn_homem1", HomeM, 1}, {"btn_homem2", HomeM, 2}, {"btn_homem3", HomeM, 3}, {"btn_homem6", HomeM, 6},
    {"btn_Awayp1", AwayP, 1}, {"btn_Awayp2", AwayP, 2}, {"btn_Awayp3", AwayP, 3}, {"btn_Awayp6", AwayP, 6},
    {"btn_Awaym1", AwayM, 1}, {"btn_Awaym2", AwayM, 2}, {"btn_Awaym3", AwayM, 3}, {"btn_Awaym6", AwayM, 6},
};

// A side's strip label (the master copy) and its two board copies.
const char* const kScoreLabels[][3] = {{"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"},
                                       {"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"}};

}  // namespace

// One handler serves every score button the console has (basketball has no sixes).
void ScoreConsole::BindScoreButtons() {
  for (const ScoreButton& button : kScoreButtons)
    BindIfPresent(&fw::PushButton::Action, button.name,
                  std::function<void()>([button] { button.change(button.points); }));
}

void ScoreConsole::btn_resetscore_Action() {
  wdw_Scoreboard& onAir = OnAir();
  for (const auto& labels : kScoreLabels) onAir.Get<fw::Label>(labels[0]).SetText("0");
  onAir.HomeScore = 0;
  onAir.AwayScore = 0;
  for (const auto& [strip, fullScreen, commercial] : kScoreLabels) {
    const QString text = onAir.Get<fw::Label>(strip).Text();
    onAir.Get<fw::Label>(fullScreen).SetText(text);
    onAir.Get<fw::Label>(commercial).SetText(text);
  }
  onAir.ResetScore = 1;
}

void ScoreConsole::PutPeriodOnAir() {
  Scripts::Quarter(Get<fw::PopupMenu>("popm_qtr").Text());
  Get<fw::Label>("txt_Quarter").SetText(OnAir().Get<fw::Label>("txt_quarter").Text());
}

void ScoreConsole::popm_qtr_Change() { PutPeriodOnAir(); }

// Moves at most one row, never wraps, and puts the chosen period on air
// again even at either end, which also ends a half-time or final layout.
void ScoreConsole::StepPeriod(int rows) {
  auto& periods = Get<fw::PopupMenu>("popm_qtr");
  const int target = periods.ListIndex() + rows;
  if (target >= 0 && target < periods.ListCount()) periods.SetListIndex(target);
  PutPeriodOnAir();
}

bool ScoreConsole::arw_qtrup_MouseDown(int, int) {
  StepPeriod(-1);
  return false;
}

bool ScoreConsole::arw_qtrdown_MouseDown(int, int) {
  StepPeriod(1);
  return false;
}

void ScoreConsole::btn_half_Action() {
  Scripts::halftime(true);
  Get<fw::Label>("txt_Quarter").SetText("H");
}

void ScoreConsole::btn_final_Action() {
  Scripts::halftime(false);
  Get<fw::Label>("txt_Quarter").SetText("F");
}
