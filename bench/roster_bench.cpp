// Rostavel with a season's roster: a CSV file of N players (default 10,000) read and
// shown in the CSV queue's two lists, the queue exported to the database, and
// searches that return 500 players, all through the real windows and buttons.
//   roster_bench [--players N] [--runs R] [--searches S]   (defaults 10000, 5, 20)
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "companion/Rostavel.h"
#include "companion/wdw_export.h"
#include "companion/wdw_search.h"
#include "companion/wdw_selectsport.h"
#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/Paths.h"
#include "tests/support/Ui.h"

namespace {

// Answers the open-file dialog with the roster file; any message box is a failure.
class BenchDialogs : public fw::DialogResponder {
 public:
  QString file;
  void messageBox(const QString& text) override { throw std::runtime_error("message: " + text.toStdString()); }
  QString openFile(const QString&) override { return file; }
};

QString WriteRoster(int players) {
  QByteArray text;
  for (int i = 0; i < players; ++i)
    text += "Player" + QByteArray::number(i) + ",O'Rourke" + QByteArray::number(i % 97) + "," +
            QByteArray::number(i % 100) + ",Kestwood Pines,sg,7" + QByteArray::number(i % 10) + ",19" +
            QByteArray::number(i % 10) + ",Jr.,\"Fenwick, Falls\",OH,\"The \"\"Prep\"\" School\",true," +
            QByteArray::number(i % 30) + ",310,45,88\r\n";
  const QString path = fw::ProgramFile("roster.csv");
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

// The time of one click, until the window has also drawn what the click changed.
template <class Check>
double ClickMs(const fw::Window& window, const char* button, Check check) {
  const int64_t start = bench::MonotonicNanos();
  ui::Click(window.Get<fw::PushButton>(button));
  window.Handle()->repaint();
  const double ms = bench::MillisSince(start, bench::MonotonicNanos());
  check();
  return ms;
}

int Body(int argc, char** argv) {
  const int players = bench::Option(argc, argv, "--players", 10000);
  const int runs = bench::Option(argc, argv, "--runs", 5);
  const int searches = bench::Option(argc, argv, "--searches", 20);
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  app.SetLastWindowClosed([] {});
  BenchDialogs dialogs;
  fw::SetDialogResponder(&dialogs);
  dialogs.file = WriteRoster(players);

  auto& entry = Open<rostavel::wdw_export>("btn_addplayerinformation");
  entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
  ui::Settle();
  const auto& bio = entry.Get<fw::ListBox>("lbox_bio");
  const auto& stats = entry.Get<fw::ListBox>("lbox_csvstats");
  std::printf("Rostavel roster of %d players, %d runs, %d searches\n", players, runs, searches);
  std::vector<double> imports, exports;
  for (int run = 0; run < runs; ++run) {
    imports.push_back(ClickMs(entry, "btn_load", [&] {
      if (bio.ListCount() != players || stats.ListCount() != players) throw std::runtime_error("not all were read");
    }));
    exports.push_back(ClickMs(entry, "btn_export", [&] {
      if (bio.ListCount() != 0) throw std::runtime_error("the queue was not exported");
    }));
    std::printf("run %d: read and shown %.1f ms, exported %.1f ms\n", run + 1, imports.back(), exports.back());
  }

  // 500 players answer the search, among everything exported above.
  fw::Database database(fw::ProgramFile("Tallovar.rsd"));
  if (!database.Connect() || !database.SQLExecute("UPDATE Basketball SET LastName='Zquill' WHERE rowid IN (SELECT "
                                                  "rowid FROM Basketball WHERE FirstName LIKE 'Player%' LIMIT 500)"))
    throw std::runtime_error("cannot prepare the search");
  ui::CloseAllWindows();
  auto& search = Open<rostavel::wdw_search>("BevelButton1");
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("zquil");
  const auto& results = search.Get<fw::ListBox>("lbox_statsquery");
  std::vector<double> searchMs;
  for (int i = 0; i < searches; ++i)
    searchMs.push_back(ClickMs(search, "btn_search", [&] {
      if (results.ListCount() != std::min(500, players * runs)) throw std::runtime_error("the search found too few");
    }));
  std::printf("search of %d rows: p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", results.ListCount(),
              bench::Percentile(searchMs, 0.5), bench::Percentile(searchMs, 0.99), bench::Percentile(searchMs, 1.0));

  bench::PrintGoal(QString("CSV of %1 players read and shown, median ms, under 1000").arg(players),
                   bench::Percentile(imports, 0.5), 1000, false);
  bench::PrintGoal(QString("queue of %1 players exported, median ms, under 1000").arg(players),
                   bench::Percentile(exports, 0.5), 1000, false);
  bench::PrintGoal("search of up to 500 rows, p99 ms, under 50", bench::Percentile(searchMs, 0.99), 50, false);
  std::printf("peak memory %.1f MiB\n", bench::PeakMemoryMiB());
  fw::SetDialogResponder(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Body); }
