#pragma once
// The roster benchmark's players as the database keeps them, and the bare program
// beside Rostavel: SQLite's C API on a connection of its own to the program's
// database file, doing the same database work.
#include <array>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

constexpr int kRosterFields = 16;  // a basketball player: twelve texts, four season figures

// Player i's fields as the database keeps them: the apostrophe as a caret, the
// position in capitals.
std::array<std::string, kRosterFields> StoredPlayer(int i);

class BareRoster {
 public:
  BareRoster();
  ~BareRoster();
  BareRoster(const BareRoster&) = delete;
  BareRoster& operator=(const BareRoster&) = delete;

  // The players inserted as the export stores them: one transaction, one statement
  // prepared once, sixteen values bound per row. Milliseconds.
  double Insert(int players);
  // The search's statement, every column of every row read. Milliseconds; the rows
  // found in `found`.
  double Select(const char* lastNameLike, int& found);
  // The roster file taken in by SQLite's own command-line program, `sqlite3`, on the
  // same database file: its CSV import into a table of its own, then one insert of
  // those rows into the sport's table. Milliseconds, the program's start included;
  // negative where no `sqlite3` is installed.
  double CommandLineImport(const std::string& csv);
  void Exec(const char* sql);

 private:
  sqlite3_stmt* Prepare(const std::string& sql);

  sqlite3* db_ = nullptr;
};

}  // namespace bench
