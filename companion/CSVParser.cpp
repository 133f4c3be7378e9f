#include "companion/CSVParser.h"

#include "framework/base/Failure.h"
#include "framework/base/Text.h"

namespace rostavel {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
// A quote, a line end or, outside quotes, a comma: what the syntax reads.
bool EndsRun(QChar c, bool quoted) { return c == u'"' || IsLineEnd(c) || (c == u',' && !quoted); }

}  // namespace

QString CSVMid::Substring(int start, int length) const {
  if (start > Count() || length <= 0) return {};
  return mChar.mid(start - 1, length);
}

QChar CSVMid::At(int position) const { return position >= 1 && position <= Count() ? mChar[position - 1] : QChar(); }

CSVParser::CSVParser(const QString& text, bool useFirstLine)
    : mMid(text), mLength(mMid.Count()), mUseFirstLine(useFirstLine) {
  MoveFirst();
}

void CSVParser::MoveFirst() {
  mOffset = 1;
  mLine = 1;
  mRecordLine = 0;
  mEOF = false;
  mError.clear();
  mFields.clear();
  mFieldNames.clear();
  if (mUseFirstLine) {
    ParseNextLine();
    for (const CSVField& field : mFields) mFieldNames << field.Value;
    mFields.clear();
  }
  ParseNextLine();
}

void CSVParser::MoveNext() { ParseNextLine(); }

const CSVField& CSVParser::IdxField(int index) const {
  if (index < 1 || index > FieldCount()) throw fw::Failure(QStringLiteral("No CSV field number %1").arg(index));
  return mFields[size_t(index - 1)];
}

const CSVField* CSVParser::Field(const QString& name) const {
  for (const CSVField& field : mFields)
    if (fw::SameText(field.Name, name)) return &field;
  return nullptr;
}

void CSVParser::ParseNextLine() {
  while (!mEOF) {
    if (mOffset > mLength) {
      mEOF = true;  // the last record stays current
      return;
    }
    const int line = mLine;
    std::vector<CSVField> fields;
    fields.reserve(mFields.size());  // records mostly have as many fields as the last
    bool recordEnded = false;
    bool blankLine = true;
    while (mOffset <= mLength && !recordEnded) {
      QString value;
      bool quoted = false;
      if (!ReadField(value, quoted, recordEnded)) {
        mEOF = true;
        return;
      }
      blankLine = blankLine && !quoted && value.isEmpty();
      fields.emplace_back(FieldName(int(fields.size())), value);
    }
    if (fields.size() == 1 && blankLine) continue;  // a blank line is no record
    mFields = std::move(fields);
    mRecordLine = line;
    return;
  }
}

const QString& CSVParser::FieldName(int index) {
  if (index < mFieldNames.size()) return mFieldNames[index];
  while (mNumberedNames.size() <= index) mNumberedNames << "field" + QString::number(mNumberedNames.size() + 1);
  return mNumberedNames[index];
}

bool CSVParser::ReadField(QString& value, bool& quoted, bool& recordEnded) {
  // Blanks and tabs before a field are dropped, also right after its opening quote.
  while (IsBlank(mMid.At(mOffset))) ++mOffset;
  const int openedOn = mLine;
  if (mMid.At(mOffset) == u'"') {
    quoted = true;
    ++mOffset;
    while (IsBlank(mMid.At(mOffset))) ++mOffset;
  }
  while (mOffset <= mLength) {
    const QChar c = mMid.At(mOffset);
    if (c == u'"') {
      if (mMid.At(mOffset + 1) == u'"') {  // a doubled quote stands for one
        value += c;
        mOffset += 2;
        continue;
      }
      // A quote followed (after blanks) by a comma, a line end or the end closes the field.
      int after = mOffset + 1;
      while (IsBlank(mMid.At(after))) ++after;
      const QChar next = mMid.At(after);
      if (after > mLength || next == u',' || IsLineEnd(next)) {
        mOffset = after;
        if (next == u',') ++mOffset;
        if (IsLineEnd(next)) PassLineEnd();
        recordEnded = next != u',';
        return true;
      }
      value += c;  // any other quote is part of the text
      ++mOffset;
    } else if (c == u',' && !quoted) {
      ++mOffset;
      return true;
    } else if (IsLineEnd(c)) {
      const int start = mOffset;
      PassLineEnd();
      if (!quoted) {
        recordEnded = true;
        return true;
      }
      value += mMid.Substring(start, mOffset - start);
    } else {  // a run of characters that mean nothing to the syntax, taken whole
      const int start = mOffset;
      do
        ++mOffset;
      while (mOffset <= mLength && !EndsRun(mMid.At(mOffset), quoted));
      value += mMid.Substring(start, mOffset - start);
    }
  }
  if (quoted) {
    mError = QString("Line %1 opens a quoted field that is never closed.").arg(openedOn);
    return false;
  }
  recordEnded = true;
  return true;
}

void CSVParser::PassLineEnd() {
  if (mMid.At(mOffset++) == u'\r' && mMid.At(mOffset) == u'\n') ++mOffset;
  ++mLine;
}

}  // namespace rostavel
