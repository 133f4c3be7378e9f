#pragma once
// How the on-air routines reach the on-air window: through its single-instance
// accessor at every step, so a routine run while the window is closed works on
// a fresh one with its design values.
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace Scripts::detail {

inline wdw_Scoreboard& OnAir() { return fw::Single<wdw_Scoreboard>(); }

}  // namespace Scripts::detail
