#pragma once
// The operator's small corrections of the on-air state: scores by a number of
// points and the clock by a second. None starts or stops the clock.
#include <cstdint>

namespace GlobalScoreboardControls {

void HomeP(int32_t points);
void AwayP(int32_t points);
// Lowering never goes below 0.
void HomeM(int32_t points);
void AwayM(int32_t points);

// One second forward; from 59 seconds on it carries to the next whole minute, but
// never past the clock's most minutes.
void Timeup();
// One second back, never below "0:00"; borrowing gives exactly 59 seconds.
void TimeDown();

}  // namespace GlobalScoreboardControls
