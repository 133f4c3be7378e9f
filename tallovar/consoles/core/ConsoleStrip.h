#pragma once
// Where the score strip stands on air. Its side is the on-air
// ScoreboardPosition; nudges shift it off its seat, and top, bottom and
// re-seat put it back on one, taking the bar and the box in behind it.
#include "tallovar/consoles/core/ConsolePart.h"

class ConsoleStrip : ConsolePart {
 public:
  static constexpr int kNudge = 2;

  explicit ConsoleStrip(fw::Window& console) : ConsolePart(console) {}

  // Shifts the strip and the yardage box by `pixels`, and the bar with them
  // when it `takesBar`.
  void Nudge(bool vertical, int pixels, bool takesBar);
  void SeatTop();
  // At the bottom the strip would cover a lower third that is on air: then
  // nothing moves and the answer is false.
  bool SeatBottom();
  // Back on the seat of the side it is on.
  void Reseat();
};
