#pragma once

#include <QString>

namespace common {

// Stored texts never hold an apostrophe: it is kept as "^" and shown as an apostrophe again.
QString EscapeCaret(QString text);
QString UnescapeCaret(QString text);

}  // namespace common
