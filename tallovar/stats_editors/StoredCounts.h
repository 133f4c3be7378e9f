#pragma once
// A player's game figures changed where they are stored: the clicks and resets of
// a statistics editor made in one transaction on what the player's row holds at
// that moment. Two programs counting one player each add their own clicks, and
// neither writes back a figure the other has changed since. Runs on the
// database's work queue.
#include <QString>
#include <span>
#include <vector>

#include "common/PlayerKey.h"
#include "tallovar/stats_editors/CountingRules.h"

namespace stats_editors {

// A value text of an editor and the game column of the sport's table that it shows.
struct Counter {
  const char* text;
  QString column;
};

// The player's row as an editor loaded it: written only there, by rowid and the
// stored names it was loaded by.
struct LoadedRow {
  qint64 rowid;
  common::PlayerKey key;
  QString team;
};

// What a store met.
struct Stored {
  enum Outcome { Done, Dropped, RowGone, Failed } outcome = Done;
  std::vector<int> figures;  // Done: the row's figures as stored, in the order of the counters
  QString said;              // why not, in the database's words or the system's own message
  QString because;           // why, in the operator's words; empty where `said` is in them
};

// The changes, in the order made, on the row of the table as it is stored now. A
// reset stores every game column, also those no counter shows. A file another
// program holds is waited for, its turn taken as soon as the other lets go, for up
// to 30 s: far past the busy timeout, so that two operators counting one player at
// speed both get in. Past that the store is refused as busy.
Stored StoreChanges(const QString& table, std::span<const Counter> counters, const LoadedRow& row,
                    std::span<const Change> changes);
// The row's figures as stored now, read with the same patience: a store of no changes.
inline Stored ReadStored(const QString& table, std::span<const Counter> counters, const LoadedRow& row) {
  return StoreChanges(table, counters, row, {});
}

// The row's figures as stored now, read without the write lock and without waiting:
// a file another program holds fails as busy at once.
Stored LookAtRow(const QString& table, std::span<const Counter> counters, const LoadedRow& row);

namespace testing {
// How long a store waits its turn, in ms; below 0 puts back the 30 s.
void SetPatience(int milliseconds);
}  // namespace testing

}  // namespace stats_editors
