#include "framework/OneLine.h"

#include "framework/Text.h"

namespace fw {
namespace {

bool IsLineBreak(QChar c) {
  switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:    // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
      return true;
    default:
      return false;
  }
}

// Blanks for tabs and line breaks ("\r\n" is one break), keeping the cursor on the same character.
void Flatten(QString& text, int& cursor) {
  QString flat;
  flat.reserve(text.size());
  int flatCursor = cursor;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      if (i + 1 < cursor) --flatCursor;
      continue;  // the "\n" that follows becomes the blank
    }
    flat += IsLineBreak(text[i]) ? QChar(u' ') : text[i];
  }
  text = flat;
  cursor = flatCursor;
}

// The UTF-16 length of the character that ends at `end`.
int LengthBefore(const QString& text, int end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

}  // namespace

QValidator::State OneLineRules::validate(QString& text, int& cursor) const {
  Flatten(text, cursor);
  int excess = limit_ > 0 ? CharacterCount(text) - limit_ : 0;
  // What was just put in ends at the cursor: the excess goes from there, then from the end.
  for (; excess > 0 && cursor > 0; --excess) {
    const int length = LengthBefore(text, cursor);
    text.remove(cursor - length, length);
    cursor -= length;
  }
  for (; excess > 0; --excess) text.chop(LengthBefore(text, int(text.size())));
  return Acceptable;
}

QString OneLineText(QString text) {
  int cursor = 0;
  Flatten(text, cursor);
  text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  return text;
}

}  // namespace fw
