// Idle cost: CPU time per second of wall time while a game runs with the
// clock going and nothing else happening, with what the loop did meanwhile.
//   idle_cost_bench [--seconds N] [--sport Basic|Basketball|Football]   (default 30, Basic)
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <algorithm>
#include <map>

#include "bench/BenchGame.h"
#include "bench/PaintWatch.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kGoalPercent = 0.5;
constexpr int kWarmUpMs = 1000;

// Counts timer firings.
class TimerCount : public QObject {
 public:
  TimerCount() { QCoreApplication::instance()->installEventFilter(this); }
  ~TimerCount() override { QCoreApplication::instance()->removeEventFilter(this); }

  int timers = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Timer) ++timers;
    return false;
  }
};

// CPU and wall time over a stretch of the running game, with the events counted.
struct Cost {
  double cpu = 0;
  double wall = 0;
  int timers = 0;
  std::map<QString, int> paintsByWindow;
  double Percent() const { return 100 * cpu / wall; }
  double PerSecond(int events) const { return events / wall; }
};

Cost Measure(int milliseconds) {
  TimerCount count;
  const bench::PaintCount paints;
  const double cpuBefore = bench::CpuSeconds();
  const int64_t wallBefore = bench::MonotonicNanos();
  bench::RunEventLoop(milliseconds);
  return {bench::CpuSeconds() - cpuBefore, double(bench::MonotonicNanos() - wallBefore) / 1e9, count.timers,
          paints.byWindow};
}

int Main(int argc, char** argv) {
  const int seconds = bench::Option(argc, argv, "--seconds", 30);
  const QString sport = bench::TextOption(argc, argv, "--sport", "Basic");
  ScoreConsole& console = bench::StartGame(sport);
  ui::Click(console.Find("btn_RunClock"));
  bench::RunEventLoop(kWarmUpMs);

  const Cost game = Measure(seconds * 1000);
  std::printf("Idle cost: a %s game with the clock running, nothing else happening, %.1f s of wall time\n",
              qPrintable(sport), game.wall);
  std::printf("CPU time (user + system) %.3f s: %.2f%% of one core\n", game.cpu, game.Percent());
  std::printf("timer events %.1f a second\n", game.PerSecond(game.timers));
  for (const auto& [window, paints] : game.paintsByWindow)
    std::printf("widget repaints in \"%s\" %.1f a second\n", qPrintable(window), game.PerSecond(paints));
  std::printf("peak memory %.1f MiB\n", bench::PeakMemoryMiB());
  bench::PrintGoal(QString("%1 console, idle running game, CPU % of one core, under 0.5").arg(sport), game.Percent(),
                   kGoalPercent, false);

  // Where the time goes: the same game without the console's preview timer
  // (10 ms, so once a frame), which is not how the program runs.
  console.Get<fw::Timer>("Timer1").SetMode(0);
  const Cost quiet = Measure(std::max(1000, seconds * 1000 / 3));
  std::printf(
      "for comparison, the preview timer stopped: %.2f%% of one core, timer events %.1f a second "
      "(%.1f s)\n",
      quiet.Percent(), quiet.PerSecond(quiet.timers), quiet.wall);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::OnEachDisplay(argc, argv, [&] { return bench::RunInProgramFolder(argc, argv, Main); });
}
