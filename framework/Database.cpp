/*
 * Wraps an SQLite file behind Database, RecordSet, DatabaseRecord and PreparedStatement, and
 * reports failure through a shared DatabaseConnection rather than through return values alone.
 * Every statement goes through Statement, which prepares exactly one statement, binds its
 * parameters and is finalized when it goes out of scope; runToEnd steps it and eachRow hands over
 * its rows. Each operation ends in succeed() or fail(), and Error, ErrorMessage, Busy and
 * FailureCause read what that left behind. Connect replaces the connection and checks the file's
 * tables; record sets and prepared statements hold the connection by shared pointer, so they
 * outlive the Database.
 */
#include "framework/Database.h"

#include "framework/BusyWait.h"
#include "framework/Failure.h"
#include "framework/Text.h"

#include <sqlite3.h>

#include <QDir>
#include <QStringEncoder>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace fw {

// The open file, shared by the Database and its record sets so that a record set can
// still update its row after the Database object is gone.
struct DatabaseConnection {
  // Null before Connect or after Connect failed; compile then reports openFailure, or that no
  // database is connected.
  sqlite3* handle = nullptr;
  bool error = false;
  // True when the failure's primary code was SQLITE_BUSY or SQLITE_LOCKED, meaning another
  // connection held a lock.
  bool busy = false;
  QString message;
  QString openFailure;  // why the file could not be opened; every later statement says so
  bool openBusy = false;
  int code = 0;     // the database's extended result code of the failure; 0: none, or not the database's
  int changed = 0;  // rows the last successful statement changed

  // sqlite3_close_v2 accepts a null handle, and it defers the close until every statement on the
  // handle is finalized.
  ~DatabaseConnection() { sqlite3_close_v2(handle); }

  void succeed() {
    error = false;
    busy = false;
    code = 0;
    message.clear();
  }
  // Always returns false, so a caller can write return connection.fail(...).
  bool fail(const QString& text, bool isBusy = false, int resultCode = 0) {
    error = true;
    busy = isBusy;
    code = resultCode;
    message = text;
    return false;
  }
  bool failFromDatabase() {
    const int extended = sqlite3_extended_errcode(handle);
    // The low byte of an extended code is its primary code; SQLITE_BUSY_SNAPSHOT, for example,
    // masks to SQLITE_BUSY.
    const int primary = extended & 0xFF;
    return fail(QString::fromUtf8(sqlite3_errmsg(handle)), primary == SQLITE_BUSY || primary == SQLITE_LOCKED,
                extended);
  }
};

namespace {

constexpr int kBusyTimeoutMs = 2000;
std::atomic<int> busyTimeoutMs{kBusyTimeoutMs};  // set by tests; read on the database's work queue too

struct InjectedFailure {
  int countdown = 0;  // the statement that fails; 0: none
  int counted = 0;
  QString message;
  int code = SQLITE_IOERR;
} injected;

// Counts a statement about to run; true, with the connection's error set, when a test
// asked for it to fail.
bool injectedFailure(DatabaseConnection& connection) {
  ++injected.counted;
  // A countdown of 3 lets two statements through and fails the third, then stays at 0 so later
  // statements run; counted keeps growing either way.
  if (injected.countdown <= 0 || --injected.countdown > 0) return false;
  connection.fail(injected.message, false, injected.code);
  return true;
}

bool isIdentifier(const QString& name) {
  // Only ASCII letters, digits and the underscore pass, and an empty name is refused.
  if (name.isEmpty()) return false;
  for (QChar c : name)
    if (!(c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
  return true;
}

void requireIdentifier(const QString& name, const char* what) {
  if (!isIdentifier(name)) throw Failure(QStringLiteral("Not a plain %1 name: %2").arg(what, name));
}

// Doubles any quote inside and wraps the name in double quotes, so a"b becomes "a""b".
QString quoted(const QString& identifier) { return '"' + QString(identifier).replace('"', "\"\"") + '"'; }

// The insertion of a row of the named columns, each value a parameter.
QString insertSql(const QString& table, const QStringList& columns) {
  requireIdentifier(table, "table");
  // With no columns every column takes its default: table Players gives INSERT INTO "Players"
  // DEFAULT VALUES.
  if (columns.isEmpty()) return "INSERT INTO " + quoted(table) + " DEFAULT VALUES";
  QStringList names;
  for (const QString& column : columns) {
    requireIdentifier(column, "column");
    names << quoted(column);
  }
  // Table Players with Name and Age gives INSERT INTO "Players" ("Name","Age") VALUES (?,?).
  return "INSERT INTO " + quoted(table) + " (" + names.join(',') + ") VALUES (" +
         QStringList(columns.size(), QStringLiteral("?")).join(',') + ")";
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  ~Statement() { sqlite3_finalize(statement_); }

  // Prepares exactly one statement and binds the parameters; false with the connection's
  // error set otherwise.
  bool prepare(DatabaseConnection& connection, const QString& sql, const QVariantList& params) {
    return compile(connection, sql) && bindAll(connection, params);
  }

  // Prepares exactly one statement, to be bound later; false with the connection's error
  // set otherwise.
  bool compile(DatabaseConnection& connection, const QString& sql) {
    // A Database whose Connect failed repeats that failure, with its busy flag, on every
    // statement.
    if (!connection.handle)
      return connection.openFailure.isEmpty() ? connection.fail(QStringLiteral("not connected to a database"))
                                              : connection.fail(connection.openFailure, connection.openBusy);
    // Counted before preparing, so the statement a test picked fails without reaching the engine.
    if (injectedFailure(connection)) return false;
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // Passing the byte size keeps SQLite inside the text; tail points to where the first statement
    // ends.
    if (sqlite3_prepare_v2(connection.handle, text.constData(), int(text.size()), &statement_, &tail) != SQLITE_OK)
      return connection.failFromDatabase();
    // SQLite returns OK with no statement when the text holds only blanks or comments.
    if (!statement_) return connection.fail(QStringLiteral("empty statement"));
    // Anything but whitespace after the first statement, even a comment, is refused, so a second
    // statement is never silently dropped.
    if (!QByteArray(tail).trimmed().isEmpty())
      return connection.fail(QStringLiteral("only one statement may be run at a time"));
    return true;
  }

  // Binds every parameter of the prepared statement, replacing what was bound before.
  // The texts' UTF-8 goes into one buffer kept with the statement, which reads each text
  // where it stands until it is bound again: a statement run for many rows copies no
  // value on the way.
  bool bindAll(DatabaseConnection& connection, const QVariantList& params) {
    // A count mismatch fails here rather than leaving some parameters unbound, which SQLite would
    // treat as NULL.
    if (sqlite3_bind_parameter_count(statement_) != params.size())
      return connection.fail(QStringLiteral("the statement takes %1 values, %2 were given")
                                 .arg(sqlite3_bind_parameter_count(statement_))
                                 .arg(params.size()));
    qsizetype room = 0;
    // Three bytes per UTF-16 unit covers any UTF-8 output: a BMP character needs at most 3 bytes,
    // and a surrogate pair's 4 fit in 2 × 3. Texts of 5 and 2 characters reserve 21 bytes.
    for (const QVariant& value : params) room += isText(value) ? 3 * value.toString().size() : 0;
    utf8_.resize(room);  // written whole before a text is bound, so it does not move under one
    // Every value starts with no text (offset -1), and the loop below records where each text
    // lands.
    texts_.assign(size_t(params.size()), {-1, 0});
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char* const start = utf8_.data();
    char* out = start;
    for (int i = 0; i < params.size(); ++i) {
      if (!isText(params[i])) continue;
      char* const text = out;
      out = encoder.appendToBuffer(out, params[i].toString());
      // The texts Al then Bo get offsets 0 and 2, each with size 2.
      texts_[size_t(i)] = {text - start, out - text};
    }
    for (int i = 0; i < params.size(); ++i) {
      const auto [offset, size] = texts_[size_t(i)];
      // SQLITE_STATIC makes SQLite read utf8_ in place, which holds only while this Statement
      // lives and until the next bindAll rewrites the buffer.
      const int bound = offset >= 0 ? sqlite3_bind_text64(statement_, i + 1, start + offset, sqlite3_uint64(size),
                                                           SQLITE_STATIC, SQLITE_UTF8)
                                    : bind(i + 1, params[i]);
      if (bound != SQLITE_OK) return connection.failFromDatabase();
    }
    return true;
  }

  sqlite3_stmt* get() const { return statement_; }

 private:
  enum class Kind { None, Integer, Real, Bytes, Text };
  static Kind kindOf(const QVariant& value) {
    // Null and invalid variants bind as NULL whatever their type.
    if (!value.isValid() || value.isNull()) return Kind::None;
    switch (value.typeId()) {
      case QMetaType::Bool:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::Long:
      case QMetaType::LongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
        return Kind::Integer;
      case QMetaType::Double:
      case QMetaType::Float:
        return Kind::Real;
      case QMetaType::QByteArray:
        return Kind::Bytes;
      default:
        // Any other type, QString included, is bound as its toString() text.
        return Kind::Text;
    }
  }
  static bool isText(const QVariant& value) { return kindOf(value) == Kind::Text; }

  // A value that is no text.
  int bind(int index, const QVariant& value) {
    switch (kindOf(value)) {
      case Kind::Integer:
        return sqlite3_bind_int64(statement_, index, value.toLongLong());  // a bool as 1 or 0
      case Kind::Real:
        return sqlite3_bind_double(statement_, index, value.toDouble());
      case Kind::Bytes: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the blob, since bytes is a local that ends when this
        // function returns.
        return sqlite3_bind_blob64(statement_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
      }
      default:
        return sqlite3_bind_null(statement_, index);
    }
  }

  sqlite3_stmt* statement_ = nullptr;
  QByteArray utf8_;                                     // the bound texts
  std::vector<std::pair<qsizetype, qsizetype>> texts_;  // each value's text in utf8_: offset (-1: none), size
};

// A column's value in the row the statement stands on, read in one call into the
// connection (each takes its lock): the value is then read where it stands, which is
// sound as a connection is used on one thread at a time.
sqlite3_value* columnOf(sqlite3_stmt* statement, int column) { return sqlite3_column_value(statement, column); }

QString textOf(sqlite3_value* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

QVariant columnValue(sqlite3_stmt* statement, int column) {
  sqlite3_value* value = columnOf(statement, column);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      // Integers come back as qlonglong, which DatabaseField's LongLong branches depend on.
      return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
      return textOf(value);
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
      return QVariant();
  }
}

// Steps a prepared statement to its end; the rows it yields go to onRow when given.
template <typename OnRow>
bool runToEnd(DatabaseConnection& connection, sqlite3_stmt* statement, OnRow onRow) {
  const RunningStatement running(sqlite3_db_handle(statement));
  for (;;) {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) return true;
    // Any result other than a row or done, busy included, ends the run with the engine's message.
    if (result != SQLITE_ROW) return connection.failFromDatabase();
    onRow();
  }
}

// Whether the file's tables include one of those expected (any, when none is).
bool holdsAny(const QStringList& tables, const QStringList& expected) {
  // An empty expected list accepts any file, even one with no tables.
  if (expected.isEmpty()) return true;
  return std::any_of(expected.begin(), expected.end(),
                     [&](const QString& table) { return tables.contains(table, Qt::CaseInsensitive); });
}

QString fileIsEmpty(const QString& path) {
  return QStringLiteral("the file \"%1\" is empty").arg(QDir::toNativeSeparators(path));
}

QString notTheProgramsDatabase(const QString& path) {
  return QStringLiteral("the file \"%1\" is not this program's database").arg(QDir::toNativeSeparators(path));
}

// Runs a select, handing the statement to onRow at each row it stands on; the columns'
// names to `names` first, when given.
template <typename OnRow>
bool eachRow(DatabaseConnection& connection, const QString& sql, const QVariantList& params, QStringList* names,
             OnRow onRow) {
  Statement statement;
  if (!statement.prepare(connection, sql, params)) return false;
  sqlite3_stmt* s = statement.get();
  // Names are read before stepping, so they are known even when no row matches.
  if (names)
    for (int i = 0; i < sqlite3_column_count(s); ++i) *names << QString::fromUtf8(sqlite3_column_name(s, i));
  if (!runToEnd(connection, s, [&] { onRow(s); })) return false;
  // Success is recorded only after the last row, so an error mid-way returns false after the
  // earlier rows were already handed to onRow.
  connection.succeed();
  return true;
}

}  // namespace

// ---- DatabaseField ----

DatabaseField::DatabaseField(QString name, QVariant value) : name_(std::move(name)), value_(std::move(value)) {}

QString DatabaseField::Name() const { return name_; }

QVariant DatabaseField::Value() const { return value_; }

// Doubles are formatted by Str and blobs are decoded as UTF-8; NULL gives an empty string.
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
  // A 64-bit integer passes through double on the way to ToInt32, so above 2^53 its low digits may
  // be rounded.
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
      // Text and NULL are converted by Val from their string form.
      return Val(StringValue());
  }
}

bool DatabaseField::BooleanValue() const {
  switch (value_.typeId()) {
    case QMetaType::LongLong:
      return value_.toLongLong() != 0;
    case QMetaType::Double:
      return value_.toDouble() != 0;
    default:
      // Text counts as true only when SameText matches it to True, so the text 1 is false while
      // the integer 1 is true.
      return SameText(StringValue(), QStringLiteral("True"));
  }
}

// ---- SelectedRow ----

int SelectedRow::ColumnCount() const { return sqlite3_column_count(statement_); }

int SelectedRow::Column(int oneBased) const {
  if (oneBased < 1 || oneBased > ColumnCount())
    throw NilObjectException(QStringLiteral("The select has no column number %1").arg(oneBased));
  return oneBased - 1;
}

QVariant SelectedRow::Value(int oneBased) const { return columnValue(statement_, Column(oneBased)); }

QString SelectedRow::Text(int oneBased) const {
  // Stored text, as most values are, goes straight into the string.
  sqlite3_value* value = columnOf(statement_, Column(oneBased));
  // Values that are not text take the slower path through Field's StringValue.
  return sqlite3_value_type(value) == SQLITE_TEXT ? textOf(value) : Field(oneBased).StringValue();
}

// ---- RecordSet ----

RecordSet::RecordSet(Source source) : source_(std::move(source)), changed_(source_.columns.size(), false) {}

// True once past the last row, and at once for an empty result.
bool RecordSet::Eof() const { return current_ >= source_.rows.size(); }

void RecordSet::MoveNext() {
  // Moving on drops an unfinished edit: unsaved values stay in the in-memory row but are no longer
  // marked for Update.
  if (!Eof()) ++current_;
  editing_ = false;
  std::fill(changed_.begin(), changed_.end(), false);
}

int RecordSet::RecordCount() const { return int(source_.rows.size()); }

int RecordSet::FieldCount() const { return int(source_.columns.size()); }

int RecordSet::columnIndex(const QString& name) const {
  for (int i = 0; i < source_.columns.size(); ++i)
    if (SameText(source_.columns[i], name)) return i;
  // Names are matched by SameText, and the first match wins.
  throw NilObjectException(QStringLiteral("The record set has no field named %1").arg(name));
}

DatabaseField RecordSet::Field(const QString& name) const { return IdxField(columnIndex(name) + 1); }

DatabaseField RecordSet::IdxField(int oneBased) const {
  if (oneBased < 1 || oneBased > FieldCount())
    throw NilObjectException(QStringLiteral("The record set has no field number %1").arg(oneBased));
  const int index = oneBased - 1;
  // At Eof each field reads as NULL instead of throwing.
  return DatabaseField(source_.columns[index], Eof() ? QVariant() : source_.rows[current_][index]);
}

void RecordSet::Edit() {
  // Only sets from SelectRows know their table; SQLSelect leaves it empty, so its results refuse
  // editing.
  if (source_.table.isEmpty()) throw Failure(QStringLiteral("This record set cannot be edited"));
  // At Eof editing stays off, and SetField then ignores values without an error.
  editing_ = !Eof();
}

void RecordSet::SetField(const QString& name, const QVariant& value) {
  const int index = columnIndex(name);
  // The name is checked before the Eof test, so an unknown field throws even when there is no row.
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
  // Without a prior Edit this does nothing and reports success.
  if (!editing_) return true;
  QStringList assignments;
  QVariantList values;
  for (int i = 0; i < FieldCount(); ++i) {
    if (!changed_[i]) continue;
    assignments << quoted(source_.columns[i]) + "=?";
    values << source_.rows[current_][i];
  }
  // Editing ends before the write, so after a failed UPDATE calling Update again writes nothing;
  // the in-memory row keeps the new values.
  editing_ = false;
  std::fill(changed_.begin(), changed_.end(), false);
  if (assignments.isEmpty()) return true;
  values << qlonglong(source_.rowids[current_]);
  // With Name and Age changed on the row whose rowid is 7, this gives UPDATE "Players" SET
  // "Name"=?,"Age"=? WHERE rowid=? with the values name, age, 7.
  const QString sql = "UPDATE " + quoted(source_.table) + " SET " + assignments.join(',') + " WHERE rowid=?";
  DatabaseConnection& connection = *source_.connection;
  Statement statement;
  if (!statement.prepare(connection, sql, values)) return false;
  if (!runToEnd(connection, statement.get(), [] {})) return false;
  connection.succeed();
  return true;
}

void RecordSet::Close() {
  // The column names are kept, so FieldCount is unchanged while Eof becomes true.
  source_.rows.clear();
  source_.rowids.clear();
  current_ = 0;
  editing_ = false;
}

// ---- DatabaseRecord ----

void DatabaseRecord::Set(const QString& name, const QVariant& value) {
  requireIdentifier(name, "column");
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

// ---- Database ----

Database::Database(QString path)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs), connection_(std::make_shared<DatabaseConnection>()) {}

Database::~Database() = default;

bool Database::Connect() {
  // Each Connect makes a fresh connection; record sets from the previous one keep that one alive.
  auto connection = std::make_shared<DatabaseConnection>();
  connection_ = connection;
  // READWRITE without the CREATE flag, so a missing file fails instead of being created.
  const int opened = sqlite3_open_v2(path_.toUtf8().constData(), &connection->handle, SQLITE_OPEN_READWRITE, nullptr);
  if (opened != SQLITE_OK) {
    // On failure sqlite3_open_v2 usually still returns a handle that carries the message; without
    // one, only the result code's text is available.
    const QString message = connection->handle ? QString::fromUtf8(sqlite3_errmsg(connection->handle))
                                               : QString::fromUtf8(sqlite3_errstr(opened));
    sqlite3_close_v2(connection->handle);
    connection->handle = nullptr;
    connection->openFailure = message;
    return connection->fail(message);
  }
  // Extended codes let FailureCause tell a read-only folder or a full disk from other failures.
  sqlite3_extended_result_codes(connection->handle, 1);
  WaitWhenBusy(connection->handle, busyTimeoutMs_);  // two programs share the file
  // Opening is lazy: reading the schema is what shows a file is really a database.
  QStringList tables;
  sqlite3_stmt* check = nullptr;
  const bool readable =
      sqlite3_prepare_v2(connection->handle, "SELECT name FROM sqlite_master WHERE type='table'", -1, &check,
                         nullptr) == SQLITE_OK &&
      runToEnd(*connection, check, [&] { tables << columnValue(check, 0).toString(); });
  // If runToEnd did not already set an error, preparing failed, and the engine's message is taken
  // now.
  if (!readable && !connection->error) connection->failFromDatabase();
  // The code is read before finalize, while it still belongs to this failed read.
  const bool notADatabase = !readable && (sqlite3_extended_errcode(connection->handle) & 0xFF) == SQLITE_NOTADB;
  sqlite3_finalize(check);
  // The engine's own words would not say which file, nor tell an empty file from a
  // database that merely lacks the table a statement asks for.
  if (notADatabase)
    connection->fail(notTheProgramsDatabase(path_));
  else if (readable && !holdsAny(tables, expectedTables_))
    connection->fail(tables.isEmpty() ? fileIsEmpty(path_) : notTheProgramsDatabase(path_));
  // Any failure closes the file and keeps its message, so later statements repeat it through
  // compile.
  if (connection->error) {
    const bool busy = connection->busy;
    const QString message = connection->message;
    sqlite3_close_v2(connection->handle);
    connection->handle = nullptr;
    connection->openFailure = message;
    connection->openBusy = busy;
    return connection->fail(message, busy);
  }
  connection->succeed();
  return true;
}

std::unique_ptr<RecordSet> Database::SQLSelect(const QString& sql, const QVariantList& params) {
  // A plain select has no table or rowids, so its RecordSet cannot be edited.
  RecordSet::Source source{connection_, QString(), {}, {}, {}};
  const bool ok = eachRow(*connection_, sql, params, &source.columns, [&](sqlite3_stmt* s) {
    const int columns = sqlite3_column_count(s);
    QVariantList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i) row << columnValue(s, i);
    source.rows.push_back(std::move(row));
  });
  // Null on failure, with the message in ErrorMessage.
  return ok ? std::unique_ptr<RecordSet>(new RecordSet(std::move(source))) : nullptr;
}

bool Database::SQLSelectEach(const QString& sql, const QVariantList& params,
                             const std::function<void(const SelectedRow& row)>& onRow) {
  return eachRow(*connection_, sql, params, nullptr, [&](sqlite3_stmt* s) { onRow(SelectedRow(s)); });
}

std::unique_ptr<RecordSet> Database::SelectRows(const QString& table, const ColumnValues& equal) {
  requireIdentifier(table, "table");
  // rowid is selected first and rows are ordered by it, so Update can find each row by its rowid.
  QString sql = "SELECT rowid, * FROM " + quoted(table);
  QStringList conditions;
  QVariantList params;
  for (const auto& [column, value] : equal) {
    requireIdentifier(column, "column");
    conditions << quoted(column) + "=?";
    params << value;
  }
  // An equal map with Sport set to Soccer on table Players gives SELECT rowid, * FROM "Players"
  // WHERE "Sport"=? ORDER BY rowid.
  if (!conditions.isEmpty()) sql += " WHERE " + conditions.join(" AND ");
  std::unique_ptr<RecordSet> rows = SQLSelect(sql + " ORDER BY rowid", params);
  if (!rows) return nullptr;
  // The first column is the rowid that Update finds the row by; it is not a field.
  RecordSet::Source& source = rows->source_;
  source.table = table;
  source.columns.removeFirst();
  for (QVariantList& row : source.rows) source.rowids.push_back(row.takeFirst().toLongLong());
  // changed_ is rebuilt because the rowid column no longer counts as a field.
  rows->changed_.assign(source.columns.size(), false);
  return rows;
}

bool Database::SQLExecute(const QString& sql, const QVariantList& params) {
  // Cleared first, so a failed statement reports 0 rows changed.
  connection_->changed = 0;
  Statement statement;
  if (!statement.prepare(*connection_, sql, params)) return false;
  if (!runToEnd(*connection_, statement.get(), [] {})) return false;
  connection_->succeed();
  // sqlite3_changes counts the rows of the last INSERT, UPDATE or DELETE; after other statements
  // it still gives the earlier count.
  connection_->changed = sqlite3_changes(connection_->handle);
  return true;
}

bool Database::InsertRecord(const QString& table, const DatabaseRecord& record) {
  QStringList names;
  QVariantList values;
  for (const auto& [name, value] : record.columns()) {
    names << name;
    values << value;
  }
  return SQLExecute(insertSql(table, names), values);
}

// ---- PreparedStatement ----

struct PreparedStatement::Compiled {
  std::shared_ptr<DatabaseConnection> connection;  // outlives the statement
  Statement statement;
};

PreparedStatement::PreparedStatement(std::unique_ptr<Compiled> compiled) : compiled_(std::move(compiled)) {}

PreparedStatement::~PreparedStatement() = default;

bool PreparedStatement::Run(const QVariantList& values) {
  DatabaseConnection& connection = *compiled_->connection;
  connection.changed = 0;
  Statement& statement = compiled_->statement;
  // Each run counts as one statement for injected failures, although it was compiled only once.
  const bool ran = !injectedFailure(connection) && statement.bindAll(connection, values) &&
                   runToEnd(connection, statement.get(), [] {});
  // Reset runs whether or not the run succeeded, so the statement holds no read or write open
  // between runs.
  sqlite3_reset(statement.get());  // ready for the next values, holding nothing meanwhile
  if (!ran) return false;
  connection.succeed();
  connection.changed = sqlite3_changes(connection.handle);
  return true;
}

std::unique_ptr<PreparedStatement> Database::PrepareInsert(const QString& table, const QStringList& columns) {
  auto compiled = std::make_unique<PreparedStatement::Compiled>();
  compiled->connection = connection_;
  // insertSql throws for a name that is not a plain identifier; a failed prepare returns null with
  // the message set.
  if (!compiled->statement.compile(*connection_, insertSql(table, columns))) return nullptr;
  connection_->succeed();
  return std::unique_ptr<PreparedStatement>(new PreparedStatement(std::move(compiled)));
}

bool Database::Error() const { return connection_->error; }

QString Database::ErrorMessage() const { return connection_->message; }

int Database::RowsChanged() const { return connection_->changed; }

// Busy describes only a current failure; it is false after any success.
bool Database::Busy() const { return connection_->error && connection_->busy; }

Database::Cause Database::FailureCause() const {
  if (!connection_->error) return Cause::None;
  if (connection_->busy) return Cause::Busy;
  switch (connection_->code) {
    // Compared with the full extended code, because a read-only folder is one subcode of
    // SQLITE_READONLY; the other subcodes fall to ReadOnlyFile below.
    case SQLITE_READONLY_DIRECTORY:
      return Cause::ReadOnlyFolder;
    case SQLITE_FULL:
      return Cause::DiskFull;
    default:
      return (connection_->code & 0xFF) == SQLITE_READONLY ? Cause::ReadOnlyFile : Cause::Other;
  }
}

bool Database::Begin() {
  // Taking the write lock at once keeps two programs from deadlocking mid-transaction.
  return SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Database::Commit() { return SQLExecute(QStringLiteral("COMMIT")); }

void testing::FailNthStatement(int n, const QString& message) { FailNthStatementAs(n, message, SQLITE_IOERR); }

void testing::FailNthStatementAs(int n, const QString& message, int resultCode) {
  // A negative n becomes 0, which turns injection off; counted restarts at 0.
  injected = {std::max(n, 0), 0, message, resultCode};
}

int testing::StatementsSince() { return injected.counted; }

// A negative value restores the 2000 ms default; only Databases constructed afterwards use it,
// since the constructor copies it.
void testing::SetBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds < 0 ? kBusyTimeoutMs : milliseconds; }

void Database::Rollback() {
  // Runs only when a transaction is open, meaning autocommit is off; ROLLBACK's own result is not
  // reported, and the connection's error state is left as it was.
  if (connection_->handle && !sqlite3_get_autocommit(connection_->handle)) {
    const RunningStatement running(connection_->handle);
    sqlite3_exec(connection_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace fw
