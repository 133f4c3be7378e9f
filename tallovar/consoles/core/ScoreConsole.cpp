// The console core: how a console comes and goes, and how the shared
// handlers are attached to its controls.
#include "tallovar/consoles/core/ScoreConsole.h"

#include "common/DbAction.h"
#include "common/NameLists.h"
#include "common/Schema.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/CarbonEventTimerModule.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/GlobalScoreboardControls.h"
#include "tallovar/onair/wdw_Scoreboard.h"

// Reaches the on-air window through fw::Single, as ConsolePart::OnAir does, so both reach the same
// window.
wdw_Scoreboard& ScoreConsole::OnAir() { return fw::Single<wdw_Scoreboard>(); }

// Modes live in button captions: a button's caption tells which state a control is in.
bool ScoreConsole::Reads(const char* button, const QString& caption) const {
  return fw::SameText(Get<fw::PushButton>(button).Caption(), caption);
}

void ScoreConsole::SetCaption(const char* button, const QString& caption) {
  Get<fw::PushButton>(button).SetCaption(caption);
}

// Makes this console the current window, records sport_ (which keys the statistics editor
// look-ups), enrols it for the on-air full-screen keys, and then shows the full-screen state.
void ScoreConsole::Publish(const QString& sport) {
  sport_ = sport;
  Scripts::wdw_control = sport;
  Scripts::CurrentWindow = this;
  // The on-air window's full-screen keys reach this console only while it is open.
  registry::Enrol(registry::Role::Console, sport, *this);
  boards_.ShowFullScreenState();
}

// Each pair holds an on-air label name and its preview label name. The array is static, so the
// returned span stays valid after the call.
std::span<const ScoreConsole::LabelCopy> ScoreConsole::PreviewCopies() const {
  static const LabelCopy copies[] = {
      {"txt_time", "txt_time"}, {"txt_homescore", "txt_HomeScore"}, {"txt_awayscore", "txt_AwayScore"}};
  return copies;
}

void ScoreConsole::ShowYardageBox() { OnAir().Get<fw::Canvas>("cvs_yardage").SetVisible(true); }

void ScoreConsole::FillSponsors() {
  using namespace common;
  DbAction action;
  // Fills cbx_sponsor with the sponsor names, sorted by name.
  AddNameRows(action, QString("Select %1 from %2 Order by %1").arg(column::SponsorName, table::Sponsor),
              {&Get<fw::ComboBox>("cbx_sponsor")});
}

void ScoreConsole::EndGame() {
  // The framework has stopped this window's own timers, the preview among
  // them, so nothing reopens the on-air window once it is closed here.
  Scripts::CurrentWindow = {};
  // The current window is cleared first. Then the clock timer is removed and its reference set to
  // 0, and the statistics editor and the on-air window are closed, each only if it is open.
  CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
  Scripts::TimerRef = 0;
  if (fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, sport_)) editor->Close();
  if (auto* onAir = fw::IfOpen<wdw_Scoreboard>()) onAir->Close();
}

void ScoreConsole::btn_editstats_Action() {
  using registry::Role;
  // The caption holds the editor's state. If Reach yields no editor, the caption is left alone.
  // Hiding uses IfOpen, so no editor is reached just to hide it.
  if (Reads("btn_editstats", caption::ShowStatsEditor)) {
    fw::Window* editor = registry::Reach(Role::StatsEditor, sport_);
    if (!editor) return;
    editor->Show();
    SetCaption("btn_editstats", caption::HideStatsEditor);
  } else {
    if (fw::Window* editor = registry::IfOpen(Role::StatsEditor, sport_)) editor->Hide();
    SetCaption("btn_editstats", caption::ShowStatsEditor);
  }
}

void ScoreConsole::BindCore() {
  using S = ScoreConsole;
  const auto action = [this](const char* name, void (S::*method)()) {
    BindIfPresent(&fw::PushButton::Action, name, this, method);
  };
  const auto mouseDown = [this](const char* name, bool (S::*method)(int, int)) {
    BindIfPresent(&fw::Arrow::MouseDown, name, this, method);
  };

  action("btn_RunClock", &S::btn_RunClock_Action);
  action("btn_resetclock", &S::btn_resetclock_Action);
  // The preview copies the air when the air has changed (its first firing
  // copies it whole and starts watching), not at every period.
  if (BindIfPresent(&fw::Timer::Action, "Timer1", this, &S::Timer1_Action)) Get<fw::Timer>("Timer1").SetOnDemand(true);
  mouseDown("btn_timeup", &S::btn_timeup_MouseDown);
  mouseDown("btn_timedown", &S::btn_timedown_MouseDown);
  BindIfPresent(&fw::EditField::KeyDown, "edit_minutes", this, &S::edit_minutes_KeyDown);
  BindIfPresent(&fw::EditField::KeyDown, "edit_seconds", this, &S::edit_seconds_KeyDown);
  BindIfPresent(&fw::EditField::TextChange, "edit_minutes", this, &S::edit_minutes_TextChange);
  BindIfPresent(&fw::EditField::TextChange, "edit_seconds", this, &S::edit_seconds_TextChange);
  action("btn_edittime", &S::btn_edittime_Action);

  BindScoreButtons();
  action("btn_resetscore", &S::btn_resetscore_Action);

  BindIfPresent(&fw::PopupMenu::Change, "popm_qtr", this, &S::popm_qtr_Change);
  mouseDown("arw_qtrup", &S::arw_qtrup_MouseDown);
  mouseDown("arw_qtrdown", &S::arw_qtrdown_MouseDown);
  mouseDown("arw_qtrup1", &S::arw_qtrup1_MouseDown);
  mouseDown("arw_qtrdown1", &S::arw_qtrdown1_MouseDown);
  action("btn_half", &S::btn_half_Action);
  action("btn_final", &S::btn_final_Action);

  action("btn_hidescoreboard", &S::btn_hidescoreboard_Action);
  action("btn_fadescore", &S::btn_fadescore_Action);
  action("btn_deadtime", &S::btn_deadtime_Action);
  action("btn_FullScreen", &S::btn_FullScreen_Action);
  action("btn_stats", &S::btn_stats_Action);

  mouseDown("arw_scoreboardup", &S::arw_scoreboardup_MouseDown);
  mouseDown("arw_scoreboardright", &S::arw_scoreboardright_MouseDown);
  mouseDown("arw_scoreboarddown", &S::arw_scoreboarddown_MouseDown);
  mouseDown("arw_scoreboardleft", &S::arw_scoreboardleft_MouseDown);
  action("btn_top", &S::btn_top_Action);
  action("btn_bottom", &S::btn_bottom_Action);
  action("btn_resetscoreboardpos", &S::btn_resetscoreboardpos_Action);
  action("btn_sponsor", &S::btn_sponsor_Action);
  action("btn_to", &S::btn_to_Action);
  action("btn_editstats", &S::btn_editstats_Action);
  // Timeouts bind with this console's per-team count; a count of 0 leaves their arrows and buttons
  // unbound.
  timeouts_.Bind(TimeoutsPerTeam());
  BindIfPresent(&fw::RadioButton::Action, "rbtn_custom", this, &S::rbtn_custom_Action);
  BindIfPresent(&fw::EditField::TextChange, "edit_custom", this, &S::edit_custom_TextChange);
  BindIfPresent(&fw::RadioButton::LostFocus, "rbtn_dropdown", this, &S::rbtn_dropdown_LostFocus);
}

bool ScoreConsole::btn_timeup_MouseDown(int, int) {
  GlobalScoreboardControls::Timeup();
  return false;
}

bool ScoreConsole::btn_timedown_MouseDown(int, int) {
  GlobalScoreboardControls::TimeDown();
  return false;
}

// NudgeTakesBar(up) decides whether the bar moves with the strip. The handler returns false like
// the other MouseDown handlers.
bool ScoreConsole::NudgeStrip(bool vertical, int pixels, bool up) {
  strip_.Nudge(vertical, pixels, NudgeTakesBar(up));
  return false;
}

void ScoreConsole::btn_top_Action() {
  // StripSeated runs only after the strip has actually been seated.
  if (!StripMayMove()) return;
  strip_.SeatTop();
  StripSeated();
}

void ScoreConsole::btn_bottom_Action() {
  // SeatBottom is not tried when StripMayGoToBottom refuses. The sponsor and stats captions go
  // back to Show only when the strip really moved.
  if (!StripMayGoToBottom() || !strip_.SeatBottom()) return;
  SetCaption("btn_sponsor", caption::Show);
  SetCaption("btn_stats", caption::Show);
  StripSeated();
}

void ScoreConsole::btn_resetscoreboardpos_Action() {
  if (!StripMayMove()) return;
  strip_.Reseat();
  StripSeated();
}

// While a typed lower third is on air the sponsor waits.
bool ScoreConsole::SponsorMayAct() const { return !Reads("btn_stats", caption::Hide); }

void ScoreConsole::btn_sponsor_Action() {
  // A press does nothing while btn_stats reads Hide.
  if (!SponsorMayAct()) return;
  // When SponsorIn is false the press calls TakeSponsorIn; otherwise it calls SendSponsor, but
  // only once ClearRoomForBar succeeds.
  if (!bar_.SponsorIn())
    bar_.TakeSponsorIn();
  else if (ClearRoomForBar())
    bar_.SendSponsor();
}

// Taking a timeout and showing it is one press; with both teams chosen
// nothing is counted. A press never reverses a slide under way.
void ScoreConsole::btn_to_Action() {
  // The press is ignored during a slide or in the sponsor-out or statistic-in states. In the
  // timeouts-in state it calls TakeTimeoutsIn and counts nothing.
  if (bar_.Moving() || bar_.SponsorOut() || bar_.StatisticIn()) return;
  if (bar_.TimeoutsIn()) {
    bar_.TakeTimeoutsIn();
    return;
  }
  if (!ClearRoomForBar()) return;
  // The chosen team's counter drops before TimeoutsText is called and the bar is sent.
  timeouts_.TakeChosen();
  bar_.SendTimeouts(TimeoutsText());
}

QString ScoreConsole::TeamCaption(bool home) const {
  return Get<fw::RadioButton>(home ? "rbtn_statshome" : "rbtn_statsaway").Caption();
}

void ScoreConsole::ChooseTeam(bool home) {
  // Turning a team radio on goes through SetValue, the same path a click on it takes.
  Get<fw::RadioButton>(home ? "rbtn_statshome" : "rbtn_statsaway").SetValue(true);
}

void ScoreConsole::ChoosePlayer(const QString& player) { Get<fw::ComboBox>("cbx_statsplayer").SetText(player); }

// The caption goes back to Show, so the next press of btn_editstats reaches and shows the editor
// again.
void ScoreConsole::EditorClosed() { SetCaption("btn_editstats", caption::ShowStatsEditor); }
