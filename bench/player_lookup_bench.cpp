// A keystroke in a console's player box on a big roster: every keystroke
// looks the typed player up (number and position) and rebuilds the preview
// line of the option that is on, each from the database.
//   player_lookup_bench [--players N] [--keys N] [--sport Football|Basketball]
//   (default 10000 players, 2000 keystrokes, Football)
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/BenchGame.h"
#include "common/DbAction.h"
#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 16.7;
const char* const kPositions[] = {"QB", "RB", "WR", "TE", "K", "LB", "CB", "S", "DE", "OT"};

// The home team's roster of the sport's table grows to the given size, in one statement.
void AddPlayers(const QString& table, int count) {
  common::DbAction db;
  const bool added = db.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO " +
          table +
          " (FirstName, LastName, Number, Team, Position, Height, Weight, Year, City, State, School, "
          "Starter, sn1, sn2, sn3, sn4) "
          "SELECT 'Player' || i, 'Roster' || i, i % 100, ?, "
          "CASE i % 10 WHEN 0 THEN 'QB' WHEN 1 THEN 'RB' WHEN 2 THEN 'WR' WHEN 3 THEN 'TE' WHEN 4 THEN 'K' "
          "WHEN 5 THEN 'LB' WHEN 6 THEN 'CB' WHEN 7 THEN 'S' WHEN 8 THEN 'DE' ELSE 'OT' END, "
          "70 + i % 10, 180 + i % 90, 'Jr.', 'Larkmoor', 'CA', 'Stonecastle High', "
          "CASE WHEN i % 7 = 0 THEN 'True' ELSE 'False' END, 10, i % 300, 300, i % 4000 FROM n",
      {count, QStringLiteral("Marrowfield Comets")});
  if (!added) throw std::runtime_error("the roster could not be filled: " + db.FailureMessage().toStdString());
}

int Main(int argc, char** argv) {
  const int count = bench::Option(argc, argv, "--players", 10000);
  const int keys = bench::Option(argc, argv, "--keys", 2000);
  const QString sport = bench::TextOption(argc, argv, "--sport", "Football");
  const auto table = common::SportTable(sport);
  if (!table) throw std::runtime_error("no roster for " + sport.toStdString());
  AddPlayers(*table, count);
  ScoreConsole& console = bench::StartGame(sport);
  auto& box = console.Get<fw::ComboBox>("cbx_statsplayer");
  QLineEdit* field = static_cast<QComboBox*>(box.widget())->lineEdit();
  field->setFocus();
  bench::RunEventLoop(200);

  // Each name is typed key by key into an emptied box; every key is timed
  // from its press to its handling done, database included.
  std::vector<double> keystrokes;
  QElapsedTimer clock;
  for (int player = 1; int(keystrokes.size()) < keys; player = player * 7 % count + 1) {
    box.SetText("");
    const QString name = QString("Player%1 Roster%1").arg(player);
    for (const QChar c : name) {
      clock.start();
      QTest::keyClick(field, c.toLatin1());
      keystrokes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    if (box.Text() != name) throw std::runtime_error("the player box did not take the typing");
  }
  const QString preview = console.Get<fw::Label>("txt_stats").Text();

  // For comparison: the list filled again, by a new position where the sport
  // has them, else by the other team and back.
  std::vector<double> refills;
  auto* positions = dynamic_cast<fw::PopupMenu*>(console.FindOrNull("popm_position"));
  for (int i = 0; i < 20; ++i) {
    clock.start();
    if (positions)
      positions->SetListIndex((positions->ListIndex() + 1) % positions->ListCount());
    else
      console.Get<fw::RadioButton>(i % 2 ? "rbtn_statshome" : "rbtn_statsaway").SetValue(true);
    refills.push_back(double(clock.nsecsElapsed()) / 1e6);
  }

  std::printf("Player box on a roster of %d %s players (plus the demo teams): %zu keystrokes, real key events\n", count,
              qPrintable(sport.toLower()), keystrokes.size());
  std::printf("keystroke to look-up and preview done: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
              bench::Percentile(keystrokes, 0.5), bench::Percentile(keystrokes, 0.99),
              bench::Percentile(keystrokes, 1.0));
  std::printf("last preview line: %s\n", qPrintable(preview));
  std::printf("for comparison, the list filled again (%s): p50 %.3f ms, max %.3f ms\n",
              positions ? "a position chosen" : "a team chosen", bench::Percentile(refills, 0.5),
              bench::Percentile(refills, 1.0));
  bench::PrintGoal("p99 keystroke in the player box < 16.7 ms (one frame)", bench::Percentile(keystrokes, 0.99),
                   kFrameMs, false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Main); }
