#pragma once

#include <QColor>
#include <QString>

namespace common {

// Colours are stored as text: "&hRRGGBB" with upper-case hex digits.
QString ColorToText(const QColor& color);

// Reads "&hRRGGBB" (any letter case) or "#RRGGBB"; "&hAARRGGBB" keeps the last six digits.
// Text that is no colour gives black.
QColor ColorFromText(const QString& text);

}  // namespace common
