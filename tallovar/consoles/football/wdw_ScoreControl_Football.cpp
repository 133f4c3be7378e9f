/*
 * Sets up the football console window. Layout gives the title, size and menu bar. CreateControls
 * adds the three control tables, then binds the core, play and statistics handlers. Event_Open
 * then adds rows to lists made there, so it needs CreateControls to have run. OnKeyDown maps arrow
 * keys to the play actions, and PreviewCopies names the labels mirrored into the preview.
 */
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"

#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/consoles/football/FootballRules.h"

void wdw_ScoreControl_Football::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "Scoreboard Control - Football",
               .width = 936,
               .height = 433,
               .placement = 2,
               .backColor = std::nullopt,
               .liveResize = true});
}

void wdw_ScoreControl_Football::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  BindCore();
  BindPlay();
  BindStatistics();
}

void wdw_ScoreControl_Football::Event_Open() {
  Publish("Football");
  ShowYardageBox();
  clock_.ResetToPeriod();
  // popm_down already holds 1ST from its creation row, so this makes four downs, and NextDown
  // starts a new series after index 3.
  for (const char* down : {"2ND", "3RD", "4TH"}) Get<fw::PopupMenu>("popm_down").AddRow(down);
  auto& distances = Get<fw::ComboBox>("cbx_distance");
  // Twelve rows: 10 down to 1, then inches and GOAL, which WholeYards reads as 0.
  for (int yards = 10; yards >= 1; --yards) distances.AddRow(QString::number(yards));
  for (const char* distance : {"inches", "GOAL"}) distances.AddRow(distance);
  distances.SetText("10");
  auto& yardLines = Get<fw::ComboBox>("cbx_yardline");
  // The yard lines run from 50 down to 1, and the ball starts on the 20.
  for (int yardLine = 50; yardLine >= 1; --yardLine) yardLines.AddRow(QString::number(yardLine));
  yardLines.SetText("20");
  auto& positions = Get<fw::PopupMenu>("popm_position");
  for (const QString& position : football::kPositionRows) positions.AddRow(position);
  // Index 0 is QB, the first of kPositionRows.
  positions.SetListIndex(0);
  for (const char* quarter : {"2ND", "3RD", "4TH"}) Get<fw::PopupMenu>("popm_qtr").AddRow(quarter);
  TakeKeyboardFocus();
  FillSponsors();
}

namespace {
bool WithoutCommand() { return !fw::CommandKey(); }
bool CommandAndShift() { return fw::CommandKey() && fw::ShiftKey(); }
}  // namespace

// Every row is tested on every key, so one key event can run several actions.
bool wdw_ScoreControl_Football::OnKeyDown(const QString&) {
  using C = wdw_ScoreControl_Football;
  CommonKeys();
  ScoreOrClockKey(fw::vk::Up, 6);
  ScoreOrClockKey(fw::vk::Down, 6);
  RunKeyRows<C>(*this, {{fw::vk::Left, fw::CommandKey, &C::DropDown},
                        {fw::vk::Left, WithoutCommand, &C::Flag},
                        {fw::vk::Right, fw::CommandKey, &C::FirstDown},
                        {fw::vk::Right, WithoutCommand, &C::NextDown},
                        {fw::vk::C, CommandAndShift, &C::Challenge}});
  return false;
}

void wdw_ScoreControl_Football::OnEnableMenuItems() { ChangeSport().Enabled = true; }

// The preview also mirrors the yardage box's text.
std::span<const ScoreConsole::LabelCopy> wdw_ScoreControl_Football::PreviewCopies() const {
  // The first name is a label on the on-air window, where PreviewDownDistance writes txt_yardage.
  // The second is this console's preview label from the controls table.
  static const LabelCopy copies[] = {{"txt_time", "txt_time"},
                                     {"txt_homescore", "txt_HomeScore"},
                                     {"txt_awayscore", "txt_AwayScore"},
                                     {"txt_yardage", "txt_distance"}};
  return copies;
}
