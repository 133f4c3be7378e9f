// Set Favorites with a team of N venue rows (default 10,000), through the real window:
// the team's name typed key by key into the team box (its last key lists the N venues),
// the team added again with its list, and the team removed with its venues. Beside each
// step, in the same run and on the same file, a bare program does the same work with
// SQLite's C API and a bare Qt list (a QStringListModel in a QListView), so the figures
// read as a multiple of what SQLite and Qt cost on their own.
//   favorites_bench [--venues N] [--runs R]   (defaults 10000, 9)
#include <sqlite3.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Paths.h"
#include "framework/controls/Controls.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kEmptyRows = 20;  // what the editor lists for a name without venues
const QString kTeam = "Team 7";

// Answers the removal's question with "Remove Team"; any message box is a failure.
class BenchDialogs : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override { throw std::runtime_error("message: " + text.toStdString()); }
  fw::AlertButton alert(const fw::AlertSpec&) override { return fw::AlertButton::Alternate; }
};

// The bare program: its own connection to the program's database file, and a bare
// list of its own on the screen.
class Bare {
 public:
  Bare() {
    if (sqlite3_open_v2(qPrintable(fw::ProgramFile("Tallovar.rsd")), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      throw std::runtime_error("the bare program cannot open the database");
    list_.setUniformItemSizes(true);  // as a list of one-line texts is best shown
    list_.setModel(&rows_);
    list_.resize(224, 85);
    list_.show();
  }
  ~Bare() { sqlite3_close(db_); }

  // The team and its venues stored, in one transaction.
  void Store(int venues) {
    Exec("BEGIN IMMEDIATE");
    Exec(
        "INSERT INTO Teams (TeamName, ShortName, HomeColor, AwayColor, DefaultTeam) "
        "VALUES ('Team 7', 'T7', '&h121E3C', '&hBB0000', 0)");
    sqlite3_stmt* insert = Prepare("INSERT INTO Venues (TeamName, Venue) VALUES ('Team 7', ?)");
    for (int i = 0; i < venues; ++i) {
      const std::string venue = "Venue " + std::to_string(i % 100);  // a team's venues repeat, doubled as they were
      sqlite3_bind_text(insert, 1, venue.c_str(), int(venue.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec("COMMIT");
  }

  // The team looked up as a keystroke does: its short name and colours, then its
  // venues in order, shown in the list. Milliseconds; the rows listed in `listed`.
  double List(int& listed) {
    const int64_t start = bench::MonotonicNanos();
    sqlite3_stmt* team = Prepare("SELECT ShortName, HomeColor, AwayColor FROM Teams WHERE TeamName='Team 7'");
    while (sqlite3_step(team) == SQLITE_ROW) {
    }
    sqlite3_finalize(team);
    QStringList venues;
    sqlite3_stmt* select = Prepare("SELECT Venue FROM Venues WHERE TeamName='Team 7' ORDER BY Venue");
    while (sqlite3_step(select) == SQLITE_ROW)
      venues << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                  sqlite3_column_bytes(select, 0));
    sqlite3_finalize(select);
    if (venues.isEmpty()) venues = QStringList(kEmptyRows, QString());
    rows_.setStringList(venues);
    list_.repaint();
    listed = int(rows_.rowCount());
    return bench::MillisSince(start, bench::MonotonicNanos());
  }

  // The team added again as its list stands: the team row, the venues stored already
  // read and none stored twice, then the list emptied to its empty rows.
  double AddAgain() {
    const int64_t start = bench::MonotonicNanos();
    Exec("BEGIN IMMEDIATE");
    Exec(
        "INSERT INTO Teams (TeamName, ShortName, HomeColor, AwayColor, DefaultTeam) "
        "VALUES ('Team 7', 'T7', '&h121E3C', '&hBB0000', 0)");
    sqlite3_stmt* stored = Prepare("SELECT Venue, count(*) FROM Venues WHERE TeamName='Team 7' GROUP BY Venue");
    while (sqlite3_step(stored) == SQLITE_ROW) {
    }
    sqlite3_finalize(stored);
    Exec("COMMIT");
    rows_.setStringList(QStringList(kEmptyRows, QString()));
    list_.repaint();
    return bench::MillisSince(start, bench::MonotonicNanos());
  }

  // The team and its venues deleted in one transaction, the list back to its empty rows.
  double Remove() {
    const int64_t start = bench::MonotonicNanos();
    Exec("BEGIN IMMEDIATE");
    Exec("DELETE FROM Teams WHERE TeamName='Team 7'");
    Exec("DELETE FROM Venues WHERE TeamName='Team 7'");
    Exec("COMMIT");
    rows_.setStringList(QStringList(kEmptyRows, QString()));
    list_.repaint();
    return bench::MillisSince(start, bench::MonotonicNanos());
  }

  int Count(const char* sql) {
    sqlite3_stmt* count = Prepare(sql);
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    return rows;
  }

 private:
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    return statement;
  }

  sqlite3* db_ = nullptr;
  QStringListModel rows_;
  QListView list_;
};

// The time of one step of the editor, until the editor has also drawn what it changed.
template <class Step>
double StepMs(const fw::Window& editor, Step step) {
  const int64_t start = bench::MonotonicNanos();
  step();
  editor.Handle()->repaint();
  return bench::MillisSince(start, bench::MonotonicNanos());
}

int Body(int argc, char** argv) {
  const int venues = bench::Option(argc, argv, "--venues", 10000);
  const int runs = bench::Option(argc, argv, "--runs", 9);
  bench::App();
  BenchDialogs dialogs;
  fw::SetDialogResponder(&dialogs);
  Bare bare;

  auto& editor = fw::Single<wdw_SetFavorites>();
  editor.Show();
  auto& team = editor.Get<fw::ComboBox>("cbx_teamname");
  auto& list = editor.Get<fw::ListBox>("lbox_venuefavorites");
  QLineEdit* typing = static_cast<QComboBox*>(team.widget())->lineEdit();
  ui::Settle();
  std::printf("Set Favorites with a team of %d venue rows, %d runs, on %s\n", venues, runs,
              qPrintable(bench::DisplayName()));

  std::vector<double> keys, listing, bareListing, addsAgain, bareAdds, removals, bareRemovals;
  for (int run = 0; run < runs; ++run) {
    bare.Store(venues);
    // Typed key by key; the last key finds the team and lists its venues.
    team.SetText("");
    typing->setFocus();
    double last = 0;
    for (const QChar c : kTeam) {
      last = StepMs(editor, [&] { QTest::keyClick(typing, c.toLatin1()); });
      keys.push_back(last);
    }
    if (list.ListCount() != venues) throw std::runtime_error("the team's venues were not listed");
    listing.push_back(last);
    int listed = 0;
    bareListing.push_back(bare.List(listed));
    if (listed != venues) throw std::runtime_error("the bare program listed too few");

    // Added again with what the list holds: nothing is stored twice.
    editor.Get<fw::EditField>("edit_shortnamefavorite").SetText("T7");
    addsAgain.push_back(StepMs(editor, [&] { ui::Click(editor.Get<fw::PushButton>("btn_addfavorite")); }));
    if (bare.Count("SELECT count(*) FROM Venues WHERE TeamName='Team 7'") != venues)
      throw std::runtime_error("adding the team again changed its venue rows");
    bareAdds.push_back(bare.AddAgain());

    // Chosen by its name and removed with its venues.
    team.SetText(kTeam);
    removals.push_back(StepMs(editor, [&] { ui::Click(editor.Get<fw::PushButton>("btn_removenetwork2")); }));
    if (bare.Count("SELECT count(*) FROM Venues WHERE TeamName='Team 7'") != 0)
      throw std::runtime_error("the team's venues were not removed");
    bare.Store(venues);
    bareRemovals.push_back(bare.Remove());
    std::printf(
        "run %d: last key listing %.1f ms (bare %.1f), added again %.1f ms (bare %.1f), removed %.1f ms "
        "(bare %.1f)\n",
        run + 1, listing.back(), bareListing.back(), addsAgain.back(), bareAdds.back(), removals.back(),
        bareRemovals.back());
  }
  bench::PrintSpread("each key typed into the team box, to the editor repainted", keys);

  const double bareList = bench::Percentile(bareListing, 0.5);
  const double bareAdd = bench::Percentile(bareAdds, 0.5);
  const double bareRemove = bench::Percentile(bareRemovals, 0.5);
  bench::PrintGoal(QString("key listing %1 venues, median ms, at most 2 x the bare program's %2 ms + a frame")
                       .arg(venues)
                       .arg(bareList, 0, 'f', 1),
                   bench::Percentile(listing, 0.5), 2 * bareList + kFrameMs, true);
  bench::PrintGoal(QString("team of %1 venues added again, median ms, at most 2 x the bare program's %2 ms + a frame")
                       .arg(venues)
                       .arg(bareAdd, 0, 'f', 1),
                   bench::Percentile(addsAgain, 0.5), 2 * bareAdd + kFrameMs, true);
  bench::PrintGoal(QString("team of %1 venues removed, median ms, at most 2 x the bare program's %2 ms + a frame")
                       .arg(venues)
                       .arg(bareRemove, 0, 'f', 1),
                   bench::Percentile(removals, 0.5), 2 * bareRemove + kFrameMs, true);
  bench::PrintGoal("slowest key typed into the team box, ms, within a frame", bench::Percentile(keys, 1.0), kFrameMs,
                   false);
  std::printf("peak memory %.1f MiB\n", bench::PeakMemoryMiB());
  fw::SetDialogResponder(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Body); }
