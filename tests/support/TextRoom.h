#pragma once
// Finds the texts of a window that an operator cannot read whole: a caption,
// label, field text, list row or pop-up row wider or taller than the room its
// control gives it (the right edge too), a text that a control stacked above it
// covers, one drawn below the window's smallest text size, and a caption or pop-up
// face shown shortened without its whole text as tool tip. A typed field's text
// scrolls sideways: only its height must fit. Measured in the fonts and the style
// the display draws with.
#include <QStringList>

#include "framework/windows/Window.h"

namespace ui {

// One line per text found, naming the control and saying what is wrong; empty
// when every text of the window's showing controls reads whole. A horizontal scroll
// bar counts as a finding on every list but those named as scrolling sideways.
QStringList CutTexts(const fw::Window& window, const QStringList& sideways = {});
// A test failure for each text CutTexts finds, naming the state the window is in.
void ExpectReadsWhole(const fw::Window& window, const QString& state, const QStringList& sideways = {});

// A 200-character name, far longer than any field or caption that shows it, with
// blanks to break it at.
QString LongName(const QString& first);
// Each row of each pop-up list and combo box of the window that shows, chosen as from
// its list (each choice run through the window's handlers), and the window checked
// after each choice.
void ChooseEveryRowThenExpectWhole(const fw::Window& window, const QStringList& sideways = {});
// A long name in every typed field of the window that shows, then the window checked.
void TypeLongNamesThenExpectWhole(const fw::Window& window, const QStringList& sideways = {});

}  // namespace ui
