/*
 * Finds each slide timer by name on the single on-air window; a non-zero mode counts as running,
 * and Start acts only from 0.
 */
#include "tallovar/consoles/core/Slides.h"

#include "framework/controls/Controls.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace slides {

bool Running(const char* timer) { return fw::Single<wdw_Scoreboard>().Get<fw::Timer>(timer).Mode() != 0; }

void Start(const char* timer) {
  auto& slide = fw::Single<wdw_Scoreboard>().Get<fw::Timer>(timer);
  if (slide.Mode() != 0) return;
  slide.SetMode(2);
  slide.Fire();
}

}  // namespace slides
