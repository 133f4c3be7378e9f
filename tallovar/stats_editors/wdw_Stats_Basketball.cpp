#include "tallovar/stats_editors/wdw_Stats_Basketball.h"

#include "common/Schema.h"
#include "framework/Controls.h"

namespace {

// The value texts by column; the points are worked out, never stored.
std::vector<StatsEditor::Counter> Counters() {
  const char* const texts[] = {"txt_FGM", "txt_FGA",     "txt_3PTM", "txt_3PTA", "txt_FTM",
                               "txt_FTA", "txt_assists", "txt_reb",  "txt_foul"};
  std::vector<StatsEditor::Counter> counters;
  for (size_t i = 0; i < std::size(texts); ++i) counters.push_back({texts[i], common::GameStatColumns[i]});
  return counters;
}

}  // namespace

wdw_Stats_Basketball::wdw_Stats_Basketball() : StatsEditor("Basketball", Counters(), Arrows(), {"txt_points"}) {}

void wdw_Stats_Basketball::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "Basketball Stats Editor", .width = 313, .height = 300, .frame = 3, .placement = 4});
}

void wdw_Stats_Basketball::CreateControls() {
  _CreateControls0();
  BindEditor();
}

void wdw_Stats_Basketball::Event_Open() {
  JoinConsole();
  OpenOnConsoleSide();
}

void wdw_Stats_Basketball::ShowDerived() {
  ShowFigure("txt_points", 2 * Figure("txt_FGM") + 3 * Figure("txt_3PTM") + Figure("txt_FTM"));
}
