/*
 * Reports how a run changed a SQLite database by comparing the file now with a byte copy kept from
 * construction. The constructor reads the whole file into memory. Since reads the file again and
 * writes the kept copy to a temporary directory. It then opens the current file read-only,
 * attaches the copy as "start", and counts the rows that differ in each listed table with SQL set
 * queries. The header's change counters give the number of transactions.
 */
#include "tools/random_operator/StoredChanges.h"

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include "common/Schema.h"

namespace randomop {
namespace {

// The file change counter of SQLite's header: moved on by each transaction that
// changed the file.
quint32 ChangeCounter(const QByteArray& file) {
  // The counter is the big-endian 32-bit value at byte 24. A file shorter than 28 bytes gives 0.
  return file.size() >= 28 ? qFromBigEndian<quint32>(file.constData() + 24) : 0;
}

// The first column of the statement's first row; -1 when it fails.
long long Number(sqlite3* db, const QString& sql) {
  sqlite3_stmt* statement = nullptr;
  long long value = -1;
  // A failed prepare, or no row, leaves -1, which Since takes as unreadable.
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    value = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  return value;
}

bool Attach(sqlite3* db, const QString& file) {
  sqlite3_stmt* statement = nullptr;
  const QByteArray path = file.toUtf8();
  const bool attached = sqlite3_prepare_v2(db, "ATTACH ? AS start", -1, &statement, nullptr) == SQLITE_OK &&
                        sqlite3_bind_text(statement, 1, path.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                        sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return attached;
}

// A row changed counts once, as does a row added or removed.
long long RowsChanged(sqlite3* db, const QString& table) {
  // Rows are compared by rowid and every column. The first count covers rows added or changed, the
  // second rows whose rowid is gone. One edit, one insert and one delete give 2 + 1 = 3.
  return Number(db, QString("SELECT (SELECT count(*) FROM (SELECT rowid AS id, * FROM main.%1 EXCEPT "
                            "SELECT rowid AS id, * FROM start.%1)) + "
                            "(SELECT count(*) FROM start.%1 WHERE rowid NOT IN (SELECT rowid FROM main.%1))")
                        .arg(table));
}

}  // namespace

StoredChanges::StoredChanges(QString database) : database_(std::move(database)) {
  QFile file(database_);
  // If the file cannot be read, atStart_ stays empty and Since reports it as unreadable.
  if (file.open(QIODevice::ReadOnly)) atStart_ = file.readAll();
}

QString StoredChanges::Since() const {
  QFile file(database_);
  const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  // db is declared after dir, so the database closes before the directory and its copy are
  // removed.
  QTemporaryDir dir;
  QFile start(dir.filePath("at-start.rsd"));
  if (now.isEmpty() || atStart_.isEmpty() || !start.open(QIODevice::WriteOnly) || start.write(atStart_) < 0)
    return "stored changes: the database could not be read";
  start.close();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(database_.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(opened, sqlite3_close);
  // The subtraction is done in qint64, so a counter now below the start gives a negative count
  // instead of a wrapped one. For example, 7 at start and 12 now reports 5.
  QString text = QString("stored changes: %1 transactions changed the file")
                     .arg(qint64(ChangeCounter(now)) - qint64(ChangeCounter(atStart_)));
  const QString unread = text + "; the rows could not be compared";
  if (result != SQLITE_OK || !Attach(db.get(), start.fileName())) return unread;
  long long total = 0;
  QString tables;
  for (const QString& table : {common::table::Teams, common::table::Venues, common::table::Network,
                               common::table::Sponsor, common::table::Basketball, common::table::Football}) {
    const long long rows = RowsChanged(db.get(), table);
    // One failed table query drops the whole row comparison.
    if (rows < 0) return unread;
    total += rows;
    if (rows != 0) tables += QString(", %1 %2").arg(table).arg(rows);
  }
  // tables starts with ", ", and mid(1) keeps only the space. This gives, for example, "; 3 rows
  // added, changed or removed: Teams 2, Venues 1".
  return text +
         QString("; %1 rows added, changed or removed%2").arg(total).arg(tables.isEmpty() ? "" : ":" + tables.mid(1));
}

}  // namespace randomop
