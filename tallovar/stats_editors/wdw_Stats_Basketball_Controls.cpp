// The basketball editor's controls in creation order, every group before what
// it holds; positions are window coordinates, also inside the groups. Then the
// rule of every arrow event, in the order the handlers are bound. The arrows'
// numbers and the groups' names do not follow the columns past the fourth.
#include <vector>

#include "tallovar/consoles/core/ControlTable.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"

namespace {

using fw::Kind;
using stats_editors::ArrowRule;
using stats_editors::Paired;
using stats_editors::Rule;
using stats_editors::Single;
using namespace control_table;

// Every figure label, points included, starts as a centred 0.
fw::Props Figure() { return Centred("0", 16); }

// Each spec gives a name, a kind, a position and size, properties and, for a control inside a
// group, that group's name. Home starts selected and Away does not. The points group has a wider
// label and no arrows, since its figure is only worked out.
std::vector<fw::ControlSpec> Controls0() {
  return {
      {"rbtn_editstatshome", Kind::RadioButton, 98, 7, 75, 20, Radio("Home", true, 10)},
      {"rbtn_editstatsaway", Kind::RadioButton, 9, 7, 75, 20, Radio("Away", false, 10)},
      {"cbx_editstatsplayer", Kind::ComboBox, 9, 54, 290, 20, Field(10)},
      {"StaticText1", Kind::Label, 9, 32, 80, 18, Label("Player", 10) + fw::Props{{"TextAlign", kLeftAligned}}},
      {"btn_reset", Kind::BevelButton, 197, 266, 102, 22, Caption("Reset Player's Stats", 10)},
      {"group_s1", Kind::GroupBox, 10, 79, 52, 54, Group("2PTM", 9)},
      {"txt_FGM", Kind::Label, 11, 101, 30, 23, Figure(), "group_s1"},
      {"UpDownArrows1", Kind::UpDownArrows, 43, 102, 13, 23, {}, "group_s1"},
      {"group_s2", Kind::GroupBox, 70, 79, 52, 54, Group("2PTA", 9)},
      {"txt_FGA", Kind::Label, 71, 101, 30, 23, Figure(), "group_s2"},
      {"UpDownArrows2", Kind::UpDownArrows, 103, 102, 13, 23, {}, "group_s2"},
      {"group_s3", Kind::GroupBox, 129, 79, 52, 54, Group("3PTM", 9)},
      {"txt_3PTM", Kind::Label, 130, 101, 30, 23, Figure(), "group_s3"},
      {"UpDownArrows3", Kind::UpDownArrows, 162, 102, 13, 23, {}, "group_s3"},
      {"group_s4", Kind::GroupBox, 187, 79, 52, 54, Group("3PTA", 9)},
      {"txt_3PTA", Kind::Label, 188, 101, 30, 23, Figure(), "group_s4"},
      {"UpDownArrows4", Kind::UpDownArrows, 220, 102, 13, 23, {}, "group_s4"},
      {"group_points", Kind::GroupBox, 247, 79, 52, 54, Group("Points", 9)},
      {"txt_points", Kind::Label, 248, 101, 51, 23, Figure(), "group_points"},
      {"group_s11", Kind::GroupBox, 10, 142, 52, 54, Group("Assists", 9)},
      {"txt_assists", Kind::Label, 11, 164, 30, 23, Figure(), "group_s11"},
      {"UpDownArrows5", Kind::UpDownArrows, 43, 165, 13, 23, {}, "group_s11"},
      {"group_s21", Kind::GroupBox, 70, 142, 52, 54, Group("Reb.", 9)},
      {"txt_reb", Kind::Label, 71, 164, 30, 23, Figure(), "group_s21"},
      {"UpDownArrows6", Kind::UpDownArrows, 103, 165, 13, 23, {}, "group_s21"},
      {"group_s31", Kind::GroupBox, 9, 200, 52, 54, Group("FTM", 9)},
      {"txt_FTM", Kind::Label, 10, 222, 30, 23, Figure(), "group_s31"},
      {"UpDownArrows7", Kind::UpDownArrows, 42, 223, 13, 23, {}, "group_s31"},
      {"group_s41", Kind::GroupBox, 67, 200, 52, 54, Group("FTA", 9)},
      {"txt_FTA", Kind::Label, 68, 222, 30, 23, Figure(), "group_s41"},
      {"UpDownArrows8", Kind::UpDownArrows, 100, 223, 13, 23, {}, "group_s41"},
      {"group_s411", Kind::GroupBox, 127, 200, 52, 54, Group("Fouls", 9)},
      {"txt_foul", Kind::Label, 128, 222, 30, 23, Figure(), "group_s411"},
      {"UpDownArrows9", Kind::UpDownArrows, 160, 223, 13, 23, {}, "group_s411"},
  };
}

// A player has at most five fouls counted here; a higher stored count can only come down.
ArrowRule Fouls(bool up) {
  // Unlike Single, up and down take different rules here: UpBelowFive going up and Down going
  // down, both on txt_foul alone.
  return {"UpDownArrows9", up, {{"txt_foul", up ? Rule::UpBelowFive : Rule::Down}}, {"txt_foul"}};
}

// Each arrow control has two entries, up before down. The arrows on made shots take a Paired rule
// that names the attempts and txt_points with the shot's value of 2, 3 or 1, the same weights
// ShowDerived uses. The attempts, assists and rebounds arrows take a Single rule on their own
// figure.
const std::vector<ArrowRule> kArrows = {
    Paired("UpDownArrows1", "txt_FGM", "txt_FGA", true, "txt_points", 2),
    Paired("UpDownArrows1", "txt_FGM", "txt_FGA", false, "txt_points", 2),
    Single("UpDownArrows2", "txt_FGA", true),
    Single("UpDownArrows2", "txt_FGA", false),
    Paired("UpDownArrows3", "txt_3PTM", "txt_3PTA", true, "txt_points", 3),
    Paired("UpDownArrows3", "txt_3PTM", "txt_3PTA", false, "txt_points", 3),
    Single("UpDownArrows4", "txt_3PTA", true),
    Single("UpDownArrows4", "txt_3PTA", false),
    Single("UpDownArrows5", "txt_assists", true),
    Single("UpDownArrows5", "txt_assists", false),
    Single("UpDownArrows6", "txt_reb", true),
    Single("UpDownArrows6", "txt_reb", false),
    Paired("UpDownArrows7", "txt_FTM", "txt_FTA", true, "txt_points", 1),
    Paired("UpDownArrows7", "txt_FTM", "txt_FTA", false, "txt_points", 1),
    Single("UpDownArrows8", "txt_FTA", true),
    Single("UpDownArrows8", "txt_FTA", false),
    Fouls(true),
    Fouls(false),
};

}  // namespace

// The specs are built anew on each call and handed to AddControls.
void wdw_Stats_Basketball::_CreateControls0() { AddControls(Controls0()); }

// A span over the static vector, valid for the program's whole run; the constructor passes it to
// StatsEditor.
std::span<const ArrowRule> wdw_Stats_Basketball::Arrows() { return kArrows; }
