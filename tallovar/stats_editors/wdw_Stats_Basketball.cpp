/*
 * Sets up the basketball editor with its nine stored counters in column order and its arrow rules.
 * Points are a shown-only figure, which ShowDerived works out again from the made shots.
 */
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"

#include "framework/controls/Controls.h"

// The points are worked out, never stored.
wdw_Stats_Basketball::wdw_Stats_Basketball()
    : StatsEditor("Basketball",
                  InColumnOrder({"txt_FGM", "txt_FGA", "txt_3PTM", "txt_3PTA", "txt_FTM", "txt_FTA", "txt_assists",
                                 "txt_reb", "txt_foul"}),
                  Arrows(), {"txt_points"}) {}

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
  // Two-pointers count 2, three-pointers 3 and free throws 1: FGM 4, 3PTM 2 and FTM 3 show 8 + 6 +
  // 3 = 17.
  ShowFigure("txt_points", 2 * Figure("txt_FGM") + 3 * Figure("txt_3PTM") + Figure("txt_FTM"));
}
