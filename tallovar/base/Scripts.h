#pragma once
// The running game's state that is not a property of the on-air window: what
// the set-up chose, which console is open, the clock's timer and the timing
// of the fade and the wipe. Every user reads and writes these directly, all on
// the main event loop.
#include <QColor>
#include <QString>
#include <cstdint>

#include "framework/windows/Window.h"

namespace Scripts {

inline QString Home;
inline QString Away;
inline QColor HomeColor = QColor(0, 0, 0);
inline QColor AwayColor = QColor(0, 0, 0);
inline QString Venue;
inline QString Net;
inline int32_t PeriodTime = 0;
inline fw::WeakWindow CurrentWindow;  // reads as none once its window has closed
inline QString wdw_control;
inline QString Number;
inline QString Position;
inline int32_t TimerRef = 0;
inline int32_t iTargetTicks = 0;
inline int32_t iDuration = 0;
inline int32_t refresh = 0;

namespace testing {
void Reset();  // every global back to its value at start, for the next test
}

}  // namespace Scripts
