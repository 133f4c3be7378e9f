#pragma once
// Where the score strip sits, with the information bar and the yardage box
// kept behind it.
#include <QString>
#include <cstdint>

namespace Scripts {

// Seats the strip at the top (Top 52) or the bottom (Top 514), records the
// side, and takes the bar and the box off air behind it. Stops no timer.
void MoveScoreboard(bool top);

// Moves strip, box and bar together: vertically when the direction is "Up"
// (letter case ignored), else horizontally; negative amounts go up or left.
void MoveScoreboardDirection(const QString& direction, int32_t amount);

}  // namespace Scripts
