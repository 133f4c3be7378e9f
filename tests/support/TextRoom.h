#pragma once
// Finds the texts of a window that an operator cannot read whole: a caption,
// label, field text, list row or pop-up row wider or taller than the room its
// control gives it (the right edge too), and a text that a control stacked
// above it covers. Measured in the fonts and the style the display draws with.
#include <QStringList>

#include "framework/Window.h"

namespace ui {

// One line per text found, naming the control and saying what is wrong; empty
// when every text of the window's showing controls reads whole. A horizontal scroll
// bar counts as a finding on every list but those named as scrolling sideways.
QStringList CutTexts(const fw::Window& window, const QStringList& sideways = {});

}  // namespace ui
