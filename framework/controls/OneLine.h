#pragma once
#include <QValidator>

namespace fw {

// What a one-line field holds, whichever way the text came in (typed, pasted,
// dropped or written by code): a tab or line break becomes a blank, and the
// length limit counts characters, cutting from what was just put in and never
// splitting a character in two.
//
// A field hands over its whole text at every key; only what differs from the text
// last accepted (the span just put in at the cursor) is looked at, so typing into a
// long line costs the same at every key.
class OneLineRules : public QValidator {
 public:
  using QValidator::QValidator;
  int Limit() const { return limit_; }
  void SetLimit(int characters) {
    limit_ = characters > 0 ? characters : 0;
    accepted_.clear();
  }
  State validate(QString& text, int& cursor) const override;
  // The characters the rules have looked at one by one so far (their work).
  qint64 Examined() const { return examined_; }

 private:
  // The text as last accepted and its length in characters.
  mutable QString accepted_;
  mutable qsizetype acceptedCharacters_ = 0;
  mutable qint64 examined_ = 0;
  int limit_ = 0;
};

// Text from elsewhere (a file, a list cell) made one line as a field keeps it: a tab or
// line break becomes a blank, and any other control character is dropped.
QString OneLineText(QString text);

}  // namespace fw
