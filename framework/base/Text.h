#pragma once

#include <QString>

#include <cstdint>

namespace fw {

// Field n (1-based) of s split at delim; "" when n is out of range. Delimiters match
// with letter case, like ReplaceAll.
QString NthField(const QString& s, const QString& delim, int n);

// Number of fields of s split at delim; 0 for empty text, 1 when delim does not occur.
int CountFields(const QString& s, const QString& delim);

QString ReplaceAll(const QString& s, const QString& from, const QString& to);
QString Uppercase(const QString& s);

// Compares without regard to letter case.
bool SameText(const QString& a, const QString& b);

// The leading number of the text (blanks, sign, digits, point, exponent); 0 when there
// is none, so "12abc" is 12 and "abc" is 0.
double Val(const QString& s);

// Truncates toward zero, saturating at the int32 range; NaN gives 0.
int32_t ToInt32(double value);

// Plain decimal text, never exponent form; the shortest text that reads back the same.
QString Str(double value);

// Two digits with a leading zero: 5 gives "05".
QString Format2(int value);

// The number pattern "##.0": rounded to tenths, half away from zero, with the
// one digit after the point always shown and the whole part without leading
// zeros (12.66 gives "12.7", 4 gives "4.0", 0.25 gives ".3").
QString FormatTenths(double value);

// In a caption or label a single "&" is a hidden access mark and "&&" shows one "&".
// Literal makes operator or database text into a caption that shows it exactly (every
// "&" doubled); Shown is a caption as displayed ("&&" one "&", a single "&" nothing).
QString Literal(const QString& text);
QString Shown(const QString& caption);
// The caption as Qt's buttons, group boxes and tabs are given it: shown as this
// system shows captions, with no access mark of Qt's own.
QString QtCaption(const QString& caption);

// Characters (code points) in the text: a surrogate pair counts as one.
int CharacterCount(const QString& text);

}  // namespace fw
