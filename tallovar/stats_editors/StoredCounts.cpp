/*
 * Makes a statistics editor's changes on the player's stored row within one transaction.
 * StoreChanges begins the write, reads the counters' columns of the row matched by rowid and the
 * loaded names, and works out the new figures with Apply. It then updates only the columns the
 * changes touch and commits; LookAtRow only reads. Both build their SQL from Select and Where,
 * with Key binding values in the order of Where's placeholders. A row no longer found by that key
 * gives RowGone, and any refused step rolls back and reports the database's message.
 */
#include "tallovar/stats_editors/StoredCounts.h"

#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <map>

#include "common/DbAction.h"
#include "common/Schema.h"
#include "framework/base/Failure.h"
#include "framework/database/BusyWait.h"

namespace stats_editors {
namespace {

// Thirty seconds; SetPatience puts this back for any negative argument.
constexpr int kPatienceMs = 30'000;
// Atomic so that a write from a test and a read by StoreChanges on another thread do not race.
std::atomic<int> patienceMs{kPatienceMs};  // set by tests; read on the database's work queue

const QString kRowGone =
    QStringLiteral("This player is no longer in the database as loaded, so the change was not stored.");

// Compares the text's characters, not the pointer; a text no counter holds throws rather than
// naming an unknown column in the UPDATE.
QString ColumnOf(std::span<const Counter> counters, const char* text) {
  for (const Counter& counter : counters)
    if (qstrcmp(counter.text, text) == 0) return counter.column;
  throw fw::NilObjectException("No column is counted in " + QString(text));
}

// The row as loaded: by rowid and the stored names it was loaded by.
QString Where() {
  using namespace common;
  // The placeholders' order here must match Key: rowid, first name, last name, team.
  return QString(" WHERE rowid=? AND %1=? AND %2=? AND %3=?").arg(column::FirstName, column::LastName, column::Team);
}
QVariantList Key(const LoadedRow& row) { return {row.rowid, row.key.first, row.key.last, row.team}; }

// The counters' columns of the row.
QString Select(const QString& table, std::span<const Counter> counters) {
  QStringList columns;
  for (const Counter& counter : counters) columns << counter.column;
  // Columns come back in counter order, so result column i + 1 holds counters[i].
  return QString("SELECT %1 FROM %2").arg(columns.join(", "), table) + Where();
}

Stored Gone() {
  Stored stored;
  stored.outcome = Stored::RowGone;
  stored.said = kRowGone;
  return stored;
}

}  // namespace

Stored StoreChanges(const QString& table, std::span<const Counter> counters, const LoadedRow& row,
                    std::span<const Change> changes) {
  using namespace common;
  // The patience is read once per store, so a test's change reaches only stores that start after
  // it.
  const fw::WaitForTurn turn(std::chrono::milliseconds(patienceMs.load()));
  Stored stored;
  DbAction action(DbAction::Untold{});
  // Records the database's message and reason while the action still holds them, then rolls back,
  // so every refused step leaves the row as it was and returns Failed.
  const auto refused = [&] {
    stored.outcome = Stored::Failed;
    stored.said = action.FailureMessage();
    stored.because = action.RefusedBecause();
    action.Rollback();
    return stored;
  };
  // The write lock first: nobody changes the row between the read and the write.
  if (!action.Begin()) return refused();
  auto rows = action.Select(Select(table, counters), Key(row));
  if (!rows || action.Failed()) return refused();
  // No row with the loaded rowid, names and team: it is rolled back and reported as gone, not as a
  // database failure.
  if (rows->Eof()) {
    action.Rollback();
    return Gone();
  }
  Figures before;
  for (int i = 0; i < int(counters.size()); ++i) before[counters[size_t(i)].text] = rows->Integer(i + 1);
  const Figures after = Apply(before, changes);
  // The columns the changes store, with their new figures: a reset stores every
  // game column, also those no figure shows.
  std::map<QString, int> written;
  // The touched columns are gathered first with 0; a reset adds every game column, so a column no
  // counter shows is written as 0.
  for (const Change change : changes) {
    if (!change)
      for (const QString& column : GameStatColumns) written[column] = 0;
    else
      for (const char* text : change->stored) written[ColumnOf(counters, text)] = 0;
  }
  // Counted columns then take their figure from after, so a column both reset and clicked
  // afterwards gets the figure after all the changes, not 0.
  for (const Counter& counter : counters)
    if (written.contains(counter.column)) written[counter.column] = after.at(counter.text);
  QStringList assignments;
  QVariantList values;
  for (const auto& [column, value] : written) {
    assignments << column + "=?";
    values << value;
  }
  // With no changes, as in ReadStored, nothing is updated and only the read and commit run; the
  // SET values bind before Key's values for Where.
  if (!assignments.isEmpty() &&
      !action.Execute(QString("UPDATE %1 SET %2").arg(table, assignments.join(", ")) + Where(), values + Key(row)))
    return refused();
  if (!action.Commit()) return refused();
  // Filled only on success, in counter order, so index i is counters[i]'s figure.
  for (const Counter& counter : counters) stored.figures.push_back(after.at(counter.text));
  return stored;
}

// Nothing is begun, so no write lock is taken and there is nothing to roll back on either path.
Stored LookAtRow(const QString& table, std::span<const Counter> counters, const LoadedRow& row) {
  common::DbAction action(common::DbAction::Untold{.wait = false});
  Stored stored;
  auto rows = action.Select(Select(table, counters), Key(row));
  if (!rows || action.Failed()) {
    stored.outcome = Stored::Failed;
    stored.said = action.FailureMessage();
    return stored;
  }
  if (rows->Eof()) return Gone();
  // Result columns count from 1 here, so column i is counters[i - 1].
  for (int i = 1; i <= int(counters.size()); ++i) stored.figures.push_back(rows->Integer(i));
  return stored;
}

void testing::SetPatience(int milliseconds) { patienceMs = milliseconds < 0 ? kPatienceMs : milliseconds; }

}  // namespace stats_editors
