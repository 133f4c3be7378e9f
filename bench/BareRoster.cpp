/*
 * Times the roster's database work done straight through SQLite's C API, on a connection of its
 * own to the program's Tallovar.rsd. StoredPlayer makes each row's sixteen fields. Insert binds
 * them into one prepared statement inside one transaction, Select reads every column back, and
 * CommandLineImport hands a CSV to the sqlite3 tool. Exec and Prepare turn any SQLite failure into
 * a std::runtime_error with the connection's message, so each timing either completes or throws.
 */
#include "bench/BareRoster.h"

#include <sqlite3.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "framework/base/Paths.h"

namespace bench {
namespace {

constexpr const char* kColumns =
    "FirstName,LastName,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,sn1,sn2,sn3,sn4";

}  // namespace

std::array<std::string, kRosterFields> StoredPlayer(int i) {
  const auto n = [](const char* prefix, int value) { return std::string(prefix).append(std::to_string(value)); };
  return {n("Player", i),
          n("O^Rourke", i % 97),
          n("", i % 100),
          "Kestwood Pines",
          "SG",
          n("7", i % 10),
          n("19", i % 10),
          "Jr.",
          "Fenwick, Falls",
          "OH",
          "The \"Prep\" School",
          "true",
          n("", i % 30),
          "310",
          "45",
          "88"};
}

BareRoster::BareRoster() {
  // Opened read-write without SQLITE_OPEN_CREATE, so the database file must already exist in the
  // program folder.
  if (sqlite3_open_v2(qPrintable(fw::ProgramFile("Tallovar.rsd")), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    throw std::runtime_error("the bare program cannot open the database");
}

BareRoster::~BareRoster() { sqlite3_close(db_); }

double BareRoster::Insert(int players) {
  const int64_t start = MonotonicNanos();
  // BEGIN IMMEDIATE takes the write lock at once, and the single transaction commits all the rows
  // together at the end.
  Exec("BEGIN IMMEDIATE");
  sqlite3_stmt* insert =
      Prepare(std::string("INSERT INTO Basketball (") + kColumns + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  for (int i = 0; i < players; ++i) {
    const auto fields = StoredPlayer(i);
    for (int field = 0; field < kRosterFields; ++field) {
      const std::string& value = fields[size_t(field)];
      // Fields 12 to 15 are the season figures, bound as doubles parsed from their text; the
      // twelve before are texts, copied by SQLite (TRANSIENT) because `fields` is gone after each
      // row.
      if (field >= 12)
        sqlite3_bind_double(insert, field + 1, std::stod(value));
      else
        sqlite3_bind_text(insert, field + 1, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Exec("COMMIT");
  return MillisSince(start, MonotonicNanos());
}

double BareRoster::Select(const char* lastNameLike, int& found) {
  const int64_t start = MonotonicNanos();
  sqlite3_stmt* select =
      Prepare(std::string("SELECT rowid,") + kColumns + " FROM Basketball WHERE LastName LIKE ? ORDER BY rowid");
  // SQLITE_STATIC means SQLite does not copy the pattern, so the caller's string must outlive this
  // call, which it does.
  sqlite3_bind_text(select, 1, lastNameLike, -1, SQLITE_STATIC);
  found = 0;
  size_t bytes = 0;
  while (sqlite3_step(select) == SQLITE_ROW) {
    // Column 0, the rowid, is skipped. The byte tally makes every value be fetched, e.g. a 5-byte
    // text adds 6, and it is checked after the timing.
    for (int column = 1; column <= kRosterFields; ++column)
      if (column > 12)
        bytes += size_t(sqlite3_column_double(select, column) != 0);
      else
        bytes += size_t(sqlite3_column_bytes(select, column)) + (sqlite3_column_text(select, column) != nullptr);
    ++found;
  }
  sqlite3_finalize(select);
  const double ms = MillisSince(start, MonotonicNanos());
  // Checked once the time is taken, so the check is not timed; no rows at all throws here.
  if (bytes == 0) throw std::runtime_error("the bare select read nothing");
  return ms;
}

double BareRoster::CommandLineImport(const std::string& csv) {
  const QString sqlite3 = QStandardPaths::findExecutable("sqlite3");
  if (sqlite3.isEmpty()) return -1;
  QString script = "CREATE TABLE roster_import(";
  for (int field = 1; field <= kRosterFields; ++field) script += QString(field > 1 ? ",c%1" : "c%1").arg(field);
  script += QString(");\n.import --csv \"%1\" roster_import\nINSERT INTO Basketball (%2) SELECT * FROM roster_import;\n"
                    "DROP TABLE roster_import;\n")
                .arg(QString::fromStdString(csv), kColumns);
  const int64_t start = MonotonicNanos();
  QProcess program;
  // -bail stops the tool at the first failing command, so a bad import ends with a nonzero exit
  // code and throws below with its standard error.
  program.start(sqlite3, {"-bail", fw::ProgramFile("Tallovar.rsd")});
  program.write(script.toUtf8());
  program.closeWriteChannel();
  if (!program.waitForFinished(kLimitMs) || program.exitCode() != 0)
    throw std::runtime_error("sqlite3 failed: " + program.readAllStandardError().toStdString());
  return MillisSince(start, MonotonicNanos());
}

void BareRoster::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
}

sqlite3_stmt* BareRoster::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db_));
  return statement;
}

}  // namespace bench
