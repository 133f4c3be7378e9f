#include "framework/controls/OneLine.h"

#include "framework/base/Text.h"

#include <algorithm>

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

// Blanks for tabs and line breaks ("\r\n" is one break) in text[from, to), keeping the
// cursor on the same character; `to` follows what is removed.
void Flatten(QString& text, qsizetype from, qsizetype& to, int& cursor) {
  for (qsizetype i = from; i < to; ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      text.remove(i, 1);  // the "\n" that follows becomes the blank
      if (i + 1 < cursor) --cursor;
      if (i < to) --to;
    }
    if (IsLineBreak(text[i])) text[i] = u' ';
  }
}

// The UTF-16 length of the character that ends at `end`.
int LengthBefore(const QString& text, int end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

// Where `text` differs from `before` when something was put in, or taken out, just
// before the cursor: [from, to) of `text`, or of `before` when it shrank. False when
// the change is of another shape (the whole text is then new).
bool ChangedSpan(const QString& before, const QString& text, int cursor, qsizetype& from, qsizetype& to) {
  const qsizetype grown = text.size() - before.size();
  from = grown >= 0 ? cursor - grown : cursor;
  to = grown >= 0 ? cursor : cursor - grown;
  const qsizetype tail = text.size() - (grown >= 0 ? to : from);
  if (from < 0 || tail < 0 || cursor > text.size()) return false;
  // Compared whole, as memory: the rules need not look at these characters again.
  return QStringView(text).first(from) == QStringView(before).first(from) &&
         QStringView(text).last(tail) == QStringView(before).last(tail);
}

}  // namespace

QValidator::State OneLineRules::validate(QString& text, int& cursor) const {
  qsizetype from = 0, to = 0;
  qsizetype characters = 0;
  if (!accepted_.isNull() && ChangedSpan(accepted_, text, cursor, from, to)) {
    const bool shrank = text.size() < accepted_.size();
    const QString& spanText = shrank ? accepted_ : text;
    examined_ += to - from;
    const qsizetype spanCharacters = CharacterCount(QStringView(spanText).sliced(from, to - from).toString());
    characters = acceptedCharacters_ + (shrank ? -spanCharacters : spanCharacters);
    if (shrank) to = from;  // nothing new to flatten
  } else {
    from = 0;
    to = text.size();
    examined_ += to;
    characters = CharacterCount(text);
  }
  const qsizetype before = to;
  Flatten(text, from, to, cursor);
  characters -= before - to;  // each "\r\n" became one blank
  int excess = limit_ > 0 ? int(characters) - limit_ : 0;
  // What was just put in ends at the cursor: the excess goes from there, then from the end.
  for (; excess > 0 && cursor > 0; --excess, --characters) {
    const int length = LengthBefore(text, cursor);
    text.remove(cursor - length, length);
    cursor -= length;
  }
  for (; excess > 0; --excess, --characters) text.chop(LengthBefore(text, int(text.size())));
  accepted_ = text;
  acceptedCharacters_ = characters;
  return Acceptable;
}

QString OneLineText(QString text) {
  // Most texts are one line already: they go back untouched, sharing their characters.
  // (The control characters are U+0000 to U+001F and U+007F to U+009F.)
  const auto special = [](QChar c) { return c < u' ' || (c >= u'\x7f' && c <= u'\x9f') || IsLineBreak(c); };
  if (std::none_of(text.cbegin(), text.cend(), special)) return text;
  int cursor = 0;
  qsizetype end = text.size();
  Flatten(text, 0, end, cursor);
  text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  return text;
}

}  // namespace fw
