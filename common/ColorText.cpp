/*
 * Converts colours to and from stored text: writing drops alpha and gives upper-case hex, so (255,
 * 128, 0) becomes "&hFF8000"; reading checks the prefix, the digits and the length, and gives
 * black on any failure.
 */
#include "common/ColorText.h"

#include <algorithm>

namespace common {

QString ColorToText(const QColor& color) {
  const QRgb rgb = color.rgb() & 0xFFFFFF;
  return "&h" + QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

QColor ColorFromText(const QString& text) {
  QString digits = text.trimmed();
  if (digits.startsWith(QStringLiteral("&h"), Qt::CaseInsensitive))
    digits.remove(0, 2);
  else if (digits.startsWith(u'#'))
    digits.remove(0, 1);
  else
    return Qt::black;
  const bool hex = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
  });
  if (!hex || (digits.size() != 6 && digits.size() != 8)) return Qt::black;
  // The alpha bits are forced on, so every colour read is opaque.
  return QColor::fromRgb(QRgb(digits.right(6).toUInt(nullptr, 16) | 0xFF000000));
}

}  // namespace common
