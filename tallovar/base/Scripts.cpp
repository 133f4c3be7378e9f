/*
 * Returns every game-state global to its starting value, colours to black, so state from one test
 * does not carry into the next.
 */
#include "tallovar/base/Scripts.h"

void Scripts::testing::Reset() {
  Home.clear();
  Away.clear();
  HomeColor = QColor(0, 0, 0);
  AwayColor = QColor(0, 0, 0);
  Venue.clear();
  Net.clear();
  PeriodTime = 0;
  CurrentWindow = {};
  wdw_control.clear();
  Number.clear();
  Position.clear();
  TimerRef = 0;
  iTargetTicks = 0;
  iDuration = 0;
  refresh = 0;
}
