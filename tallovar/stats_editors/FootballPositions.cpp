/*
 * Maps each football position text to the layout of the seven counter groups, kept as constant
 * arrangements whose entries stand in the order of kGroups, so entry i places kGroups[i]. The
 * quarterback layout also serves "All Off.", WR and TE share the receiver layout, and the running
 * back layout is the receiver's with RUSH in place of REC. ArrangementFor walks a fixed table of
 * text and layout pairs and returns a pointer into these constants, which live for the whole
 * program.
 */
#include "tallovar/stats_editors/FootballPositions.h"

#include "framework/base/Text.h"

namespace football_positions {
namespace {

// The yards group keeps its place under every position.
const Arrangement kQuarterback = {{{"COMP", true, 81, 10},
                                   {"ATT", true, 81, kStays, "group_s1"},
                                   {"YDS", true},
                                   {"TD", true, 81, kStays, "group_s2"},
                                   {"FUMB", true, 201, 10},
                                   {"INT", true, 201, kStays, "group_s5"},
                                   {"SACKS", false, 201, kStays, "group_s6"}}};

// Here group_s1 is hidden and group_s2 carries the role at top 81, left 10, the place group_s1
// takes for the quarterback; the TD group then goes 5 past group_s2's right edge.
Arrangement Receiver(const char* role) {
  return {{{"COMP", false, 81},
           {role, true, 81, 10},
           {"YDS", true},
           {"TD", true, 81, kStays, "group_s2"},
           {"FUMB", true, 201},
           {"INT", true, 201},
           {"SACKS", false, 201}}};
}
const Arrangement kReceiver = Receiver("REC");
const Arrangement kRunningBack = Receiver("RUSH");

// Field goals made and attempted fill group_s1 and group_s2 as COMP and ATT do for the
// quarterback; TD keeps its place but is hidden.
const Arrangement kKicker = {{{"FGM", true, 81, 10},
                              {"FGA", true, 81, kStays, "group_s1"},
                              {"Long FG", true},
                              {"TD", false, 81, kStays, "group_s2"},
                              {"FUMB", false, 201},
                              {"INT", false, 201},
                              {"SACKS", false, 201}}};

// One row: fumbles, interceptions, sacks, then touchdowns after the sacks.
const Arrangement kDefenceArrangement = {{{"FGM", false, 201},
                                          {"FGA", false, 201},
                                          {"Long FG", false},
                                          {"TD", true, 81, kStays, "group_s7"},
                                          {"FUMB", true, 81},
                                          {"INT", true, 81},
                                          {"SACKS", true, 81}}};

}  // namespace

const Arrangement* ArrangementFor(const QString& position) {
  // Two texts may share one layout: "QB" and "All Off." both give the quarterback's.
  const std::pair<const char*, const Arrangement*> layouts[] = {{"QB", &kQuarterback},
                                                                {"All Off.", &kQuarterback},
                                                                {"WR", &kReceiver},
                                                                {"TE", &kReceiver},
                                                                {"RB", &kRunningBack},
                                                                {"K", &kKicker},
                                                                {"All Def.", &kDefenceArrangement}};
  // The first matching text wins.
  for (const auto& [name, layout] : layouts)
    if (fw::SameText(position, name)) return layout;
  // Callers must check for nullptr before reading a layout.
  return nullptr;
}

}  // namespace football_positions
