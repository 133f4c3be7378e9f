#include "common/Escaping.h"

namespace common {

// A text without the character goes back as it came, sharing its characters.
QString EscapeCaret(QString text) {
  text.replace(u'\'', u'^');
  return text;
}

QString UnescapeCaret(QString text) {
  text.replace(u'^', u'\'');
  return text;
}

}  // namespace common
