/*
 * Builds the sport-choosing window. Layout and the control table fix its size and controls, and
 * CreateControls binds the two buttons to their handlers. Event_Open fills the popup with the
 * sports that keep players and selects the first of them. Either button stores the chosen sport in
 * the application and hands over to the entry window or the search window.
 */
#include "companion/wdw_selectsport.h"

#include "common/Sports.h"
#include "companion/Rostavel.h"
#include "companion/wdw_export.h"
#include "companion/wdw_search.h"
#include "framework/controls/Controls.h"

namespace rostavel {
namespace {

using fw::Kind;

fw::Props Bevel11(const char* caption) { return {{"Caption", caption}, {"TextSize", 11}}; }

const fw::ControlSpec kControls[] = {
    {"StaticText6", Kind::Label, 8, 12, 129, 25, {{"Text", "Please Select Sport:"}, {"TextSize", 10}}},
    {"popm_selectsport", Kind::PopupMenu, 119, 16, 168, 26, {{"TextSize", 11}}},
    {"btn_addplayerinformation", Kind::BevelButton, 119, 49, 168, 22, Bevel11("Add Player Information")},
    {"BevelButton1", Kind::BevelButton, 119, 80, 168, 22, Bevel11("Search/Edit")},
};

}  // namespace

void wdw_selectsport::Layout() {
  ApplyRecord({.title = "Select Options", .width = 296, .height = 112, .frame = 3, .placement = 2});
}

void wdw_selectsport::CreateControls() {
  AddControls(kControls);
  Bind(&fw::PushButton::Action, "btn_addplayerinformation", this, &wdw_selectsport::btn_addplayerinformation_Action);
  Bind(&fw::PushButton::Action, "BevelButton1", this, &wdw_selectsport::BevelButton1_Action);
}

void wdw_selectsport::Event_Open() {
  auto& sports = Get<fw::PopupMenu>("popm_selectsport");
  // Only sports whose KeepsPlayers is true are listed, in the order Sports() yields them.
  for (const common::Sport& sport : common::Sports())
    if (sport.KeepsPlayers()) sports.AddRow(sport.name);
  sports.SetListIndex(0);
}

// The sport is stored before the next window opens, since its opening reads it; this
// window closes only once the next one is open.
template <class W>
void wdw_selectsport::OpenForChosenSport() {
  // The popup's text, not its index, is stored, so the next window gets the sport's name exactly
  // as it was listed.
  App().Sport = Get<fw::PopupMenu>("popm_selectsport").Text();
  fw::Single<W>().Show();
  Close();
}

void wdw_selectsport::btn_addplayerinformation_Action() { OpenForChosenSport<wdw_export>(); }

void wdw_selectsport::BevelButton1_Action() { OpenForChosenSport<wdw_search>(); }

}  // namespace rostavel
