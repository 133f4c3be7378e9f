/*
 * Basic-style text helpers: fields split at a case-sensitive delimiter, Val taking only the
 * leading number of a text, Str and FormatTenths writing numbers without exponent form, and the
 * caption "&" rules. Val finds the number with leadingNumberLength and, when the number overflows
 * or underflows, asks decimalMagnitude whether to give infinity or zero.
 */
#include "framework/base/Text.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>

namespace fw {

QString NthField(const QString& s, const QString& delim, int n) {
  if (n < 1 || s.isEmpty()) return QString();
  // An empty delimiter never splits, so the whole text is field 1 alone.
  if (delim.isEmpty()) return n == 1 ? s : QString();
  // Split keeps empty fields: "a,,b" at "," gives "" as field 2.
  const QStringList fields = s.split(delim);
  return n <= fields.size() ? fields[n - 1] : QString();
}

int CountFields(const QString& s, const QString& delim) {
  if (s.isEmpty()) return 0;
  if (delim.isEmpty()) return 1;
  return int(s.count(delim)) + 1;
}

QString ReplaceAll(const QString& s, const QString& from, const QString& to) {
  if (from.isEmpty()) return s;
  return QString(s).replace(from, to);
}

QString Uppercase(const QString& s) { return s.toUpper(); }

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the number at the start of text[from..], 0 when none.
qsizetype leadingNumberLength(const QString& text, qsizetype from) {
  qsizetype i = from;
  const auto at = [&](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
  if (at(i) == u'+' || at(i) == u'-') ++i;
  qsizetype digits = 0;
  while (isDigit(at(i))) ++i, ++digits;
  if (at(i) == u'.') {
    ++i;
    while (isDigit(at(i))) ++i, ++digits;
  }
  // A sign or point without digits, such as "-.", is no number.
  if (digits == 0) return 0;
  if (at(i) == u'e' || at(i) == u'E') {
    qsizetype j = i + 1;
    if (at(j) == u'+' || at(j) == u'-') ++j;
    // The exponent counts only when a digit follows, so "12e" and "3E+" give lengths 2 and 1.
    if (isDigit(at(j))) {
      while (isDigit(at(j))) ++j;
      i = j;
    }
  }
  return i - from;
}

// Power of ten of the leading digit of an unsigned number text ("123" is 2, "0.01" is -2).
long decimalMagnitude(const QByteArray& number) {
  const qsizetype e = number.indexOf('e') >= 0 ? number.indexOf('e') : number.indexOf('E');
  const QByteArray mantissa = e >= 0 ? number.left(e) : number;
  long exponent = 0;
  if (e >= 0) {
    // A "+" after the exponent mark is skipped; leadingNumberLength includes the mark only when a
    // sign or digit follows it.
    const QByteArray text = number.mid(e + (number[e + 1] == '+' ? 2 : 1));
    if (std::from_chars(text.cbegin(), text.cend(), exponent).ec != std::errc())
      exponent = text.startsWith('-') ? -100000 : 100000;
  }
  const qsizetype point = mantissa.contains('.') ? mantissa.indexOf('.') : mantissa.size();
  const qsizetype firstNonZero = [&] {
    for (qsizetype i = 0; i < mantissa.size(); ++i)
      if (mantissa[i] >= '1' && mantissa[i] <= '9') return i;
    return point;
  }();
  // Example: "0.01" has point 1 and its first nonzero digit at 3, giving -2; "1e400" gives 0 +
  // 400.
  return exponent + (firstNonZero < point ? point - firstNonZero - 1 : point - firstNonZero);
}

}  // namespace

double Val(const QString& s) {
  qsizetype start = 0;
  while (start < s.size() && (s[start] == u' ' || s[start] == u'\t')) ++start;
  const qsizetype length = leadingNumberLength(s, start);
  if (length == 0) return 0;
  QByteArray number = s.mid(start, length).toLatin1();
  const bool negative = number.startsWith('-');
  // from_chars takes no "+", and decimalMagnitude expects unsigned text, so the sign is applied
  // afterwards.
  if (number.startsWith('+') || negative) number.remove(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.cbegin(), number.cend(), value);
  // Out of range: "1e400" becomes infinity and "1e-400" zero, by the magnitude of the leading
  // digit.
  if (error == std::errc::result_out_of_range)
    value = decimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  // Both int32 limits are exact doubles, so larger values clamp.
  if (value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(value);  // truncates toward zero
}

QString Str(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (value == 0) return QStringLiteral("0");  // also for -0
  char buffer[400];                            // the longest fixed form of a double is about 330 characters
  // Fixed format without a precision gives the shortest digits that read back the same value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString Format2(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString FormatTenths(double value) {
  // Example: 12.66 gives 127 tenths, printed "12.7"; -0.25 gives -3, printed "-.3" with no whole
  // part.
  const long long tenths = std::llround(value * 10);  // halves away from zero
  const long long size = tenths < 0 ? -tenths : tenths;
  const QString whole = size >= 10 ? QString::number(size / 10) : QString();
  return (tenths < 0 ? "-" : "") + whole + "." + QString::number(size % 10);
}

QString Literal(const QString& text) { return QString(text).replace('&', QStringLiteral("&&")); }

QString QtCaption(const QString& caption) { return Literal(Shown(caption)); }

QString Shown(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
      shown += u'&';
      ++i;
    }
  }
  return shown;
}

int CharacterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    ++count;
    // An unpaired surrogate counts as one character on its own.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  return count;
}

}  // namespace fw
