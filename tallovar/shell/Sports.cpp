/*
 * Holds the fixed table of three sports and finds a row by name, letter case ignored. Each row
 * reaches its console and statistics editor through Reach, which returns the single window of type
 * W as its base As.
 */
#include "tallovar/shell/Sports.h"

#include "common/Sports.h"
#include "framework/base/Text.h"
#include "framework/windows/Window.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tallovar/stats_editors/wdw_Stats_Football.h"

namespace {

// One instance per window type, so each row stores a plain function pointer; As gives every
// console entry the same type, ScoreConsole& (*)().
template <class W, class As = W>
As& Reach() {
  return fw::Single<W>();
}

const Sport kSports[] = {
    {"Basic",
     15,
     {.timeoutRadios = false, .sixPointButtons = true},
     Reach<wdw_ScoreControl, ScoreConsole>,
     nullptr},
    {"Basketball",
     20,
     {.timeoutRadios = true, .sixPointButtons = false},
     Reach<wdw_ScoreControl_Basketball, ScoreConsole>,
     Reach<wdw_Stats_Basketball, fw::Window>},
    {"Football",
     15,
     {.timeoutRadios = true, .sixPointButtons = true},
     Reach<wdw_ScoreControl_Football, ScoreConsole>,
     Reach<wdw_Stats_Football, fw::Window>},
};

}  // namespace

std::span<const Sport> Sports() { return kSports; }

const common::Sport& Sport::Facts() const { return common::SportNamed(name); }

const Sport* FindSport(const QString& name) {
  for (const Sport& sport : kSports)
    if (fw::SameText(name, sport.name)) return &sport;
  return nullptr;
}
