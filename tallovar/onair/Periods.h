#pragma once
// The period on air: the period layout with the clock beside the period text,
// and the break layout where a wider break text takes the clock's place.
#include <QString>

namespace Scripts {

// Shows the period text unchanged on all three copies, in the period layout.
void Quarter(const QString& text);

// The break layout: true for half time ("HALFTIME" on the strip, "HALF" on
// both boards), false for the end of the game ("FINAL" everywhere).
void halftime(bool half);

}  // namespace Scripts
