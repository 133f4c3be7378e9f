/*
 * Opens an existing SQLite file read-write and runs statements on it. Each call records its
 * outcome in a DatabaseConnection that is shared with the record sets and prepared statements made
 * from it. Connect installs a fresh connection, then reads the schema to prove the file is a
 * database holding an expected table, and turns the engine's vague open failures into messages
 * that name the file. Selects, executes and inserts step through eachRow or runToEnd, which set
 * the connection's error on failure; on success the code here calls succeed(), so the error state
 * always describes the latest call. SelectRows puts the rowid first in the select so that a
 * RecordSet can later update its row by it.
 */
#include "framework/database/Database.h"

#include "framework/database/BusyWait.h"
#include "framework/database/DatabaseConnection.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>

namespace fw {

using database::columnValue;
using database::eachRow;
using database::injectedFailure;
using database::quoted;
using database::requireIdentifier;
using database::runToEnd;
using database::Statement;

namespace {

// The programs' busy wait; testing::SetBusyTimeout falls back to this for any negative value.
constexpr int kBusyTimeoutMs = 2000;
// Copied into each Database when it is constructed, so a change affects only Databases made
// afterwards.
std::atomic<int> busyTimeoutMs{kBusyTimeoutMs};  // set by tests; read on the database's work queue too

// The insertion of a row of the named columns, each value a parameter.
QString insertSql(const QString& table, const QStringList& columns) {
  // Names are written into the SQL text because only values can be parameters, so each name is
  // checked before it is quoted.
  requireIdentifier(table, "table");
  // An empty column list gives a row of the table's defaults, as InsertRecord does for an empty
  // record.
  if (columns.isEmpty()) return "INSERT INTO " + quoted(table) + " DEFAULT VALUES";
  QStringList names;
  for (const QString& column : columns) {
    requireIdentifier(column, "column");
    names << quoted(column);
  }
  // One placeholder per column, so values bind by position: table t with columns a,b gives INSERT
  // INTO <t> (<a>,<b>) VALUES (?,?).
  return "INSERT INTO " + quoted(table) + " (" + names.join(',') + ") VALUES (" +
         QStringList(columns.size(), QStringLiteral("?")).join(',') + ")";
}

// Whether the file's tables include one of those expected (any, when none is).
bool holdsAny(const QStringList& tables, const QStringList& expected) {
  // With no expectation, any readable file passes, even one with no tables.
  if (expected.isEmpty()) return true;
  // Matching ignores letter case, so an expectation of "Items" is met by a table named "items".
  return std::any_of(expected.begin(), expected.end(),
                     [&](const QString& table) { return tables.contains(table, Qt::CaseInsensitive); });
}

QString fileIsEmpty(const QString& path) {
  return QStringLiteral("the file \"%1\" is empty").arg(QDir::toNativeSeparators(path));
}

// Splits the name from the absolute folder, so a relative path still shows where the file was
// looked for.
QString noSuchFile(const QString& path) {
  const QFileInfo file(path);
  return QStringLiteral("there is no file \"%1\" in the folder \"%2\"")
      .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString notTheProgramsDatabase(const QString& path) {
  return QStringLiteral("the file \"%1\" is not this program's database").arg(QDir::toNativeSeparators(path));
}

// Why the engine could not open the file, naming it: its own words ("unable to open
// database file") say neither which file nor why.
QString cannotOpen(const QString& path, sqlite3* handle, int opened) {
  const QString name = QDir::toNativeSeparators(path);
  // Without a handle there is no system error to read, so only the file checks below decide.
  const int system = handle ? sqlite3_system_errno(handle) : 0;
  // The isDir test also catches a folder when the engine reports a different errno.
  if (system == EISDIR || QFileInfo(path).isDir())
    return QStringLiteral("\"%1\" is a folder, not a database file").arg(name);
  if (system == EACCES || system == EPERM)
    return QStringLiteral("the file \"%1\" may not be read by this user").arg(name);
  // Existence is tested after the permission errors, so an unreadable file that does exist is not
  // reported as missing.
  if (!QFileInfo::exists(path)) return noSuchFile(path);
  // Last resort: the engine's text, taken from the handle when there is one and from the result
  // code otherwise.
  const QString engine = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(opened));
  return QStringLiteral("the file \"%1\" cannot be opened: %2").arg(name, engine);
}

}  // namespace

// ---- Database ----

Database::Database(QString path)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs), connection_(std::make_shared<DatabaseConnection>()) {}

Database::~Database() = default;

// Every call replaces the shared connection, so record sets and prepared statements made earlier
// keep the connection they already hold.
bool Database::Connect() {
  auto connection = std::make_shared<DatabaseConnection>();
  connection_ = connection;
  // No create flag, so a missing file fails instead of being created.
  const int opened = sqlite3_open_v2(path_.toUtf8().constData(), &connection->handle, SQLITE_OPEN_READWRITE, nullptr);
  if (opened != SQLITE_OK) {
    const QString message = cannotOpen(path_, connection->handle, opened);
    // The open can leave a handle even when it fails, so the handle is closed and cleared before
    // the failure is recorded.
    sqlite3_close_v2(connection->handle);
    connection->handle = nullptr;
    connection->openFailure = message;
    return connection->fail(message);
  }
  // Extended codes let FailureCause tell SQLITE_READONLY_DIRECTORY apart; the primary code is
  // recovered with & 0xFF.
  sqlite3_extended_result_codes(connection->handle, 1);
  // Set before the schema read, so that read also waits for a held file.
  WaitWhenBusy(connection->handle, busyTimeoutMs_);  // two programs share the file
  // Opening is lazy: reading the schema is what shows a file is really a database.
  QStringList tables;
  sqlite3_stmt* check = nullptr;
  const bool readable =
      sqlite3_prepare_v2(connection->handle, "SELECT name FROM sqlite_master WHERE type='table'", -1, &check,
                         nullptr) == SQLITE_OK &&
      runToEnd(*connection, check, [&] { tables << columnValue(check, 0).toString(); });
  // When prepare fails, runToEnd never runs and the error is not yet set, so the engine's error is
  // recorded here; a failed step has already recorded it.
  if (!readable && !connection->error) connection->failFromDatabase();
  // Masking reduces any extended NOTADB code to the primary SQLITE_NOTADB; the code is read before
  // check is finalized.
  const bool notADatabase = !readable && (sqlite3_extended_errcode(connection->handle) & 0xFF) == SQLITE_NOTADB;
  sqlite3_finalize(check);
  // The engine's own words would not say which file, nor tell an empty file from a
  // database that merely lacks the table a statement asks for.
  if (notADatabase)
    connection->fail(notTheProgramsDatabase(path_));
  else if (readable && !holdsAny(tables, expectedTables_))
    connection->fail(tables.isEmpty() ? fileIsEmpty(path_) : notTheProgramsDatabase(path_));
  // Any failure closes the file, and its cause goes into the open* fields so that later statements
  // can report it.
  if (connection->error) {
    const bool busy = connection->busy;
    const bool ownWork = connection->ownWork;
    const QString message = connection->message;
    sqlite3_close_v2(connection->handle);
    connection->handle = nullptr;
    connection->openFailure = message;
    connection->openBusy = busy;
    connection->openOwnWork = ownWork;
    // The result code passed is 0, so after a failed Connect FailureCause gives Busy or OwnWork
    // when busy, and otherwise Other (0 & 0xFF is not SQLITE_READONLY).
    return connection->fail(message, busy, 0, ownWork);
  }
  connection->succeed();
  return true;
}

std::unique_ptr<RecordSet> Database::SQLSelect(const QString& sql, const QVariantList& params) {
  // The table is left empty, so a set from a plain select refuses Edit.
  RecordSet::Source source{connection_, QString(), {}, {}, {}};
  const bool ok = eachRow(*connection_, sql, params, &source.columns, [&](sqlite3_stmt* s) {
    const int columns = sqlite3_column_count(s);
    QVariantList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i) row << columnValue(s, i);
    source.rows.push_back(std::move(row));
  });
  // On failure the rows gathered so far are dropped and nullptr is returned.
  return ok ? std::unique_ptr<RecordSet>(new RecordSet(std::move(source))) : nullptr;
}

bool Database::SQLSelectEach(const QString& sql, const QVariantList& params,
                             const std::function<void(const SelectedRow& row)>& onRow) {
  // The SelectedRow only wraps the statement on its current row, so it is valid only inside onRow.
  return eachRow(*connection_, sql, params, nullptr, [&](sqlite3_stmt* s) { onRow(SelectedRow(s)); });
}

// The equalities are ANDed with bound values: {{"id",5}} gives SELECT rowid, * FROM <t> WHERE
// <id>=? ORDER BY rowid, with 5 bound.
std::unique_ptr<RecordSet> Database::SelectRows(const QString& table, const ColumnValues& equal) {
  requireIdentifier(table, "table");
  QString sql = "SELECT rowid, * FROM " + quoted(table);
  QStringList conditions;
  QVariantList params;
  for (const auto& [column, value] : equal) {
    requireIdentifier(column, "column");
    conditions << quoted(column) + "=?";
    params << value;
  }
  if (!conditions.isEmpty()) sql += " WHERE " + conditions.join(" AND ");
  std::unique_ptr<RecordSet> rows = SQLSelect(sql + " ORDER BY rowid", params);
  if (!rows) return nullptr;
  // The first column is the rowid that Update finds the row by; it is not a field.
  RecordSet::Source& source = rows->source_;
  source.table = table;
  // The rowid is removed from the names and, below, from each row, so that field indexes line up
  // with the columns.
  source.columns.removeFirst();
  for (QVariantList& row : source.rows) source.rowids.push_back(row.takeFirst().toLongLong());
  // Resized because the constructor sized changed_ while the rowid column was still counted.
  rows->changed_.assign(source.columns.size(), false);
  return rows;
}

bool Database::SQLExecute(const QString& sql, const QVariantList& params) {
  // Zeroed first, so a failed statement leaves RowsChanged at 0.
  connection_->changed = 0;
  Statement statement;
  if (!statement.prepare(*connection_, sql, params)) return false;
  if (!runToEnd(*connection_, statement.get(), [] {})) return false;
  connection_->succeed();
  connection_->changed = sqlite3_changes(connection_->handle);
  return true;
}

// The record's columns keep their order, and the names and values stay parallel so each value
// binds to its own placeholder.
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
  // Declared after connection, so the statement is finalized before this object lets go of the
  // handle.
  Statement statement;
};

PreparedStatement::PreparedStatement(std::unique_ptr<Compiled> compiled) : compiled_(std::move(compiled)) {}

PreparedStatement::~PreparedStatement() = default;

bool PreparedStatement::Run(const QVariantList& values) {
  DatabaseConnection& connection = *compiled_->connection;
  connection.changed = 0;
  Statement& statement = compiled_->statement;
  // Short-circuits: an injected failure binds nothing, and failed binding runs nothing; each run
  // still counts as one statement.
  const bool ran = !injectedFailure(connection) && statement.bindAll(connection, values) &&
                   runToEnd(connection, statement.get(), [] {});
  sqlite3_reset(statement.get());  // ready for the next values, holding nothing meanwhile
  if (!ran) return false;
  connection.succeed();
  connection.changed = sqlite3_changes(connection.handle);
  return true;
}

// The statement holds the current connection, so a later Connect does not affect it.
std::unique_ptr<PreparedStatement> Database::PrepareInsert(const QString& table, const QStringList& columns) {
  auto compiled = std::make_unique<PreparedStatement::Compiled>();
  compiled->connection = connection_;
  if (!compiled->statement.compile(*connection_, insertSql(table, columns))) return nullptr;
  connection_->succeed();
  return std::unique_ptr<PreparedStatement>(new PreparedStatement(std::move(compiled)));
}

bool Database::Error() const { return connection_->error; }

QString Database::ErrorMessage() const { return connection_->message; }

int Database::RowsChanged() const { return connection_->changed; }

bool Database::Busy() const { return connection_->error && connection_->busy; }

// Busy is tested before the result code, so a busy failure never reports a read-only or full disk.
Database::Cause Database::FailureCause() const {
  if (!connection_->error) return Cause::None;
  if (connection_->busy) return connection_->ownWork ? Cause::OwnWork : Cause::Busy;
  switch (connection_->code) {
    case SQLITE_READONLY_DIRECTORY:
      return Cause::ReadOnlyFolder;
    case SQLITE_FULL:
      return Cause::DiskFull;
    default:
      // Any other READONLY variant masks to SQLITE_READONLY and so reports ReadOnlyFile.
      return (connection_->code & 0xFF) == SQLITE_READONLY ? Cause::ReadOnlyFile : Cause::Other;
  }
}

bool Database::Begin() {
  // Taking the write lock at once keeps two programs from deadlocking mid-transaction.
  return SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Database::Commit() { return SQLExecute(QStringLiteral("COMMIT")); }

// Returns the current shared value, which may be one a test set.
int Database::DefaultBusyTimeout() { return busyTimeoutMs; }

// Zero is kept as given; only values below 0 restore the 2000 ms.
void testing::SetBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds < 0 ? kBusyTimeoutMs : milliseconds; }

// Acts only inside a transaction (autocommit off); the result is ignored and the connection's
// state is left alone, so the error that led to giving up remains.
void Database::Rollback() {
  if (connection_->handle && !sqlite3_get_autocommit(connection_->handle)) {
    // Wrapped in the same way runToEnd wraps each step.
    const RunningStatement running(connection_->handle);
    sqlite3_exec(connection_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace fw
