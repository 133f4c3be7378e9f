#pragma once

#include <QString>

namespace common {

// Stored texts never hold an apostrophe: it is kept as "^" and shown as an apostrophe again.
QString EscapeCaret(const QString& text);
QString UnescapeCaret(const QString& text);

}  // namespace common
