#pragma once
// Pieces the set-up window and the team database editor share.
#include <QColor>
#include <QString>

#include "framework/controls/Control.h"

namespace fw {
class Shape;
}

// The team-colour swatches and their design colours.
inline const QColor kHomeDesignColor(0x12, 0x1E, 0x3C);
inline const QColor kAwayDesignColor(0xBB, 0x00, 0x00);
fw::Props SwatchProps(const QColor& fill);
// A press on a swatch: the colour picker, starting from the swatch's colour
// (cancel keeps it). The press is passed on (false): neither form does
// anything with a press of its own, so both forms' swatches answer alike.
bool PickSwatchColor(fw::Shape& swatch);

// A caution alert whose default button is "Cancel"; true when the operator
// chose the action's own button.
bool Confirm(const QString& message, const QString& explanation, const QString& goCaption);
