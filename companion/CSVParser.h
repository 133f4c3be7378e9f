#pragma once
// A comma-separated text read record by record: fields separated by commas, records
// ended by CR, LF or CR LF outside double quotes, quoted fields that may hold commas,
// line ends and doubled quotes. Blank lines make no record; a quoted field that is
// never closed is an error naming the line where it opened.
#include <QString>
#include <QStringList>
#include <vector>

namespace rostavel {

// One field of a record: its name (from the header line, else "field" and its number)
// and its value.
class CSVField {
 public:
  CSVField(QString name, QString value) : Name(std::move(name)), Value(std::move(value)) {}
  QString Name;
  QString Value;
};

// The text's characters by position, counting from 1.
class CSVMid {
 public:
  explicit CSVMid(QString text) : mChar(std::move(text)) {}
  // At most `length` characters from `start` on; empty past the end.
  QString Substring(int start, int length) const;
  // The character at a position; a null character past the end.
  QChar At(int position) const;
  int Count() const { return int(mChar.size()); }

 private:
  QString mChar;
};

class CSVParser {
 public:
  // With the header option on, the first record names the fields instead. On return the
  // first record is current, or Eof() is true when the text holds none.
  CSVParser(const QString& text, bool useFirstLine);

  // Reads the next record; at the end Eof() turns true and the last record stays current.
  void MoveNext();
  bool Eof() const { return mEOF; }
  int FieldCount() const { return int(mFields.size()); }
  // Counting from 1; a failure outside 1 to FieldCount().
  const CSVField& IdxField(int index) const;
  // The first field so named, letter case ignored; nullptr when there is none.
  const CSVField* Field(const QString& name) const;
  // Back to the first record, as after construction.
  void MoveFirst();

  // The line of the text on which the current record starts, counting from 1.
  int LineNumber() const { return mRecordLine; }
  // Why the text cannot be read to its end (reading stops there); empty while it can.
  QString Error() const { return mError; }

 private:
  void ParseNextLine();
  // Reads one field from mOffset on; false when the text ran out inside quotes.
  bool ReadField(QString& value, bool& quoted, bool& recordEnded);
  void PassLineEnd();  // past CR, LF or CR LF
  // The name of the field at an index from 0: the header's, or "field" and its number
  // (made once for all records).
  const QString& FieldName(int index);

  CSVMid mMid;
  int mOffset = 1;
  int mLength = 0;
  QStringList mFieldNames;
  QStringList mNumberedNames;
  std::vector<CSVField> mFields;
  bool mUseFirstLine = false;
  bool mEOF = false;
  int mLine = 1;        // the line mOffset stands on
  int mRecordLine = 0;  // the line the current record starts on
  QString mError;
};

}  // namespace rostavel
