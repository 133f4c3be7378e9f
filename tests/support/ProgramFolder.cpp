/*
 * Sets up a temporary program folder for one test: the database is built from the schema script,
 * plus the demo script when asked, and the resources are copied in before the framework is pointed
 * at the folder. Each helper opens its own SQLite connection and closes it on return, so between
 * calls the tests hold nothing open on the file.
 */
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "framework/base/Paths.h"

namespace {

// A file that cannot be read fails the test and yields empty text, so set-up goes on without it.
QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

struct Connection {
  // sqlite3_open creates a missing file, so running SQL after removeDatabase makes a new empty
  // database.
  explicit Connection(const QString& path) {
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db);
  }
  ~Connection() { sqlite3_close(db); }
  sqlite3* db = nullptr;
};

// The first column of the statement's rows; a statement that fails fails the test.
QStringList FirstColumn(const Connection& connection, const QString& sql) {
  QStringList values;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "SQL failed: " << sqlite3_errmsg(connection.db) << "\n" << sql.toStdString();
    return values;
  }
  // Stops at the first step that is not a row, whether done or an error; a NULL value comes out as
  // empty text.
  while (sqlite3_step(statement) == SQLITE_ROW)
    values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  return values;
}

}  // namespace

ProgramFolder::ProgramFolder(Rows rows) {
  const QString source = TALLOVAR_SOURCE_DIR;
  // One transaction: the file is written once, not once a row.
  QString script = ReadAll(source + "/database/schema.sql");
  if (rows == Rows::Demo) script += ReadAll(source + "/database/demo.sql");
  // Both scripts run in a single exec call, inside one transaction.
  exec("BEGIN;\n" + script + "\nCOMMIT;");

  QDir art(QString(TALLOVAR_PROGRAM_DIR) + "/resources");
  QDir().mkpath(path() + "/resources");
  // Only plain files are copied, not subfolders.
  for (const QString& file : art.entryList(QDir::Files)) QFile::copy(art.filePath(file), path() + "/resources/" + file);
  fw::SetProgramFolder(path());
}

ProgramFolder::~ProgramFolder() { fw::SetProgramFolder(QString()); }

QString ProgramFolder::databasePath() const { return path() + "/Tallovar.rsd"; }

void ProgramFolder::exec(const QString& sql) const {
  Connection connection(databasePath());
  char* error = nullptr;
  if (sqlite3_exec(connection.db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << "SQL failed: " << (error ? error : "") << "\n" << sql.toStdString();
    sqlite3_free(error);
  }
}

QStringList ProgramFolder::column(const QString& sql) const {
  Connection connection(databasePath());
  return FirstColumn(connection, sql);
}

QString ProgramFolder::value(const QString& sql) const {
  const QStringList values = column(sql);
  // The first row's first column; a query with no rows gives a null QString.
  return values.isEmpty() ? QString() : values.first();
}

void ProgramFolder::removeDatabase() const { QFile::remove(databasePath()); }

QString ProgramFolder::dump() const {
  QString text;
  Connection connection(databasePath());
  // Tables come sorted by name, so dumps compare equal whatever order the tables were created in.
  const QStringList tables = FirstColumn(connection, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
  for (const QString& table : tables) {
    text += table + ":\n";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").toUtf8().constData(), -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i)
        text += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))) + "|";
      text += "\n";
    }
    sqlite3_finalize(statement);
  }
  return text;
}

QByteArray ProgramFolder::snapshot() const {
  QFile file(databasePath());
  // An unreadable file fails the test and gives empty bytes.
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read the database";
  return file.readAll();
}

void ProgramFolder::restore(const QByteArray& bytes) const {
  QFile file(databasePath());
  // Truncate keeps a shorter snapshot from leaving the old file's tail behind.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    ADD_FAILURE() << "cannot write the database";
}
