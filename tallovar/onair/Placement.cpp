/*
 * Moves the score strip and carries the yardage box and the information bar with it. Both routines
 * reach the window through OnAir() at each call.
 */
#include "tallovar/onair/Placement.h"

#include "framework/base/Text.h"
#include "tallovar/onair/OnAir.h"

namespace Scripts {

using detail::OnAir;

namespace {
constexpr int kTopSeat = 52;
constexpr int kBottomSeat = 514;
}  // namespace

void MoveScoreboard(bool top) {
  wdw_Scoreboard& window = OnAir();
  auto& strip = window.Get<fw::Canvas>("cvs_scoreboard");
  strip.SetLeft(0);
  // At the bottom, the 59-high strip spans 514 to 573 of the 600-pixel window.
  strip.SetTop(top ? kTopSeat : kBottomSeat);
  window.ScoreboardPosition = top ? 0 : 1;
  window.DropDownOn = false;
  window.BarOn = false;
  auto& box = window.Get<fw::Canvas>("cvs_yardage");
  box.SetLeft(strip.Left() + 516);
  box.SetTop(strip.Top());
  auto& bar = window.Get<fw::Canvas>("cvs_bar");
  bar.SetLeft(strip.Left() + 122);
  // Three pixels below the strip's top: 55 for a strip seated at 52.
  bar.SetTop(strip.Top() + 3);
}

void MoveScoreboardDirection(const QString& direction, int32_t amount) {
  wdw_Scoreboard& window = OnAir();
  // Any other direction text, "Down" included, moves horizontally.
  const bool vertical = fw::SameText(direction, "Up");
  for (const char* name : {"cvs_scoreboard", "cvs_yardage", "cvs_bar"}) {
    auto& canvas = window.Get<fw::Canvas>(name);
    if (vertical)
      canvas.SetTop(canvas.Top() + amount);
    else
      canvas.SetLeft(canvas.Left() + amount);
  }
}

}  // namespace Scripts
