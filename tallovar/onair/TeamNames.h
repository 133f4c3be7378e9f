#pragma once
#include "tallovar/base/GameTeams.h"

namespace Scripts {

// Puts a new game's teams on air: short names on the strip, full names on both
// boards, colour tiles, venue and network, each text fitted to its label and
// each pair of team names at one common size. Creates the on-air window when
// none is open.
void PresentTeamsOnAir(const GameTeams& teams);

}  // namespace Scripts
