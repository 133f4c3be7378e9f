#pragma once
// framework/database: the embedded database. Connections to an existing file,
// statements with bound values, rows read and written, the wait for a file another
// program holds (BusyWait.h) and the work thread that stores off the event loop
// (WorkQueue.h). It uses SQLite, Qt's core and framework/base; it knows no window,
// control or drawing. Here: the connection and the failures it tells (DatabaseRows.h
// holds what a select gives).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/database/DatabaseRows.h"

namespace fw {

// Column names with the values they must equal; names must be plain identifiers.
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// One statement prepared once and run again and again with new values, such as the
// insertion of many rows into one table: its text is read once, only the values change.
class PreparedStatement {
 public:
  ~PreparedStatement();
  PreparedStatement(const PreparedStatement&) = delete;
  PreparedStatement& operator=(const PreparedStatement&) = delete;
  // Binds the values and runs the statement to its end; false (and the connection's
  // error flag) when the database refuses.
  bool Run(const QVariantList& values);

 private:
  friend class Database;
  struct Compiled;
  explicit PreparedStatement(std::unique_ptr<Compiled> compiled);
  std::unique_ptr<Compiled> compiled_;
};

// A connection to an existing database file. Every statement takes its values as bound
// parameters ("?"); each is durable on its own unless Begin() opened a transaction.
// A failed call sets Error() and ErrorMessage() (the database's own text) until the next
// call; a successful one clears them.
class Database {
 public:
  explicit Database(QString path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens the file read-write; never creates it. Fails for a missing file, a folder, a
  // file this user may not read or one that is not a database, and, when tables are
  // expected, for one that holds none of them (an empty file, or another program's
  // database); those failures name the file and say why.
  bool Connect();
  // How long a statement waits for another connection's lock before it fails as busy;
  // 2000 ms unless set before Connect.
  void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
  // The busy timeout of a connection for which none is set: the programs' 2000 ms, or
  // what a test set.
  static int DefaultBusyTimeout();
  // The tables the program works on (letter case aside), set before Connect.
  void ExpectTables(QStringList tables) { expectedTables_ = std::move(tables); }

  // nullptr on failure.
  std::unique_ptr<RecordSet> SQLSelect(const QString& sql, const QVariantList& params = {});
  // The rows of a select handed over one by one as they are read, each row's values in
  // the order of the select and kept by nobody: for many rows read straight into where
  // they go. False (and the error flag) on failure.
  bool SQLSelectEach(const QString& sql, const QVariantList& params,
                     const std::function<void(const SelectedRow& row)>& onRow);
  // The rows of the table whose columns equal the values (all rows for none), in file
  // order; they can be edited and updated. Table and column names must be plain
  // identifiers, else Failure.
  std::unique_ptr<RecordSet> SelectRows(const QString& table, const ColumnValues& equal = {});
  bool SQLExecute(const QString& sql, const QVariantList& params = {});
  // Columns not in the record take the table's defaults.
  bool InsertRecord(const QString& table, const DatabaseRecord& record);
  // The insertion of rows of the named columns, their values in that order, prepared
  // once for many rows; nullptr (and the error flag) when it cannot be prepared.
  std::unique_ptr<PreparedStatement> PrepareInsert(const QString& table, const QStringList& columns);

  bool Error() const;
  QString ErrorMessage() const;
  // The rows the last SQLExecute changed (inserted, updated or deleted); 0 after a failure.
  int RowsChanged() const;
  // The last failure was another connection holding the file past the busy timeout,
  // or the program's own database work past the wait it is given (FailureCause tells
  // which).
  bool Busy() const;
  // What stood in the way of the last failed statement, where the operator can do
  // something about it. OwnWork: the program's own database thread (an export, a
  // store) held the file.
  enum class Cause { None, Busy, OwnWork, ReadOnlyFile, ReadOnlyFolder, DiskFull, Other };
  Cause FailureCause() const;

  // For the few actions that must be all-or-nothing. Rollback keeps the error of the
  // statement that made the action give up.
  bool Begin();
  bool Commit();
  void Rollback();

 private:
  QString path_;
  int busyTimeoutMs_;
  QStringList expectedTables_;
  std::shared_ptr<DatabaseConnection> connection_;
};

namespace testing {
// From now on the nth statement (1 = the next one) on any connection fails as if the
// database had refused it with the message; 0 turns this off. Opening a file is not a
// statement; preparing a statement for many runs is one, and so is each run. Tests use
// it to sweep the failure of every statement of an action.
void FailNthStatement(int n, const QString& message = QStringLiteral("disk I/O error"));
// The same, failing with the database's own result code (SQLite's extended code), as
// a full disk or a read-only file makes it fail.
void FailNthStatementAs(int n, const QString& message, int resultCode);
// The statements since the last FailNthStatement call.
int StatementsSince();
// The busy timeout of the connections made from now on, in ms; below 0 puts back
// the 2000 ms of the programs. Tests that watch work wait on a held file set it long,
// so that what they watch cannot end by itself on a slow machine.
void SetBusyTimeout(int milliseconds);
}  // namespace testing

}  // namespace fw
