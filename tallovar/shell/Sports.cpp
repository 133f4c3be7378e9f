#include "tallovar/shell/Sports.h"

#include "common/Schema.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"

namespace {

template <class Console>
ScoreConsole& Reach() {
  return fw::Single<Console>();
}

const Sport kSports[] = {
    {"Basic", 15, nullptr, {.timeoutRadios = false, .sixPointButtons = true}, Reach<wdw_ScoreControl>},
    {"Basketball",
     20,
     &common::table::Basketball,
     {.timeoutRadios = true, .sixPointButtons = false},
     Reach<wdw_ScoreControl_Basketball>},
    {"Football",
     15,
     &common::table::Football,
     {.timeoutRadios = true, .sixPointButtons = true},
     Reach<wdw_ScoreControl_Football>},
};

}  // namespace

std::span<const Sport> Sports() { return kSports; }

const Sport* FindSport(const QString& name) {
  for (const Sport& sport : kSports)
    if (fw::SameText(name, sport.name)) return &sport;
  return nullptr;
}
