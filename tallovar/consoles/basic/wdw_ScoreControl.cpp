#include "tallovar/consoles/basic/wdw_ScoreControl.h"

#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"

void wdw_ScoreControl::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord(
      {.title = "Scoreboard Control - Basic", .width = 668, .height = 435, .placement = 2, .backColor = std::nullopt});
}

void wdw_ScoreControl::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  // The typed lower third's fields in their tab order: each header before its statistic.
  SetTabOrder({"edit_numpos", "cbx_toprow", "edit_bottom", "edit_h1", "edit_stat1", "edit_h2", "edit_stat2", "edit_h3",
               "edit_stat3", "edit_h4", "edit_stat4"});
  BindCore();
  BindLowerThird();
}

void wdw_ScoreControl::Event_Open() {
  Publish("Basic");
  clock_.ResetToPeriod();
  ShowYardageBox();
  for (const char* type : {"3 Stats", "4 Stats"}) Get<fw::PopupMenu>("popm_graphictype").AddRow(type);
  for (const char* period : {"2ND", "3RD", "4TH", "OT"}) Get<fw::PopupMenu>("popm_qtr").AddRow(period);
  TakeKeyboardFocus();
  FillSponsors();
}

// Every row is tested on every key, so one key event can run several actions.
bool wdw_ScoreControl::OnKeyDown(const QString&) {
  CommonKeys();
  ScoreOrClockKey(fw::vk::Up, 1);
  ScoreOrClockKey(fw::vk::Down, 6);
  return false;
}

void wdw_ScoreControl::OnEnableMenuItems() { ChangeSport().Enabled = true; }
