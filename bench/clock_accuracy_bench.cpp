// Game clock accuracy: the real 0.1 s clock timer ticking the real on-air
// window, started with the console's Run Clock button, read against the
// monotonic clock; once on an idle loop, once on a loop held up for 400 ms
// every 5 s.
//   clock_accuracy_bench [--seconds N]   (N s of real time per run, default 120)
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "bench/BenchGame.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

namespace {

constexpr int kTickMs = 100;
constexpr int kSampleMs = 47;  // about every 50 ms, out of step with the ticks
constexpr int kHoldEveryMs = 5000;
constexpr int kHoldFirstMs = 2550;  // early, so even a short run is held up, and between two ticks
constexpr int kHoldMs = 400;

// The game clock in tenths, from the on-air window's state.
int64_t GameTenths(const wdw_Scoreboard& onAir) { return std::llround((onAir.Minutes * 60.0 + onAir.Seconds) * 10); }

// Errors are in tenths: ticks made minus ticks due.
struct RunFigures {
  double gameSeconds = 0;
  double realSeconds = 0;
  int64_t endError = 0;
  int64_t largestFree = 0;  // largest |error| of the readings while the loop is free, the last one included
  int64_t largestHeld = 0;  // as each hold-up ends, before the loop is free again
  int readings = 0;
  int late = 0;   // free readings behind the monotonic clock
  int early = 0;  // free readings ahead of it
  int holds = 0;

  void NoteFree(int64_t error) {
    ++readings;
    late += error < 0;
    early += error > 0;
    largestFree = std::max<int64_t>(largestFree, std::llabs(error));
  }
  void NoteHeld(int64_t error) {
    ++holds;
    largestHeld = std::max<int64_t>(largestHeld, std::llabs(error));
  }
  int64_t Largest() const { return std::max(largestFree, largestHeld); }
};

// Reads the clock: how many ticks it made against how many were due by now.
class ClockReader {
 public:
  ClockReader(const wdw_Scoreboard& onAir, int64_t startNanos)
      : onAir_(onAir), startNanos_(startNanos), startTenths_(GameTenths(onAir)) {}

  int64_t Read(RunFigures& figures) const {
    figures.realSeconds = double(bench::MonotonicNanos() - startNanos_) / 1e9;
    const int64_t made = startTenths_ - GameTenths(onAir_);
    figures.gameSeconds = double(made) / 10;
    return made - int64_t(figures.realSeconds * 1000) / kTickMs;
  }

 private:
  const wdw_Scoreboard& onAir_;
  const int64_t startNanos_;
  const int64_t startTenths_;
};

// A handler that keeps the loop busy, as a slow piece of work would.
void HoldUpTheLoop() { std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs)); }

RunFigures RunClock(ScoreConsole& console, int seconds, bool heldUp) {
  auto& run = console.Get<fw::PushButton>("btn_RunClock");
  Scripts::ResetTime(run, std::max(15, seconds / 60 + 2));  // stopped, with room for the whole run

  RunFigures figures;
  const int64_t start = bench::MonotonicNanos();
  ui::Click(run);
  if (run.Caption() != "Stop Clock") throw std::runtime_error("Run Clock did not start the clock");
  const ClockReader reader(bench::OnAirWindow(), start);

  // A reading waits for the timers due by then, as a repaint does, so it
  // sees what the screen would show next.
  QTimer sampler;
  sampler.setTimerType(Qt::PreciseTimer);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    QMetaObject::invokeMethod(
        &sampler, [&] { figures.NoteFree(reader.Read(figures)); }, Qt::QueuedConnection);
  });
  sampler.start(kSampleMs);

  // While the loop is held the screen keeps its last picture: the clock as
  // the hold-up ends is what was on air all along.
  QTimer holder;
  holder.setTimerType(Qt::PreciseTimer);
  const auto holdUp = [&] {
    HoldUpTheLoop();
    figures.NoteHeld(reader.Read(figures));
  };
  QObject::connect(&holder, &QTimer::timeout, holdUp);
  if (heldUp)
    QTimer::singleShot(kHoldFirstMs, Qt::PreciseTimer, &holder, [&] {
      holder.start(kHoldEveryMs);
      holdUp();
    });

  // The last reading falls between two ticks, never on a tick's due time.
  bench::RunEventLoop(seconds * 1000 + kTickMs / 2);
  sampler.stop();
  holder.stop();
  figures.endError = reader.Read(figures);
  figures.NoteFree(figures.endError);
  ui::Click(run);
  return figures;
}

void Print(const char* name, const RunFigures& f) {
  std::printf(
      "%s: game clock %.1f s against monotonic %.3f s; error in tenths at the end %+lld, "
      "largest seen %lld\n",
      name, f.gameSeconds, f.realSeconds, static_cast<long long>(f.endError), static_cast<long long>(f.Largest()));
  std::printf("%s: %d readings with the loop free, largest error %lld, %d late, %d early\n", name, f.readings,
              static_cast<long long>(f.largestFree), f.late, f.early);
  if (f.holds > 0)
    std::printf("%s: %d hold-ups of %d ms, largest error as one ends %lld\n", name, f.holds, kHoldMs,
                static_cast<long long>(f.largestHeld));
  // During a hold-up nothing on the main loop can keep the clock on air (the README
  // says why); the goals are the end and every reading with the loop free.
  bench::PrintGoal(QString("%1, error at the end, tenths, exact (under 1)").arg(name), double(std::llabs(f.endError)),
                   1, false);
  bench::PrintGoal(QString("%1, largest error at a free reading, tenths, at most 1").arg(name),
                   double(f.largestFree), 1, true);
}

int Main(int argc, char** argv) {
  const int seconds = bench::Option(argc, argv, "--seconds", 120);
  std::printf(
      "Game clock accuracy: %d s of real time per run, read about every %d ms; error = ticks made "
      "minus tenths due (a tick is due each 0.1 s)\n",
      seconds, kSampleMs);
  ScoreConsole& console = bench::StartGame("Basic");
  Print("idle loop", RunClock(console, seconds, false));
  Print("held-up loop", RunClock(console, seconds, true));
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Main); }
