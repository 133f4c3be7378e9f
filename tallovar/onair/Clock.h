#pragma once
// The game clock on the on-air window: its text, the 0.1 s tick and the reset.
#include <QString>
#include <cstdint>

namespace fw {
class PushButton;
}

namespace Scripts {

// The most whole minutes the clock holds. Its text shows them in two digits at most
// ("99:59"): that is what the on-air strip's clock box shows at full size inside its
// frame (from "100:00" on the digits run into the box's edges), what the clock editor's
// two-digit minutes field reads back and takes, and more than any sport's period. A
// period longer is refused at the game's start, and no step goes past it, so nothing
// the clock adds to its minutes can overflow.
inline constexpr int32_t MaxMinutes = 99;
// The most whole seconds the clock shows: a second more is the next minute.
inline constexpr int32_t MaxSeconds = 59;

// "M:SS": the minutes without leading zeros and the whole seconds (fraction
// dropped) as two digits.
QString ClockText(int32_t minutes, double seconds);

// Seconds put back on the nearest tenth, so repeated tenth steps never drift.
double OnTenth(double seconds);

// Writes the text to txt_time, then gives txt_timecom and txt_timeFS its text.
void ShowClock(const QString& text);

// One tick of the running clock; holds at "0:00".
void Clock();

// Stops a running clock (the button reads anything but "Run Clock") and sets
// it to whole minutes; the button then reads "Run Clock".
void ResetTime(fw::PushButton& button, int32_t minutes);

}  // namespace Scripts
