#pragma once
#include <QValidator>

namespace fw {

// What a one-line field holds, whichever way the text came in (typed, pasted,
// dropped or written by code): a tab or line break becomes a blank, and the
// length limit counts characters, cutting from what was just put in and never
// splitting a character in two.
class OneLineRules : public QValidator {
 public:
  using QValidator::QValidator;
  int Limit() const { return limit_; }
  void SetLimit(int characters) { limit_ = characters > 0 ? characters : 0; }
  State validate(QString& text, int& cursor) const override;

 private:
  int limit_ = 0;
};

// Text from elsewhere (a file, a list cell) made one line as a field keeps it: a tab or
// line break becomes a blank, and any other control character is dropped.
QString OneLineText(QString text);

}  // namespace fw
