#pragma once
// The rows a select gives and the record a caller fills: fields read as text,
// numbers or flags, a record set that updates its row by rowid, the row a select
// stands on handed over where it stands, and the columns of a row to insert.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace fw {

struct DatabaseConnection;  // the open file and its error state, shared with record sets

// One value of the current row, converted as the reader asks: text holding digits reads
// as that number, a double reads as an integer by truncation, the text "True" in any
// letter case reads as true, and a missing value reads as 0, "" or false.
class DatabaseField {
 public:
  DatabaseField(QString name, QVariant value);
  QString Name() const;
  QString StringValue() const;
  int32_t IntegerValue() const;
  double DoubleValue() const;
  bool BooleanValue() const;
  QVariant Value() const;

 private:
  QString name_;
  QVariant value_;
};

// The rows of one select, read whole when it ran. A record set made by
// Database::SelectRows can change the row it stands on (Edit, Set..., Update); the row is
// found again by its rowid. Field names match without regard to letter case.
class RecordSet {
 public:
  bool Eof() const;
  void MoveNext();
  int RecordCount() const;
  int FieldCount() const;
  // Throws NilObjectException for a name the select did not return.
  DatabaseField Field(const QString& name) const;
  DatabaseField IdxField(int oneBased) const;

  // Past the last row Edit, the setters and Update do nothing, so an update of a key
  // that matched no row changes nothing.
  void Edit();
  void SetField(const QString& name, const QVariant& value);
  void SetString(const QString& name, const QString& value);
  void SetInteger(const QString& name, int64_t value);
  void SetBoolean(const QString& name, bool value);  // stored as 1 or 0
  void SetDouble(const QString& name, double value);
  // Writes the changed fields of the current row back; false (and the connection's
  // error flag) when the database refuses.
  bool Update();
  void Close();

 private:
  friend class Database;
  struct Source {
    std::shared_ptr<DatabaseConnection> connection;
    QString table;  // empty: the rows cannot be updated
    QStringList columns;
    std::vector<QVariantList> rows;
    std::vector<int64_t> rowids;
  };
  explicit RecordSet(Source source);
  int columnIndex(const QString& name) const;

  Source source_;
  std::size_t current_ = 0;
  bool editing_ = false;
  std::vector<bool> changed_;
};

// The row a select stands on, read where it stands (Database::SQLSelectEach): nothing
// is copied but what is asked for. Values convert as a DatabaseField converts them.
// Valid only while it is handed over.
class SelectedRow {
 public:
  int ColumnCount() const;
  // Throw NilObjectException for a column the select did not return.
  QVariant Value(int oneBased) const;  // as a record set holds it
  QString Text(int oneBased) const;
  double Double(int oneBased) const { return Field(oneBased).DoubleValue(); }
  bool Boolean(int oneBased) const { return Field(oneBased).BooleanValue(); }

 private:
  friend class Database;
  explicit SelectedRow(sqlite3_stmt* statement) : statement_(statement) {}
  int Column(int oneBased) const;
  DatabaseField Field(int oneBased) const { return DatabaseField(QString(), Value(oneBased)); }
  sqlite3_stmt* statement_;
};

// The columns of a row to insert; names must be plain identifiers, values are bound.
class DatabaseRecord {
 public:
  void Column(const QString& name, const QString& value);
  void IntegerColumn(const QString& name, int64_t value);
  void BooleanColumn(const QString& name, bool value);  // stored as 1 or 0
  void DoubleColumn(const QString& name, double value);
  void Set(const QString& name, const QVariant& value);  // a bool is stored as 1 or 0
  const std::vector<std::pair<QString, QVariant>>& columns() const;

 private:
  std::vector<std::pair<QString, QVariant>> columns_;
};

}  // namespace fw
