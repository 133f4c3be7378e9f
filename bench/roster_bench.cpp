// Rostavel with a season's roster, through the real windows and buttons: a CSV file
// of N players (default 10,000) read and shown in the CSV queue's two lists, the queue
// exported to the database, and a search that lists N players. Beside each export and
// each search, in the same run and on the same file, a bare program on SQLite's C API
// does the same work, so the figures read as a multiple of SQLite's own. Then a file
// of H players (default 500,000) is read and exported the same way, K times, with the
// window asked to repaint every 5 ms: the longest time it did not paint, the memory at
// its peak and once the queue is emptied, against the file's size. Before those, the
// search window searches while such an export holds the file, and goes on painting.
//   roster_bench [--players N] [--runs R] [--searches S] [--huge H] [--huge-runs K]
//                (defaults 10000, 5, 20, 500000, 2)
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "bench/BareRoster.h"
#include "bench/BenchGame.h"
#include "bench/PaintGaps.h"
#include "common/DbAction.h"
#include "companion/Rostavel.h"
#include "companion/wdw_export.h"
#include "companion/wdw_search.h"
#include "companion/wdw_selectsport.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Paths.h"
#include "framework/controls/Controls.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;
using bench::kRosterFields;
using bench::StoredPlayer;

// Answers the open-file dialog with the roster file; a message box is a failure,
// unless its text is to be kept.
class BenchDialogs : public fw::DialogResponder {
 public:
  QString file;
  QStringList* told = nullptr;
  void messageBox(const QString& text) override {
    if (!told) throw std::runtime_error("message: " + text.toStdString());
    *told << text;
  }
  QString openFile(const QString&) override { return file; }
};

// The same players as a spreadsheet writes them: quoted where a field holds a comma or
// a quote, the apostrophe and the small letters as typed, CR LF line ends.
QString WriteRoster(int players, const char* name) {
  QByteArray text;
  for (int i = 0; i < players; ++i) {
    auto fields = StoredPlayer(i);
    fields[1][1] = '\'';  // O^Rourke
    fields[4] = "sg";
    for (int field = 0; field < kRosterFields; ++field) {
      QByteArray cell = QByteArray::fromStdString(fields[size_t(field)]);
      if (cell.contains(',') || cell.contains('"')) cell = '"' + cell.replace("\"", "\"\"") + '"';
      text += (field ? "," : "") + cell;
    }
    text += "\r\n";
  }
  const QString path = fw::ProgramFile(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
    throw std::runtime_error("cannot write the roster file");
  return path;
}

template <class W>
W& Open(const char* button) {
  rostavel::_MakeDefaultView();
  ui::Click(fw::Single<rostavel::wdw_selectsport>().Get<fw::PushButton>(button));
  ui::Settle();
  W* window = fw::IfOpen<W>();
  if (!window) throw std::runtime_error("the window did not open");
  return *window;
}

// Runs the event loop until `done` holds; the time taken counts as a hang past the limit.
template <class Done>
void RunUntil(Done done) {
  const int64_t start = bench::MonotonicNanos();
  QEventLoop loop;
  QTimer tick;  // wakes the loop while the work ends elsewhere
  tick.start(5);
  while (!done()) {
    if (bench::MillisSince(start, bench::MonotonicNanos()) > bench::kLimitMs)
      throw std::runtime_error("the work never ended");
    loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// The time of one click, until its work is done (off the event loop too) and the window
// has also drawn what it changed.
template <class Done>
double ClickMs(const fw::Window& window, const char* button, Done done) {
  const int64_t start = bench::MonotonicNanos();
  ui::Click(window.Get<fw::PushButton>(button));
  RunUntil(done);
  window.Handle()->repaint();
  return bench::MillisSince(start, bench::MonotonicNanos());
}

struct HugeRun {
  double importMs, exportMs, bareMs, commandLineMs, beforeMiB, peakMiB, afterMiB;
  std::array<double, 3> importGap, exportGap;  // PaintGaps::Longest
};

// One import and export of the huge roster, the window's memory counted from before it;
// then the same players inserted by the bare program, and the same file taken in by
// SQLite's command-line program.
HugeRun ImportAndExportHuge(const fw::Window& entry, const fw::ListBox& bio, int players, bench::BareRoster& bare,
                            const QString& file) {
  HugeRun run{};
  run.beforeMiB = bench::ResidentMiB();
  bench::ResetPeakResident();
  {
    bench::PaintGaps gaps(entry.Content());
    run.importMs = ClickMs(entry, "btn_load", [&] { return bio.ListCount() == players; });
    run.importGap = gaps.Longest();
  }
  {
    bench::PaintGaps gaps(entry.Content());
    run.exportMs = ClickMs(entry, "btn_export", [&] { return bio.ListCount() == 0; });
    run.exportGap = gaps.Longest();
  }
  run.peakMiB = bench::PeakResidentMiB() - run.beforeMiB;
  bench::RunEventLoop(200);  // what the emptying left to do, done
  run.afterMiB = bench::ResidentMiB() - run.beforeMiB;
  run.bareMs = bare.Insert(players);
  run.commandLineMs = bare.CommandLineImport(file.toStdString());
  return run;
}

// The huge queue read and exported once more while the search window searches every
// 200 ms for one player ("Markle"): each search lists him or says that the program's
// own export holds the file, and the window goes on painting (a search that waited for
// the export froze it for the rest of the export). Once the export is done, one more
// search beside SQLite's own select.
void SearchDuringExport(const fw::Window& entry, int players, bench::BareRoster& bare, BenchDialogs& dialogs) {
  int found = 0;
  bare.Select("%markle%", found);
  const auto& bio = entry.Get<fw::ListBox>("lbox_bio");
  ClickMs(entry, "btn_load", [&] { return bio.ListCount() == players; });
  auto& search = Open<rostavel::wdw_search>("BevelButton1");
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("markle");
  const auto& results = search.Get<fw::ListBox>("lbox_statsquery");
  QStringList told;
  dialogs.told = &told;
  std::vector<double> listedMs, toldMs;
  std::array<double, 3> gap{};
  const int64_t start = bench::MonotonicNanos();
  {
    bench::PaintGaps gaps(search.Content());
    ui::Click(entry.Get<fw::PushButton>("btn_export"));
    int64_t next = start;
    RunUntil([&] {
      if (bio.ListCount() == 0) return true;
      if (bench::MonotonicNanos() < next) return false;
      const qsizetype before = told.size();
      const double ms = ClickMs(search, "btn_search", [] { return true; });
      (told.size() > before ? toldMs : listedMs).push_back(ms);
      if (told.size() == before && results.ListCount() != found) throw std::runtime_error("the search found too few");
      next = bench::MonotonicNanos() + 200'000'000;
      return false;
    });
    gap = gaps.Longest();
  }
  const double exportMs = bench::MillisSince(start, bench::MonotonicNanos());
  dialogs.told = nullptr;
  const double afterMs = ClickMs(search, "btn_search", [] { return true; });
  int bareFound = 0;
  const double bareMs = bare.Select("%markle%", bareFound);
  if (results.ListCount() != found || bareFound != found) throw std::runtime_error("the search found too few");
  search.Close();

  std::printf("search every 200 ms during an export of %d players (%.0f ms): %zu listed %d found, %.1f ms at most",
              players, exportMs, listedMs.size(), found, listedMs.empty() ? 0.0 : bench::Percentile(listedMs, 1.0));
  std::printf("; %zu said in %.1f ms at most: %s\n", toldMs.size(), toldMs.empty() ? 0.0 : bench::Percentile(toldMs, 1.0),
              qPrintable(common::OwnWorkBusyMessage));
  for (const QString& text : told)
    if (text != common::OwnWorkBusyMessage) std::printf("  another message: %s\n", qPrintable(text));
  std::printf("  the search window not painted for %.1f ms at most, of which the event loop ran %.1f ms and waited "
              "%.1f ms for a processor; after the export the search %.1f ms, the bare select %.1f ms\n",
              gap[0], gap[1], gap[2], afterMs, bareMs);
  const QString during = QString("during an export of %1 players").arg(players);
  bench::PrintGoal("searches " + during +
                       " told that it holds the file, longest ms, under the wait for the program's own work (100 ms) "
                       "+ a frame",
                   toldMs.empty() ? 0.0 : bench::Percentile(toldMs, 1.0), 100 + kFrameMs, false);
  bench::PrintGoal("search window " + during + ", longest time not painted as a share of the export's, under a tenth",
                   gap[0] / exportMs, 0.1, false);
  bench::PrintGoal("a search after that export, ms, at most 2 x the bare select's + a frame", afterMs,
                   2 * bareMs + kFrameMs, true);
}

void PrintHugeGoals(int players, const QString& file, const std::vector<HugeRun>& runs) {
  const double fileMiB = double(QFile(file).size()) / (1 << 20);
  const auto over = [&](double fraction, const std::function<double(const HugeRun&)>& figure) {
    std::vector<double> values;
    for (const HugeRun& run : runs) values.push_back(figure(run));
    return bench::Percentile(values, fraction);
  };
  const double bareMs = over(0.5, [](const HugeRun& run) { return run.bareMs; });
  const QString roster = QString("CSV of %1 players (%2 MiB)").arg(players).arg(fileMiB, 0, 'f', 1);
  bench::PrintGoal(
      roster + QString(" read and shown, median ratio to the bare insert's %1 ms, at most 2").arg(bareMs, 0, 'f', 0),
      over(0.5, [](const HugeRun& run) { return run.importMs; }) / bareMs, 2, true);
  bench::PrintGoal(roster + " exported, median ratio to the bare insert, at most 2",
                   over(0.5, [](const HugeRun& run) { return run.exportMs; }) / bareMs, 2, true);
  bench::PrintGoal(roster + " read and shown, longest ms the window did not paint, under 100",
                   over(1.0, [](const HugeRun& run) { return run.importGap[0]; }), 100, false);
  bench::PrintGoal(roster + " exported, longest ms the window did not paint, under 100",
                   over(1.0, [](const HugeRun& run) { return run.exportGap[0]; }), 100, false);
  const double peakMiB = over(1.0, [](const HugeRun& run) { return run.peakMiB; });
  bench::PrintGoal(roster + " read and exported, peak MiB over the open window's, under 4 x the file's", peakMiB,
                   4 * fileMiB, false);
  bench::PrintGoal(roster +
                       " exported, MiB still over the open window's once the queue is empty, under a tenth of "
                       "the peak's",
                   over(1.0, [](const HugeRun& run) { return run.afterMiB; }), peakMiB / 10, false);
  const double commandLineMs = over(0.5, [](const HugeRun& run) { return run.commandLineMs; });
  if (commandLineMs < 0) {
    std::printf("no sqlite3 installed: the command-line program's import is not measured\n");
    return;
  }
  const double throughRostavel = over(0.5, [](const HugeRun& run) { return run.importMs + run.exportMs; });
  bench::PrintFigure(roster + QString(" read and exported through Rostavel, median %1 ms / the sqlite3 "
                                      "command-line program's import and insert of the same file %2 ms, ratio")
                                  .arg(throughRostavel, 0, 'f', 0)
                                  .arg(commandLineMs, 0, 'f', 0),
                     throughRostavel / commandLineMs);
}

int Body(int argc, char** argv) {
  const int players = bench::Option(argc, argv, "--players", 10000);
  const int runs = bench::Option(argc, argv, "--runs", 5);
  const int searches = bench::Option(argc, argv, "--searches", 20);
  const int huge = bench::Option(argc, argv, "--huge", 500000);
  const int hugeRunCount = bench::Option(argc, argv, "--huge-runs", 2);
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  app.SetLastWindowClosed([] {});
  BenchDialogs dialogs;
  fw::SetDialogResponder(&dialogs);
  dialogs.file = WriteRoster(players, "roster.csv");
  bench::BareRoster bare;

  auto& entry = Open<rostavel::wdw_export>("btn_addplayerinformation");
  entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
  ui::Settle();
  const auto& bio = entry.Get<fw::ListBox>("lbox_bio");
  const auto& stats = entry.Get<fw::ListBox>("lbox_csvstats");
  std::printf("Rostavel roster of %d players, %d runs, %d searches, on %s\n", players, runs, searches,
              qPrintable(bench::DisplayName()));
  std::vector<double> imports, exports, bareInserts;
  for (int run = 0; run < runs; ++run) {
    imports.push_back(ClickMs(entry, "btn_load", [&] { return bio.ListCount() == players; }));
    if (stats.ListCount() != players) throw std::runtime_error("not all were read");
    exports.push_back(ClickMs(entry, "btn_export", [&] { return bio.ListCount() == 0; }));
    bareInserts.push_back(bare.Insert(players));
    std::printf("run %d: read and shown %.1f ms, exported %.1f ms, bare insert %.1f ms\n", run + 1, imports.back(),
                exports.back(), bareInserts.back());
  }

  // The players of the first export answer the search, among all those stored above.
  bare.Exec(("UPDATE Basketball SET LastName='Zquill' WHERE rowid IN (SELECT rowid FROM Basketball WHERE FirstName "
             "LIKE 'Player%' ORDER BY rowid LIMIT " +
             std::to_string(players) + ")")
                .c_str());
  ui::CloseAllWindows();
  auto& search = Open<rostavel::wdw_search>("BevelButton1");
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("zquil");
  const auto& results = search.Get<fw::ListBox>("lbox_statsquery");
  std::vector<double> searchMs, bareSelects;
  for (int i = 0; i < searches; ++i) {
    searchMs.push_back(ClickMs(search, "btn_search", [] { return true; }));
    if (results.ListCount() != players) throw std::runtime_error("the search found too few");
    int found = 0;
    bareSelects.push_back(bare.Select("%zquil%", found));
    if (found != players) throw std::runtime_error("the bare select found too few");
  }
  std::printf("search listing %d rows: p50 %.1f ms, p99 %.1f ms, max %.1f ms; bare select p50 %.1f ms\n", players,
              bench::Percentile(searchMs, 0.5), bench::Percentile(searchMs, 0.99), bench::Percentile(searchMs, 1.0),
              bench::Percentile(bareSelects, 0.5));

  const double bareInsert = bench::Percentile(bareInserts, 0.5);
  const double bareSelect = bench::Percentile(bareSelects, 0.5);
  bench::PrintGoal(QString("CSV of %1 players read and shown, median ms, under 150").arg(players),
                   bench::Percentile(imports, 0.5), 150, false);
  bench::PrintGoal(QString("queue of %1 players exported, median ms, at most 2 x the bare insert's %2 ms")
                       .arg(players)
                       .arg(bareInsert, 0, 'f', 1),
                   bench::Percentile(exports, 0.5), 2 * bareInsert, true);
  bench::PrintGoal(QString("search listing %1 rows, median ms, at most 2 x the bare select's %2 ms + a frame")
                       .arg(players)
                       .arg(bareSelect, 0, 'f', 1),
                   bench::Percentile(searchMs, 0.5), 2 * bareSelect + kFrameMs, true);
  std::printf("peak memory %.1f MiB\n", bench::PeakMemoryMiB());

  ui::CloseAllWindows();
  dialogs.file = WriteRoster(huge, "huge.csv");
  auto& hugeEntry = Open<rostavel::wdw_export>("btn_addplayerinformation");
  hugeEntry.Get<fw::PagePanel>("tab_stats").SetValue(1);
  ui::Settle();
  SearchDuringExport(hugeEntry, huge, bare, dialogs);
  std::vector<HugeRun> hugeRuns;
  for (int run = 0; run < hugeRunCount; ++run) {
    hugeRuns.push_back(
        ImportAndExportHuge(hugeEntry, hugeEntry.Get<fw::ListBox>("lbox_bio"), huge, bare, dialogs.file));
    const HugeRun& done = hugeRuns.back();
    std::printf(
        "huge run %d: read and shown %.0f ms, exported %.0f ms, bare insert %.0f ms, sqlite3's import and insert "
        "%.0f ms; peak %+.1f MiB and %+.1f MiB once emptied, over the open window's %.1f MiB\n",
        run + 1, done.importMs, done.exportMs, done.bareMs, done.commandLineMs, done.peakMiB, done.afterMiB,
        done.beforeMiB);
    for (const auto& [what, gap] : {std::pair{"import", done.importGap}, std::pair{"export", done.exportGap}})
      std::printf(
          "  %s: not painted for %.1f ms at most, of which the event loop ran %.1f ms and waited %.1f ms "
          "for a processor\n",
          what, gap[0], gap[1], gap[2]);
  }
  PrintHugeGoals(huge, dialogs.file, hugeRuns);
  fw::SetDialogResponder(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::OnEachDisplay(argc, argv, [&] { return bench::RunInProgramFolder(argc, argv, Body); });
}
