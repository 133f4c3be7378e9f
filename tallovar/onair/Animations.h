#pragma once
// One step each of the on-air window's 1 ms animations. Each step moves its
// graphic a fixed distance; the step that finds the graphic at its end flips
// the window's flag (or the wipe's phase) and stops the animation's timer, so
// every start of the timer carries the graphic to its other rest.
#include <QString>

namespace Scripts {

// The information bar slides out above the score strip, or back behind it.
void Bar();

// The yardage box drops out from the strip (below it at the top, above it at
// the bottom), or back behind it.
void DropDown();

// The yardage box at rest behind the strip, as the slide home leaves it: no
// text (nothing is on air for a preview to show) and no wipe under way that
// would write one.
void YardageBoxIn();

// The yardage wipe: the strip widens over the box, the box takes the new text
// and picture, and the strip narrows again.
void Swipe(const QString& text);

}  // namespace Scripts
