/*
 * Sets up the football editor, whose seven counter groups change caption, visibility and place
 * with the chosen position. Event_Open fills the position menu and captions the groups for the
 * quarterback, and prohibitAction is cleared when it ends, however it ends. Until then,
 * popm_position_Change ignores the menu. After that, a change of position lays the counters out
 * again, lists the players again and tells the console. Positions maps the menu's text to the
 * sport's stored positions.
 */
#include "tallovar/stats_editors/wdw_Stats_Football.h"

#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/StatsEditorConsole.h"
#include "tallovar/stats_editors/FootballPositions.h"

wdw_Stats_Football::wdw_Stats_Football()
    : StatsEditor("Football", InColumnOrder({"txt_s1", "txt_s2", "txt_s3", "txt_s4", "txt_s5", "txt_s6", "txt_s7"}),
                  Arrows()) {}

void wdw_Stats_Football::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "Football Stats Editor", .width = 263, .height = 309, .frame = 3, .placement = 4});
}

void wdw_Stats_Football::CreateControls() {
  _CreateControls0();
  BindEditor();
  Bind(&fw::PopupMenu::Change, "popm_position", this, &wdw_Stats_Football::popm_position_Change);
}

void wdw_Stats_Football::Event_Open() {
  // Whatever the opening meets, the position list works from its end on.
  struct Allow {
    bool& prohibit;
    ~Allow() { prohibit = false; }
  } allow{prohibitAction};
  JoinConsole();
  // The groups open captioned for the quarterback.
  const auto& opening = *football_positions::ArrangementFor("QB");
  // Captions go to groups by index: kGroups[i] takes the i-th place of the arrangement.
  for (size_t i = 0; i < football_positions::kGroups.size(); ++i)
    Get<fw::GroupBox>(football_positions::kGroups[i]).SetCaption(opening[i].caption);
  auto& positions = Get<fw::PopupMenu>("popm_position");
  for (const QString& position : football_positions::kList) positions.AddRow(position);
  // Selects the first position of kList; the console may then show its own position in the menu
  // before the guard is lifted.
  positions.SetListIndex(0);
  if (const StatsEditorConsole* console = Console()) console->ShowPositionIn(positions);
  OpenOnConsoleSide();
}

// The filter stays here: the game-state position is the console's.
QStringList wdw_Stats_Football::Positions() const {
  return common::SportNamed(common::table::Football).StoredPositions(Get<fw::PopupMenu>("popm_position").Text());
}

void wdw_Stats_Football::popm_position_Change() {
  if (prohibitAction) return;
  auto& positions = Get<fw::PopupMenu>("popm_position");
  LayOutCounters(positions.Text());
  ListPlayers();
  if (StatsEditorConsole* console = Console()) console->FollowPosition(positions);
}

// Visibility, captions, tops, then lefts, so a left placed after another
// group reads that group where it now stands.
void wdw_Stats_Football::LayOutCounters(const QString& position) {
  using namespace football_positions;
  const Arrangement* layout = ArrangementFor(position);
  // An unknown position leaves the layout as it is.
  if (!layout) return;
  const auto group = [this](size_t i) -> fw::GroupBox& { return Get<fw::GroupBox>(kGroups[i]); };
  for (size_t i = 0; i < kGroups.size(); ++i) group(i).SetVisible((*layout)[i].shown);
  for (size_t i = 0; i < kGroups.size(); ++i) group(i).SetCaption((*layout)[i].caption);
  for (size_t i = 0; i < kGroups.size(); ++i)
    if ((*layout)[i].top != kStays) group(i).SetTop((*layout)[i].top);
  for (size_t i = 0; i < kGroups.size(); ++i) {
    const GroupPlace& place = (*layout)[i];
    if (place.after) {
      const auto& before = Get<fw::GroupBox>(place.after);
      // Five past the other group's right edge: after a group at left 10 and width 52, the left is
      // 67.
      group(i).SetLeft(before.Left() + before.Width() + 5);
    } else if (place.left != kStays) {
      group(i).SetLeft(place.left);
    }
  }
}
