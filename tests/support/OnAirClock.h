#pragma once
// The on-air clock checked over a stall of the event loop (ui::StartThenStall).
#include <gtest/gtest.h>

#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

// The on-air clock, started at `fromSeconds`, counted one tenth for every 0.1 s
// it ran: no fewer than were due when the stall ended, no more than by the end
// of the chance after it. A second timer would count each tenth twice.
inline void ExpectClockCountedTheStall(const ui::Stalled& stalled, double fromSeconds) {
  const auto& air = *fw::IfOpen<wdw_Scoreboard>();
  const double counted = fromSeconds - (air.Minutes * 60 + air.Seconds);
  EXPECT_GE(counted, (stalled.leastMs / 100) / 10.0 - 0.05);
  EXPECT_LE(counted, stalled.mostMs / 1000.0 + 0.05);
}
