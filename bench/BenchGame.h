#pragma once
// What every benchmark needs to run the program as an operator would: the
// application made as the program makes it, a Basic game started from the
// set-up window, and the figures printed the same way.
#include <QString>
#include <cstdint>
#include <vector>

class Scoreboard;
class wdw_ScoreControl;
class wdw_Scoreboard;

namespace bench {

// The application object with its menu handlers, once per process.
Scoreboard& App();

// A Basic game with the demo teams, started by clicking Enter on the set-up
// window: the console. Throws std::runtime_error when no game comes up.
wdw_ScoreControl& StartBasicGame();
wdw_Scoreboard& OnAirWindow();

// The whole-number value of "--name N" on the command line, or the fallback.
int Option(int argc, char** argv, const char* name, int fallback);

// Nanoseconds on the monotonic clock (the same clock in every process).
int64_t MonotonicNanos();
// User plus system CPU time of this process, in seconds.
double CpuSeconds();
// Peak resident memory of this process, in MiB.
double PeakMemoryMiB();

// The value at a fraction (0.5, 0.99, 1.0) of the sorted samples.
double Percentile(std::vector<double> samples, double fraction);

// "goal <text>: <value> -> ratio R (met|MISSED)"; lower is better, the
// ratio is value / limit, and `inclusive` says whether the limit itself meets the goal.
void PrintGoal(const QString& what, double value, double limit, bool inclusive);

}  // namespace bench
