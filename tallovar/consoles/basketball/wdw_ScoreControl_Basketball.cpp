#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"

#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/consoles/core/RunHandlers.h"

void wdw_ScoreControl_Basketball::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "Scoreboard Control - Basketball",
               .width = 647,
               .height = 439,
               .placement = 2,
               .backColor = std::nullopt});
}

void wdw_ScoreControl_Basketball::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  SetTabOrder({"edit_minutes", "edit_seconds", "cbx_statsplayer", "edit_custom", "cbx_sponsor"});
  BindCore();
  BindOwnBoards();
  BindStatistics();
}

void wdw_ScoreControl_Basketball::Event_Open() {
  Publish("Basketball");
  ShowYardageBox();
  clock_.ResetToPeriod();
  for (const char* period : {"2ND", "3RD", "4TH", "OT"}) Get<fw::PopupMenu>("popm_qtr").AddRow(period);
  TakeKeyboardFocus();
  run_handler::RunOn(Get<fw::RadioButton>("rbtn_statshome"));  // lists the home team's players
  FillSponsors();
}

// Every row is tested on every key, so one key event can run several actions;
// an arrow moves a score by 2 points.
bool wdw_ScoreControl_Basketball::OnKeyDown(const QString&) {
  CommonKeys();
  ScoreOrClockKey(fw::vk::Up, 2);
  ScoreOrClockKey(fw::vk::Down, 2);
  return false;
}

void wdw_ScoreControl_Basketball::OnEnableMenuItems() { ChangeSport().Enabled = true; }
