/*
 * Converts stored values into the text, number and flag forms callers ask for, and implements
 * record sets, the row a select stands on, and records to insert. A RecordSet holds rows read
 * whole, a cursor, an editing flag and one changed flag per column. Edit, the setters and Update
 * must come in that order, and Update writes back only the changed columns, finding the row by its
 * rowid through the connection shared with the Database. SelectedRow reads the statement's current
 * row directly, so it holds nothing of its own. DatabaseRecord keeps its columns in the order they
 * were first set.
 */
#include "framework/database/DatabaseRows.h"

#include <algorithm>

#include "framework/base/Failure.h"
#include "framework/base/Text.h"
#include "framework/database/DatabaseConnection.h"

namespace fw {

using database::columnOf;
using database::columnValue;
using database::quoted;
using database::requireIdentifier;
using database::runToEnd;
using database::Statement;
using database::textOf;

// ---- DatabaseField ----

DatabaseField::DatabaseField(QString name, QVariant value) : name_(std::move(name)), value_(std::move(value)) {}

QString DatabaseField::Name() const { return name_; }

QVariant DatabaseField::Value() const { return value_; }

// Doubles go through Str, blobs are decoded as UTF-8, null becomes an empty string, and any other
// value uses QVariant's text.
QString DatabaseField::StringValue() const {
  switch (value_.typeId()) {
    case QMetaType::Double:
      return Str(value_.toDouble());
    case QMetaType::QByteArray:
      return QString::fromUtf8(value_.toByteArray());
    default:
      return value_.isNull() ? QString() : value_.toString();
  }
}

int32_t DatabaseField::IntegerValue() const {
  // Integers go through double before ToInt32; any other type takes DoubleValue, so text such as
  // "42" is parsed by Val.
  if (value_.typeId() == QMetaType::LongLong) return ToInt32(double(value_.toLongLong()));
  return ToInt32(DoubleValue());
}

double DatabaseField::DoubleValue() const {
  switch (value_.typeId()) {
    case QMetaType::LongLong:
      return double(value_.toLongLong());
    case QMetaType::Double:
      return value_.toDouble();
    default:
      // Text and null are parsed from StringValue, so a null parses the empty string.
      return Val(StringValue());
  }
}

bool DatabaseField::BooleanValue() const {
  switch (value_.typeId()) {
    case QMetaType::LongLong:
      // Any nonzero number is true; other values are compared with "True" by SameText.
      return value_.toLongLong() != 0;
    case QMetaType::Double:
      return value_.toDouble() != 0;
    default:
      return SameText(StringValue(), QStringLiteral("True"));
  }
}

// ---- SelectedRow ----

int SelectedRow::ColumnCount() const { return sqlite3_column_count(statement_); }

int SelectedRow::Column(int oneBased) const {
  // Maps 1..ColumnCount to 0..ColumnCount-1: with 3 columns, 3 gives 2, while 0 or 4 throws.
  if (oneBased < 1 || oneBased > ColumnCount())
    throw NilObjectException(QStringLiteral("The select has no column number %1").arg(oneBased));
  return oneBased - 1;
}

QVariant SelectedRow::Value(int oneBased) const { return columnValue(statement_, Column(oneBased)); }

QString SelectedRow::Text(int oneBased) const {
  // Stored text, as most values are, goes straight into the string.
  sqlite3_value* value = columnOf(statement_, Column(oneBased));
  // A value of any other type converts through a DatabaseField, e.g. an integer 7 reads as "7".
  return sqlite3_value_type(value) == SQLITE_TEXT ? textOf(value) : Field(oneBased).StringValue();
}

// ---- RecordSet ----

RecordSet::RecordSet(Source source) : source_(std::move(source)), changed_(source_.columns.size(), false) {}

// True at once for an empty set, and after Close.
bool RecordSet::Eof() const { return current_ >= source_.rows.size(); }

void RecordSet::MoveNext() {
  // Moving on always ends editing and clears the changed flags, so edits not yet written by Update
  // are not saved.
  if (!Eof()) ++current_;
  editing_ = false;
  std::fill(changed_.begin(), changed_.end(), false);
}

int RecordSet::RecordCount() const { return int(source_.rows.size()); }

int RecordSet::FieldCount() const { return int(source_.columns.size()); }

int RecordSet::columnIndex(const QString& name) const {
  // A linear search in which the first name matching by SameText wins.
  for (int i = 0; i < source_.columns.size(); ++i)
    if (SameText(source_.columns[i], name)) return i;
  throw NilObjectException(QStringLiteral("The record set has no field named %1").arg(name));
}

DatabaseField RecordSet::Field(const QString& name) const { return IdxField(columnIndex(name) + 1); }

DatabaseField RecordSet::IdxField(int oneBased) const {
  if (oneBased < 1 || oneBased > FieldCount())
    throw NilObjectException(QStringLiteral("The record set has no field number %1").arg(oneBased));
  const int index = oneBased - 1;
  // Past the last row a field holds a null QVariant, so it reads as empty, 0 or false.
  return DatabaseField(source_.columns[index], Eof() ? QVariant() : source_.rows[current_][index]);
}

void RecordSet::Edit() {
  // Only sets made by SelectRows carry a table name.
  if (source_.table.isEmpty()) throw Failure(QStringLiteral("This record set cannot be edited"));
  editing_ = !Eof();
}

void RecordSet::SetField(const QString& name, const QVariant& value) {
  // The name is looked up before the Eof test, so an unknown field throws even past the last row.
  const int index = columnIndex(name);
  if (Eof()) return;
  if (!editing_) throw Failure(QStringLiteral("Edit must come before setting the field %1").arg(name));
  source_.rows[current_][index] = value;
  changed_[index] = true;
}

void RecordSet::SetString(const QString& name, const QString& value) { SetField(name, value); }

void RecordSet::SetInteger(const QString& name, int64_t value) { SetField(name, qlonglong(value)); }

void RecordSet::SetBoolean(const QString& name, bool value) { SetField(name, qlonglong(value ? 1 : 0)); }

void RecordSet::SetDouble(const QString& name, double value) { SetField(name, value); }

bool RecordSet::Update() {
  if (!editing_) return true;
  QStringList assignments;
  QVariantList values;
  for (int i = 0; i < FieldCount(); ++i) {
    if (!changed_[i]) continue;
    assignments << quoted(source_.columns[i]) + "=?";
    values << source_.rows[current_][i];
  }
  // Editing ends and the flags clear before the write, so a failed Update leaves the new values
  // only in memory and is not tried again.
  editing_ = false;
  std::fill(changed_.begin(), changed_.end(), false);
  if (assignments.isEmpty()) return true;
  // The rowid is the last parameter, matching WHERE rowid=?: changed columns b and d give SET
  // <b>=?,<d>=? with the values b, d and then the rowid.
  values << qlonglong(source_.rowids[current_]);
  const QString sql = "UPDATE " + quoted(source_.table) + " SET " + assignments.join(',') + " WHERE rowid=?";
  DatabaseConnection& connection = *source_.connection;
  Statement statement;
  if (!statement.prepare(connection, sql, values)) return false;
  if (!runToEnd(connection, statement.get(), [] {})) return false;
  connection.succeed();
  return true;
}

void RecordSet::Close() {
  // Columns and changed flags stay, so FieldCount is kept while Eof turns true.
  source_.rows.clear();
  source_.rowids.clear();
  current_ = 0;
  editing_ = false;
}

// ---- DatabaseRecord ----

void DatabaseRecord::Set(const QString& name, const QVariant& value) {
  // Names are checked when they are set, so a bad one fails before any SQL is built.
  requireIdentifier(name, "column");
  // A name already set, matched by SameText, keeps its place and takes the new value.
  for (auto& [column, stored] : columns_)
    if (SameText(column, name)) {
      stored = value;
      return;
    }
  columns_.emplace_back(name, value);
}

void DatabaseRecord::Column(const QString& name, const QString& value) { Set(name, value); }

void DatabaseRecord::IntegerColumn(const QString& name, int64_t value) { Set(name, qlonglong(value)); }

void DatabaseRecord::BooleanColumn(const QString& name, bool value) { Set(name, qlonglong(value ? 1 : 0)); }

void DatabaseRecord::DoubleColumn(const QString& name, double value) { Set(name, value); }

const std::vector<std::pair<QString, QVariant>>& DatabaseRecord::columns() const { return columns_; }

}  // namespace fw
