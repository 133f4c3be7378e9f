#pragma once
// Inside the framework's database: the open file shared by a Database and its
// record sets, a prepared statement with its bound values, and the steps every
// statement takes. Not for use outside framework/.
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <utility>
#include <vector>

#include "framework/database/BusyWait.h"

namespace fw {

// The open file, shared by the Database and its record sets so that a record set can
// still update its row after the Database object is gone.
struct DatabaseConnection {
  sqlite3* handle = nullptr;
  bool error = false;
  bool busy = false;
  bool ownWork = false;  // busy: the program's own database work held the file past its wait
  QString message;
  QString openFailure;  // why the file could not be opened; every later statement says so
  bool openBusy = false;
  bool openOwnWork = false;
  int code = 0;     // the database's extended result code of the failure; 0: none, or not the database's
  int changed = 0;  // rows the last successful statement changed

  ~DatabaseConnection() { sqlite3_close_v2(handle); }

  void succeed() {
    error = false;
    busy = false;
    ownWork = false;
    code = 0;
    message.clear();
  }
  bool fail(const QString& text, bool isBusy = false, int resultCode = 0, bool heldByOwnWork = false) {
    error = true;
    busy = isBusy;
    ownWork = isBusy && heldByOwnWork;
    code = resultCode;
    message = text;
    return false;
  }
  bool failFromDatabase() {
    const int extended = sqlite3_extended_errcode(handle);
    const int primary = extended & 0xFF;
    const bool heldByOwnWork = GaveUpOnOwnWork();
    return fail(QString::fromUtf8(sqlite3_errmsg(handle)), primary == SQLITE_BUSY || primary == SQLITE_LOCKED,
                extended, heldByOwnWork);
  }
};

namespace database {

// Counts a statement about to run; true, with the connection's error set, when a test
// asked for it to fail.
bool injectedFailure(DatabaseConnection& connection);

// Throws unless the name is a plain table or column name (letters, digits, '_').
void requireIdentifier(const QString& name, const char* what);
QString quoted(const QString& identifier);

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  // Prepares exactly one statement and binds the parameters; false with the connection's
  // error set otherwise.
  bool prepare(DatabaseConnection& connection, const QString& sql, const QVariantList& params) {
    return compile(connection, sql) && bindAll(connection, params);
  }
  // Prepares exactly one statement, to be bound later; false with the connection's error
  // set otherwise.
  bool compile(DatabaseConnection& connection, const QString& sql);
  // Binds every parameter of the prepared statement, replacing what was bound before.
  // The texts' UTF-8 goes into one buffer kept with the statement, which reads each text
  // where it stands until it is bound again: a statement run for many rows copies no
  // value on the way.
  bool bindAll(DatabaseConnection& connection, const QVariantList& params);
  sqlite3_stmt* get() const { return statement_; }

 private:
  int bind(int index, const QVariant& value);  // a value that is no text

  sqlite3_stmt* statement_ = nullptr;
  QByteArray utf8_;                                     // the bound texts
  std::vector<std::pair<qsizetype, qsizetype>> texts_;  // each value's text in utf8_: offset (-1: none), size
};

// A column's value in the row the statement stands on, read in one call into the
// connection (each takes its lock): the value is then read where it stands, which is
// sound as a connection is used on one thread at a time.
inline sqlite3_value* columnOf(sqlite3_stmt* statement, int column) { return sqlite3_column_value(statement, column); }

QString textOf(sqlite3_value* value);
QVariant columnValue(sqlite3_stmt* statement, int column);

// Steps a prepared statement to its end; the rows it yields go to onRow when given.
template <typename OnRow>
bool runToEnd(DatabaseConnection& connection, sqlite3_stmt* statement, OnRow onRow) {
  const RunningStatement running(sqlite3_db_handle(statement));
  for (;;) {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) return true;
    if (result != SQLITE_ROW) return connection.failFromDatabase();
    onRow();
  }
}

// Runs a select, handing the statement to onRow at each row it stands on; the columns'
// names to `names` first, when given.
template <typename OnRow>
bool eachRow(DatabaseConnection& connection, const QString& sql, const QVariantList& params, QStringList* names,
             OnRow onRow) {
  Statement statement;
  if (!statement.prepare(connection, sql, params)) return false;
  sqlite3_stmt* s = statement.get();
  if (names)
    for (int i = 0; i < sqlite3_column_count(s); ++i) *names << QString::fromUtf8(sqlite3_column_name(s, i));
  if (!runToEnd(connection, s, [&] { onRow(s); })) return false;
  connection.succeed();
  return true;
}

}  // namespace database
}  // namespace fw
