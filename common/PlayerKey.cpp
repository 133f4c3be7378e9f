#include "common/PlayerKey.h"

#include "common/Escaping.h"
#include "framework/Text.h"

namespace common {

PlayerKey SplitPlayerName(const QString& listText) {
  const QString blank = QStringLiteral(" ");
  return {fw::NthField(listText, blank, 1), fw::NthField(listText, blank, 2)};
}

QString PlayerListText(const QString& storedFirst, const QString& storedLast) {
  return UnescapeCaret(storedFirst) + " " + UnescapeCaret(storedLast);
}

}  // namespace common
