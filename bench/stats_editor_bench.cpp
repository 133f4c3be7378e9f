// Counting a live game into a large roster: the statistics editor of a game
// started from the set-up window, the clock running, on a player table of N
// extra players (default 10,000; about a hundred more on each game team, the
// rest on teams of fifty). Real mouse clicks and key presses throughout.
//   stats_editor_bench [--players N] [--clicks N] [--sport Football|Basketball]   (default both sports)
#include <QCoreApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/PaintWatch.h"
#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "common/Schema.h"
#include "framework/base/Paths.h"
#include "framework/controls/Controls.h"
#include "framework/database/Database.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tests/support/Ui.h"

namespace {

// One frame at 60 frames a second, the p99 goal for a click's repaint and for a keystroke.
constexpr double kFrameMs = 16.7;
// The p99 goal from a click to a second connection reading its value.
constexpr double kDurableMs = 50;
constexpr double kChangeMs = 50;
// Click 20 first runs the loop for 20 % 17 = 3 ms, so the gaps sweep one frame's span rather than
// hitting one phase of the store.
constexpr int kGapSteps = 17;  // clicks fall 0..16 ms after the previous one's store

// What differs by sport: the table name (also the key the editor is found by in the registry), the
// positions handed out in turn, and the controls and column the clicks watch.
struct Sport {
  QString name;
  QStringList positions;
  const char* arrows;  // the counter clicked, its value text and its column
  const char* figure;
  const char* column;
};

const Sport kFootball{"Football", {"QB", "RB", "WR", "TE", "K", "LB", "CB", "DE", "S", "OT"}, "arw_s5", "txt_s5", "s5"};
const Sport kBasketball{"Basketball", {"PG", "SG", "SF", "PF", "C"}, "UpDownArrows5", "txt_assists", "s7"};

// The extra players, in one transaction. Every hundredth joins the home team,
// the next the away team; names carry an apostrophe, stored as "^".
void AddRoster(const Sport& sport, int players) {
  common::DbAction action;
  action.Begin();
  for (int i = 0; i < players; ++i) {
    // Players 0, 100, 200 … join the home team and 1, 101 … the away team, which puts 100 on each
    // from 10,000 players; player 237 joins "Roster Team 4".
    const QString team = i % 100 == 0   ? QString("Marrowfield Comets")
                         : i % 100 == 1 ? QString("St. Orlan's Harriers")
                                        : QString("Roster Team %1").arg(i / 50);
    // Numbers run 0..98, and every seventh player is a starter, stored as the text "True".
    action.Execute(
        QString("INSERT INTO %1 (FirstName, LastName, Number, Team, Position, Starter) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(sport.name),
        {QString("Bench%1").arg(i), QString("O'Player%1").arg(i), QString::number(i % 99), team,
         sport.positions[i % sport.positions.size()], i % 7 == 0 ? "True" : "False"});
  }
  if (!action.Commit()) throw std::runtime_error("the roster was not stored");
}

// Another connection's reading of the editor's player's figure: what is durable.
class StoredFigure {
 public:
  // A connection apart from the editor's, so a value read here has been committed; throws when the
  // file will not open.
  StoredFigure(const Sport& sport, const common::PlayerKey& player) : sport_(sport), player_(player) {
    if (!database_.Connect()) throw std::runtime_error("the database could not be read");
  }
  // Reads the first row by rowid; -1 when the select fails or finds no row, a value no click
  // expects, so the wait goes on.
  int Read() {
    auto rows = database_.SQLSelect(
        QString("SELECT %1 FROM %2 WHERE FirstName=? AND LastName=? AND Team=? ORDER BY rowid LIMIT 1")
            .arg(sport_.column, sport_.name),
        {player_.first, player_.last, "Marrowfield Comets"});
    return rows && !rows->Eof() ? rows->IdxField(1).IntegerValue() : -1;
  }

 private:
  const Sport& sport_;
  const common::PlayerKey player_;
  fw::Database database_{fw::ProgramFile(common::DatabaseFileName)};
};

// Turns the event loop between reads so the editor's store can run; returns when the expected
// value is first read, or throws once bench::kLimitMs is passed.
int64_t WaitUntilStored(StoredFigure& stored, int expected) {
  const int64_t start = bench::MonotonicNanos();
  while (stored.Read() != expected) {
    if (bench::MillisSince(start, bench::MonotonicNanos()) > bench::kLimitMs)
      throw std::runtime_error("the click was never stored");
    QCoreApplication::processEvents();
  }
  return bench::MonotonicNanos();
}

// A press and what it sets off on the next turn of the event loop (the store
// and the console's refresh), in milliseconds.
template <class Press>
double Timed(Press press) {
  const int64_t start = bench::MonotonicNanos();
  press();
  // The second turn handles what the first one posts, such as the store and the refresh.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  return bench::MillisSince(start, bench::MonotonicNanos());
}

void Clicks(fw::Window& editor, const Sport& sport, int clicks) {
  const auto& figure = editor.Get<fw::Label>(sport.figure);
  QWidget* arrows = editor.Find(sport.arrows).widget();
  // For a 20 x 40 control the click lands at (10, 10), in the upper half, where the bench expects
  // a click to add one.
  const QPoint up(arrows->width() / 2, arrows->height() / 4);
  // The row watched belongs to whichever player the box shows when the clicks begin.
  StoredFigure stored(sport, common::SplitPlayerName(editor.Get<fw::ComboBox>("cbx_editstatsplayer").Text()));
  QString expected;
  // The predicate captures expected by reference, so each click's new target is checked by the
  // same watch.
  bench::PaintWatch watch(figure.widget(), [&] { return figure.Text() == expected; });
  std::vector<double> toPaint, toStored;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    // A shown 7 makes 8 the target both on screen and in the row.
    const int next = figure.Text().toInt() + 1;
    expected = QString::number(next);
    // Cleared first, so an earlier paint is not taken for this click's.
    watch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, up);
    toPaint.push_back(bench::MillisSince(clicked, bench::WaitForPaint(watch, "the clicked figure")));
    // Timed from the same click, so this span includes the wait for the paint.
    toStored.push_back(bench::MillisSince(clicked, WaitUntilStored(stored, next)));
  }
  bench::PrintSpread("click to the figure repainted", toPaint);
  bench::PrintSpread("click to the row durable (read by another connection)", toStored);
  bench::PrintGoal("p99 click to the figure repainted < 16.7 ms (one frame)", bench::Percentile(toPaint, 0.99),
                   kFrameMs, false);
  bench::PrintGoal("p99 click to the row durable < 50 ms", bench::Percentile(toStored, 0.99), kDurableMs, false);
}

// Names of the home team typed into the player box, a key at a time.
void Keystrokes(fw::Window& editor, int names) {
  auto& box = editor.Get<fw::ComboBox>("cbx_editstatsplayer");
  auto* line = static_cast<QComboBox*>(box.widget())->lineEdit();
  QStringList players;
  for (int i = 0; i < box.ListCount(); ++i) players << box.List(i);
  std::vector<double> keys;
  for (int n = 0; n < names; ++n) {
    // Each name is typed into an emptied box; names go in list order and wrap around the list.
    box.SetText("");
    line->setFocus();
    for (const QChar c : players[n % players.size()])
      keys.push_back(Timed([&] { QTest::keyClick(line, c.toLatin1()); }));
  }
  bench::PrintSpread("keystroke in the player box, the console's box and preview following", keys);
  bench::PrintGoal("p99 keystroke < 16.7 ms (one frame)", bench::Percentile(keys, 0.99), kFrameMs, false);
  // The first player is picked again so the later steps start from a known player.
  box.SetListIndex(0);
}

void TeamChanges(fw::Window& editor, int changes) {
  std::vector<double> teams;
  for (int i = 0; i < changes; ++i) {
    // Even steps pick away and odd steps home, so each click after the first switches team.
    const char* radio = i % 2 == 0 ? "rbtn_editstatsaway" : "rbtn_editstatshome";
    teams.push_back(Timed([&] { ui::Click(editor.Find(radio)); }));
  }
  bench::PrintSpread("team change (both lists refilled, the first player loaded)", teams);
  bench::PrintGoal("p99 team change < 50 ms", bench::Percentile(teams, 0.99), kChangeMs, false);
}

void PositionChanges(fw::Window& editor, int changes) {
  auto& positions = editor.Get<fw::PopupMenu>("popm_position");
  std::vector<double> times;
  for (int i = 0; i < changes; ++i)
    times.push_back(Timed([&] { positions.SetListIndex((positions.ListIndex() + 1) % positions.ListCount()); }));
  bench::PrintSpread("position change (the console's list stepped along)", times);
  bench::PrintGoal("p99 position change < 50 ms", bench::Percentile(times, 0.99), kChangeMs, false);
  positions.SetListIndex(1);
}

void Paints(fw::Window& editor) {
  fw::testing::FailNthStatement(0);  // counts the statements from here
  for (int i = 0; i < 200; ++i) editor.Handle()->repaint();
  const int statements = fw::testing::StatementsSince();
  std::printf("statements run by 200 paints of the editor: %d\n", statements);
  // A goal below 1 allows no statement at all to run in paint.
  bench::PrintGoal("statements run in paint < 1", statements, 1, false);
}

// The roster is stored before the game starts, so the editor's lists hold it; 200 ms of event loop
// let the editor settle before any timing.
void Run(const Sport& sport, int players, int clicks) {
  AddRoster(sport, players);
  ScoreConsole& console = bench::StartGame(sport.name);
  ui::Click(console.Find("btn_RunClock"));
  ui::Click(console.Find("btn_editstats"));
  fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, sport.name);
  if (!editor) throw std::runtime_error("the statistics editor did not open");
  bench::RunEventLoop(200);
  std::printf("%s statistics editor, %d extra players, %d in the home team's list, the clock running\n",
              qPrintable(sport.name), players, editor->Get<fw::ComboBox>("cbx_editstatsplayer").ListCount());
  Clicks(*editor, sport, clicks);
  // With the default 300 clicks: 30 names, 150 team changes and, for football only, 150 position
  // changes.
  Keystrokes(*editor, std::max(1, clicks / 10));
  TeamChanges(*editor, std::max(2, clicks / 2));
  if (sport.name == "Football") PositionChanges(*editor, std::max(2, clicks / 2));
  Paints(*editor);
  ui::CloseAllWindows();
}

int Body(int argc, char** argv) {
  const int players = bench::Option(argc, argv, "--players", 10000);
  const int clicks = bench::Option(argc, argv, "--clicks", 300);
  const QString only = bench::TextOption(argc, argv, "--sport", "");
  // An empty --sport runs Football, then Basketball; a name matching neither runs nothing.
  for (const Sport* sport : {&kFootball, &kBasketball})
    if (only.isEmpty() || only == sport->name) Run(*sport, players, clicks);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Body); }
