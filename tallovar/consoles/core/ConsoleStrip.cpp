/*
 * Moves the on-air strip canvases by pixel offsets and seats the strip through
 * Scripts::MoveScoreboard, using the on-air ScoreboardPosition to know its side.
 */
#include "tallovar/consoles/core/ConsoleStrip.h"

#include <vector>

#include "framework/controls/Controls.h"
#include "tallovar/onair/Placement.h"
#include "tallovar/onair/wdw_Scoreboard.h"

void ConsoleStrip::Nudge(bool vertical, int pixels, bool takesBar) {
  std::vector<const char*> canvases = {"cvs_scoreboard", "cvs_yardage"};
  if (takesBar) canvases.push_back("cvs_bar");
  for (const char* name : canvases) {
    auto& canvas = OnAir().Get<fw::Canvas>(name);
    if (vertical)
      canvas.SetTop(canvas.Top() + pixels);
    else
      canvas.SetLeft(canvas.Left() + pixels);
  }
}

void ConsoleStrip::SeatTop() {
  Scripts::MoveScoreboard(true);
  // SeatTop records position 0 itself, but SeatBottom does not set the field.
  OnAir().ScoreboardPosition = 0;
}

bool ConsoleStrip::SeatBottom() {
  if (OnAir().Get<fw::Canvas>("lowerthird").Visible()) return false;
  Scripts::MoveScoreboard(false);
  return true;
}

// Position 1 means the bottom; any other value reseats the strip at the top.
void ConsoleStrip::Reseat() { Scripts::MoveScoreboard(OnAir().ScoreboardPosition != 1); }
