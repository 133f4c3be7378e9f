// Two programs, one file: while one process exports a season's roster the way
// Rostavel does (all players in one transaction), another does what a statistics
// editor and a search do at the same time: a click stored as one UPDATE every 10 ms,
// and a search by last name. It runs once with the file in the rollback journal
// (what existing files have) and once in WAL mode, and prints how long the clicks
// and searches waited and how many failed as busy. This is the measurement behind
// the journal mode make_database gives new files.
//
// Then the air while another program holds the file: a basketball game with the
// clock running and the information bar sliding in and out, and the statistics
// editor clicked every 10 ms, while (a) another process exports the roster the way
// Rostavel does and (b) another process holds the file with BEGIN EXCLUSIVE for
// 3 s. It prints the longest interval between on-air frames, the longest time the
// event loop was busy in one go (any work, the database's included), whether every
// click was stored in order or taken back with one message, and how soon the clicks
// made after the holder let go were durable.
//
//   database_sharing_bench [--players N] [--exports R] [--hold-ms H]
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <cstdio>

#include "bench/BenchGame.h"
#include "common/DbAction.h"
#include "companion/PlayerFields.h"
#include "companion/QueueExport.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Paths.h"
#include "framework/controls/Controls.h"
#include "framework/database/Database.h"
#include "framework/database/WorkQueue.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Ui.h"

namespace {

rostavel::QueuedPlayers Roster(const common::Sport& sport, int players, int round) {
  rostavel::QueuedPlayers roster;
  roster.inFirst = rostavel::FieldCount(sport);
  for (int i = 0; i < players; ++i)
    roster.first.Append(QStringList{"Player" + QString::number(i), QString("O'Rourke%1x%2").arg(i % 97).arg(round),
                                    QString::number(i % 100), "Kestwood Pines", "SG", "72", "190", "Jr.", "Fenwick",
                                    "OH", "The Prep School", "true", "1", "2", "3", "4"});
  return roster;
}

// A message to the operator goes to the output, so a busy export is seen.
class PrintedMessages : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override {
    ++told;
    std::printf("  message: %s\n", qPrintable(text));
  }
  int told = 0;
};

// The exporting program: R exports, 300 ms apart; prints each export's time.
int Export(int players, int exports) {
  PrintedMessages messages;
  fw::SetDialogResponder(&messages);
  const common::Sport& sport = rostavel::SportNamed("Basketball");
  for (int round = 0; round < exports; ++round) {
    const auto roster = Roster(sport, players, round);
    const int64_t start = bench::MonotonicNanos();
    const QString failure = rostavel::StoreQueue(sport, roster);
    if (!failure.isEmpty()) fw::MsgBox(failure);
    const bool stored = failure.isEmpty();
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

constexpr double kFrameMs = 16.7;
constexpr double kTwoFramesMs = 33.4;
constexpr double kDurableMs = 50;

// The times the on-air window drew a frame (paints less than 2 ms apart are one).
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget* onAir) : onAir_(onAir) { qApp->installEventFilter(this); }
  ~FrameWatch() override { qApp->removeEventFilter(this); }
  std::vector<int64_t> frames;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != onAir_) return false;
    const int64_t now = bench::MonotonicNanos();
    if (frames.empty() || now - frames.back() > 2'000'000) frames.push_back(now);
    return false;
  }

 private:
  QWidget* onAir_;
};

// How long the event loop worked each time between two waits for events.
class LoopSpans {
 public:
  LoopSpans() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    awake_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] {
      if (!since_) since_ = bench::MonotonicNanos();
    });
    asleep_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
      if (since_) spans.push_back(bench::MillisSince(since_, bench::MonotonicNanos()));
      since_ = 0;
    });
  }
  ~LoopSpans() {
    QObject::disconnect(awake_);
    QObject::disconnect(asleep_);
  }
  std::vector<double> spans;

 private:
  int64_t since_ = 0;
  QMetaObject::Connection awake_, asleep_;
};

// Another process holding the file with BEGIN EXCLUSIVE for a while.
int HoldExclusive(int milliseconds) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(qPrintable(fw::ProgramFile("Tallovar.rsd")), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return 1;
  usleep(useconds_t(milliseconds) * 1000);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}

int StoredAssists(const QString& player) {
  fw::Database db(fw::ProgramFile("Tallovar.rsd"));
  if (!db.Connect()) return -1;
  auto rows = db.SQLSelect("SELECT s7 FROM Basketball WHERE FirstName||' '||LastName=? AND Team=?",
                           {player, "Marrowfield Comets"});
  return rows && !rows->Eof() ? rows->IdxField(1).IntegerValue() : -1;
}

void AwaitQueue() {
  while (!fw::WorkQueue::Database().Drained()) bench::RunEventLoop(1);
  bench::RunEventLoop(20);
}

// One holder: clicks every 10 ms while it works, with the bar sliding throughout.
void AirWhileHeld(const char* what, ScoreConsole& console, fw::Window& editor, const std::function<int()>& hold) {
  PrintedMessages messages;
  fw::DialogResponder* const previous = fw::SetDialogResponder(&messages);
  const auto& figure = editor.Get<fw::Label>("txt_assists");
  const QString player = editor.Get<fw::ComboBox>("cbx_editstatsplayer").Text();
  QWidget* arrows = editor.Find("UpDownArrows5").widget();
  const QPoint up(arrows->width() / 2, arrows->height() / 4);
  wdw_Scoreboard& onAir = bench::OnAirWindow();
  const auto& slide = onAir.Get<fw::Timer>("timer_bar");
  QWidget* sponsor = console.Find("btn_sponsor").widget();
  const int before = StoredAssists(player);

  int clicks = 0;
  std::vector<double> intervals, spans;
  {
    FrameWatch watch(onAir.Handle());
    LoopSpans loop;
    std::fflush(stdout);
    const pid_t holder = fork();
    if (holder == 0) _exit(hold());
    while (waitpid(holder, nullptr, WNOHANG) == 0) {
      if (slide.Mode() == 0) QTest::mouseClick(sponsor, Qt::LeftButton, Qt::NoModifier, sponsor->rect().center());
      QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, up);
      ++clicks;
      bench::RunEventLoop(10);
    }
    AwaitQueue();
    for (size_t i = 1; i < watch.frames.size(); ++i)
      intervals.push_back(bench::MillisSince(watch.frames[i - 1], watch.frames[i]));
    spans = loop.spans;
  }
  const int shown = figure.Text().toInt();
  const int stored = StoredAssists(player);
  const bool kept = stored == shown && shown <= before + clicks && messages.told <= 1 &&
                    (messages.told == 1 || stored == before + clicks);
  std::printf("%s: %d clicks, %d stored, %d taken back, %d message(s); shown %d, stored %d\n", what, clicks,
              stored - before, before + clicks - stored, messages.told, shown, stored);
  bench::PrintSpread("  on-air frame intervals", intervals);
  bench::PrintSpread("  event loop busy in one go", spans);
  bench::PrintGoal(QString("%1: longest on-air frame interval, ms, at most 33 (two frames)").arg(what),
                   bench::Percentile(intervals, 1.0), kTwoFramesMs, true);
  bench::PrintGoal(QString("%1: event loop held in one go, p99 ms, under 16.7").arg(what),
                   bench::Percentile(spans, 0.99), kFrameMs, false);
  bench::PrintGoal(QString("%1: event loop held in one go, max ms, under 33").arg(what),
                   bench::Percentile(spans, 1.0), kTwoFramesMs, false);
  bench::PrintGoal(QString("%1: clicks neither stored nor taken back with one message").arg(what), kept ? 0 : 1, 0,
                   true);

  // The holder is gone: each click is durable (read by another connection) soon.
  std::vector<double> durable;
  for (int i = 0; i < 100; ++i) {
    const int next = figure.Text().toInt() + 1;
    const int64_t clicked = bench::MonotonicNanos();
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, up);
    while (StoredAssists(player) != next) {
      if (bench::MillisSince(clicked, bench::MonotonicNanos()) > 10 * bench::kLimitMs)
        throw std::runtime_error("a click after the holder was never stored");
      QCoreApplication::processEvents();
    }
    durable.push_back(bench::MillisSince(clicked, bench::MonotonicNanos()));
    bench::RunEventLoop(10);
  }
  AwaitQueue();
  bench::PrintSpread("  click after the holder to the row durable", durable);
  bench::PrintGoal(QString("%1: click after the holder durable, p99 ms, under 50").arg(what),
                   bench::Percentile(durable, 0.99), kDurableMs, false);
  fw::SetDialogResponder(previous);
}

int Air(int argc, char** argv) {
  const int players = bench::Option(argc, argv, "--players", 10'000);
  const int holdMs = bench::Option(argc, argv, "--hold-ms", 3000);
  ScoreConsole& console = bench::StartGame("Basketball");
  ui::Click(console.Find("btn_RunClock"));
  ui::Click(console.Find("btn_editstats"));
  fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, "Basketball");
  if (!editor) throw std::runtime_error("the statistics editor did not open");
  AwaitQueue();
  bench::RunEventLoop(200);
  AirWhileHeld("export on air", console, *editor, [players] { return Export(players, 1); });
  AirWhileHeld("exclusive hold on air", console, *editor, [holdMs] { return HoldExclusive(holdMs); });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int players = bench::Option(argc, argv, "--players", 10'000);
  const int exports = bench::Option(argc, argv, "--exports", 5);
  for (const char* journal : {"delete", "wal"}) Run(journal, players, exports);
  return bench::RunInProgramFolder(argc, argv, Air);
}
