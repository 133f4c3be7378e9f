// Two programs, one file: while one process exports a season's roster the way
// Rostavel does (all players in one transaction), another does what a statistics
// editor and a search do at the same time: a click stored as one UPDATE every 10 ms,
// and a search by last name. It runs once with the file in the rollback journal
// (what existing files have) and once in WAL mode, and prints how long the clicks
// and searches waited and how many failed as busy. This is the measurement behind
// the journal mode make_database gives new files.
//
//   database_sharing_bench [--players N] [--exports R]
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStringList>
#include <cstdio>

#include "bench/BenchGame.h"
#include "common/DbAction.h"
#include "companion/PlayerFields.h"
#include "companion/QueueExport.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/Paths.h"
#include "tests/support/ProgramFolder.h"

namespace {

std::vector<QStringList> Roster(int players, int round) {
  std::vector<QStringList> roster;
  for (int i = 0; i < players; ++i)
    roster.push_back({"Player" + QString::number(i), QString("O'Rourke%1x%2").arg(i % 97).arg(round),
                      QString::number(i % 100), "Kestwood Pines", "SG", "72", "190", "Jr.", "Fenwick", "OH",
                      "The Prep School", "true", "1", "2", "3", "4"});
  return roster;
}

// A message to the operator goes to the output, so a busy export is seen.
class PrintedMessages : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override { std::printf("  message: %s\n", qPrintable(text)); }
};

// The exporting program: R exports, 300 ms apart; prints each export's time.
int Export(int players, int exports) {
  PrintedMessages messages;
  fw::SetDialogResponder(&messages);
  const rostavel::Sport& sport = rostavel::SportNamed("Basketball");
  for (int round = 0; round < exports; ++round) {
    const auto roster = Roster(players, round);
    const int64_t start = bench::MonotonicNanos();
    const bool stored = rostavel::ExportQueue(sport, roster);
    std::printf("  export %d of %d players: %.0f ms%s\n", round + 1, players,
                bench::MillisSince(start, bench::MonotonicNanos()), stored ? "" : " (FAILED)");
    usleep(300'000);
  }
  return 0;
}

struct Waits {
  std::vector<double> clicks, searches;
  int clickFailures = 0, searchFailures = 0;
};

// One statement on a connection of its own, as each handler makes one; its time in ms.
double Timed(const QString& sql, const QVariantList& params, bool& failed) {
  const int64_t start = bench::MonotonicNanos();
  fw::Database db(fw::ProgramFile("Tallovar.rsd"));
  failed = !db.Connect();
  if (!failed) {
    if (sql.startsWith("SELECT")) {
      auto rows = db.SQLSelect(sql, params);
      failed = !rows;
    } else {
      failed = !db.SQLExecute(sql, params);
    }
  }
  return bench::MillisSince(start, bench::MonotonicNanos());
}

void Run(const char* journal, int players, int exports) {
  ProgramFolder folder;
  folder.exec(QString("PRAGMA journal_mode=%1").arg(journal));
  std::printf("journal mode %s: %s\n", journal, qPrintable(folder.value("PRAGMA journal_mode")));
  std::fflush(stdout);
  const pid_t exporter = fork();
  if (exporter == 0) _exit(Export(players, exports));

  Waits waits;
  for (int tick = 0; waitpid(exporter, nullptr, WNOHANG) == 0; ++tick) {
    bool failed = false;
    waits.clicks.push_back(Timed("UPDATE Basketball SET sn5=sn5+1 WHERE rowid=1", {}, failed));
    waits.clickFailures += failed;
    if (tick % 5 == 0) {
      waits.searches.push_back(Timed("SELECT FirstName, LastName FROM Basketball WHERE LastName=? ORDER BY LastName",
                                     {"O^Rourke5x0"}, failed));
      waits.searchFailures += failed;
    }
    usleep(10'000);
  }
  const QString clicksStored = folder.value("SELECT sn5 FROM Basketball WHERE rowid=1");
  std::printf("  %zu clicks: p50 %.2f ms, p99 %.2f ms, max %.2f ms, %d failed; stored %s\n", waits.clicks.size(),
              bench::Percentile(waits.clicks, 0.5), bench::Percentile(waits.clicks, 0.99),
              bench::Percentile(waits.clicks, 1.0), waits.clickFailures, qPrintable(clicksStored));
  std::printf("  %zu searches: p50 %.2f ms, p99 %.2f ms, max %.2f ms, %d failed\n", waits.searches.size(),
              bench::Percentile(waits.searches, 0.5), bench::Percentile(waits.searches, 0.99),
              bench::Percentile(waits.searches, 1.0), waits.searchFailures);
  bench::PrintGoal(QString("%1: editor click stored, p99 ms, under 50").arg(journal),
                   bench::Percentile(waits.clicks, 0.99), 50, false);
  bench::PrintGoal(QString("%1: search during an export, p99 ms, under 50").arg(journal),
                   bench::Percentile(waits.searches, 0.99), 50, false);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int players = bench::Option(argc, argv, "--players", 10'000);
  const int exports = bench::Option(argc, argv, "--exports", 5);
  for (const char* journal : {"delete", "wal"}) Run(journal, players, exports);
  return 0;
}
