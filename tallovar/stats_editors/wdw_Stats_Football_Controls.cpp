// The football editor's controls in creation order, every container before
// what it holds; positions are window coordinates, also inside the groups.
// Then the rule of every arrow event, in the order the handlers are bound.
#include <vector>

#include "tallovar/consoles/core/ControlTable.h"
#include "tallovar/stats_editors/wdw_Stats_Football.h"

namespace {

using fw::Kind;
using stats_editors::ArrowRule;
using stats_editors::Rule;
using stats_editors::Single;
using namespace control_table;

// A counter's value text, its arrows and their group.
fw::Props Figure() { return Centred("0", 16); }
// Merges left alignment into a plain label's props; the caption texts and the 1, 5 and 10 step
// marks over the S3 arrows use it, at size 10 unless given.
fw::Props LeftLabel(const char* text, double size = 10) {
  return Label(text, size) + fw::Props{{"TextAlign", kLeftAligned}};
}

// A child's last field names its group, which comes earlier in the list. group_s3 is 100 wide,
// against 52 for the others, so that it can hold the value and three arrow pairs. The Home radio
// starts checked even though Away sits to its left.
std::vector<fw::ControlSpec> Controls0() {
  return {
      {"rbtn_editstatshome", Kind::RadioButton, 96, 5, 75, 20, Radio("Home", true, 10)},
      {"rbtn_editstatsaway", Kind::RadioButton, 10, 5, 75, 20, Radio("Away", false, 10)},
      {"cbx_editstatsplayer", Kind::ComboBox, 10, 52, 215, 20, Field(10)},
      {"StaticText1", Kind::Label, 10, 30, 80, 18, LeftLabel("Player")},
      {"btn_reset", Kind::BevelButton, 133, 273, 110, 22, Caption("Reset Player's Stats", 10)},
      {"popm_position", Kind::PopupMenu, 178, 23, 65, 20, Field(10)},
      {"txt_statplayer1", Kind::Label, 179, 5, 64, 16, LeftLabel("Position")},
      {"group_s1", Kind::GroupBox, 10, 81, 52, 54, Group("S1", 9)},
      {"txt_s1", Kind::Label, 13, 102, 30, 23, Figure(), "group_s1"},
      {"arw_s1", Kind::UpDownArrows, 44, 103, 13, 23, {}, "group_s1"},
      {"group_s2", Kind::GroupBox, 67, 81, 52, 54, Group("S2", 9)},
      {"txt_s2", Kind::Label, 69, 102, 30, 23, Figure(), "group_s2"},
      {"arw_s2", Kind::UpDownArrows, 101, 103, 13, 23, {}, "group_s2"},
      {"group_s4", Kind::GroupBox, 124, 81, 52, 54, Group("S4", 9)},
      {"txt_s4", Kind::Label, 126, 102, 30, 23, Figure(), "group_s4"},
      {"arw_s4", Kind::UpDownArrows, 155, 103, 13, 23, {}, "group_s4"},
      {"group_s3", Kind::GroupBox, 10, 139, 100, 54, Group("S3", 9)},
      {"txt_y1", Kind::Label, 57, 155, 10, 10, LeftLabel("1"), "group_s3"},
      {"arw_s3_1", Kind::UpDownArrows, 54, 166, 13, 23, {}, "group_s3"},
      {"arw_s3_2", Kind::UpDownArrows, 73, 166, 13, 23, {}, "group_s3"},
      {"txt_s3", Kind::Label, 10, 160, 40, 23, Figure(), "group_s3"},
      {"txt_y11", Kind::Label, 76, 155, 10, 10, LeftLabel("5"), "group_s3"},
      {"arw_s3_3", Kind::UpDownArrows, 92, 166, 13, 23, {}, "group_s3"},
      {"txt_y12", Kind::Label, 91, 155, 15, 10, LeftLabel("10"), "group_s3"},
      {"group_s5", Kind::GroupBox, 10, 201, 52, 54, Group("S5", 9)},
      {"txt_s5", Kind::Label, 12, 222, 30, 23, Figure(), "group_s5"},
      {"arw_s5", Kind::UpDownArrows, 44, 222, 13, 23, {}, "group_s5"},
      {"group_s6", Kind::GroupBox, 67, 201, 52, 54, Group("S6", 9)},
      {"txt_s6", Kind::Label, 69, 222, 30, 23, Figure(), "group_s6"},
      {"arw_s6", Kind::UpDownArrows, 101, 222, 13, 23, {}, "group_s6"},
      {"group_s7", Kind::GroupBox, 124, 201, 52, 54, Group("S7", 9)},
      {"txt_s7", Kind::Label, 126, 222, 30, 23, Figure(), "group_s7"},
      {"arw_s7", Kind::UpDownArrows, 157, 222, 13, 23, {}, "group_s7"},
  };
}

// Yards by a step: up without a ceiling; down by 1 stops at 0, by 5 or 10 lands on 0.
ArrowRule Yards(const char* arrows, int step, bool up) {
  // With txt_s3 at 3, the 5-step down arrow gives 0 rather than -2, while the 1-step down arrow
  // goes from 3 to 2 and stays at 0 once there.
  const Rule down = step == 1 ? Rule::Down : Rule::DownToZero;
  // The rule changes only txt_s3: it adds the step when going up, or applies the chosen down rule
  // with the same step.
  return {arrows, up, {{"txt_s3", up ? Rule::Up : down, step}}, {"txt_s3"}};
}

// The first pair counts a completion (or a field goal) as an attempt too.
ArrowRule Completions(bool up) { return stats_editors::Paired("arw_s1", "txt_s1", "txt_s2", up); }

// Entries line up one by one with the bound handlers. The pairs do not all put up first: arw_s2
// and arw_s3_3 list down first. Reordering entries therefore changes which handler gets which
// rule.
const std::vector<ArrowRule> kArrows = {
    Completions(true),
    Completions(false),
    Single("arw_s2", "txt_s2", false),
    Single("arw_s2", "txt_s2", true),
    Single("arw_s4", "txt_s4", true),
    Single("arw_s4", "txt_s4", false),
    Yards("arw_s3_1", 1, true),
    Yards("arw_s3_1", 1, false),
    Yards("arw_s3_2", 5, true),
    Yards("arw_s3_2", 5, false),
    Yards("arw_s3_3", 10, false),
    Yards("arw_s3_3", 10, true),
    Single("arw_s5", "txt_s5", true),
    Single("arw_s5", "txt_s5", false),
    Single("arw_s6", "txt_s6", true),
    Single("arw_s6", "txt_s6", false),
    Single("arw_s7", "txt_s7", true),
    Single("arw_s7", "txt_s7", false),
};

}  // namespace

// Hands the whole table over in one call, so the list order in Controls0 is the order in which
// controls are created.
void wdw_Stats_Football::_CreateControls0() { AddControls(Controls0()); }

// The span views the file-level vector, which lives until the program ends, so callers may keep
// it.
std::span<const ArrowRule> wdw_Stats_Football::Arrows() { return kArrows; }
