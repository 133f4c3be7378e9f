#include "common/Escaping.h"

#include "framework/Text.h"

namespace common {

QString EscapeCaret(const QString& text) { return fw::ReplaceAll(text, QStringLiteral("'"), QStringLiteral("^")); }

QString UnescapeCaret(const QString& text) { return fw::ReplaceAll(text, QStringLiteral("^"), QStringLiteral("'")); }

}  // namespace common
