#pragma once
// What every benchmark needs to run the program as an operator would: the
// application made as the program makes it, a game started from the set-up
// window, and the figures printed the same way.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Scoreboard;
class ScoreConsole;
class wdw_Scoreboard;

namespace bench {

// Runs a benchmark body on the programs' Qt application with a temporary
// program folder (a fresh demo database and the art), so a run never touches
// the user's database. A failure to run prints why and answers 1; the body
// answers 0 once its figures are printed, whether or not a goal was met.
int RunInProgramFolder(int argc, char** argv, int (*body)(int argc, char** argv));

// Runs the benchmark on each kind of display, each in a process of its own
// (this program started again): offscreen, which draws to memory, then on an
// X display of its own (an Xvfb started here and stopped after). With
// QT_QPA_PLATFORM set it runs `run` here, on that platform alone. A failure that
// leaves `run` is told on standard error and ends it with 1.
int OnEachDisplay(int argc, char** argv, const std::function<int()>& run);
// The same on an X display of its own alone, whatever QT_QPA_PLATFORM says: for
// what only a screen shows. Run on the X platform already, it runs `run` here.
int OnXDisplay(int argc, char** argv, const std::function<int()>& run);
// "offscreen" or "X display": where this process draws.
QString DisplayName();
// The system's load average over the last minute.
double LoadAverage();

// The application object with its menu handlers, once per process.
Scoreboard& App();

// A game of the sport with the demo teams, started by choosing the sport and
// clicking Enter on the set-up window; returns once the on-air window is
// exposed. Throws std::runtime_error when no game comes up.
ScoreConsole& StartGame(const QString& sport);
wdw_Scoreboard& OnAirWindow();

// Runs the event loop as the program does (waiting for events, never
// polling) for a while.
void RunEventLoop(int milliseconds);

// The whole-number value of "--name N" on the command line, or the fallback.
int Option(int argc, char** argv, const char* name, int fallback);
// The text of "--name text" on the command line, or the fallback.
QString TextOption(int argc, char** argv, const char* name, const QString& fallback);

// Nanoseconds on the monotonic clock (the same clock in every process).
int64_t MonotonicNanos();
// User plus system CPU time of this process, in seconds.
double CpuSeconds();
// Peak resident memory of this process, in MiB.
double PeakMemoryMiB();

// The value at a fraction (0.5, 0.99, 1.0) of the samples (nearest rank).
double Percentile(std::vector<double> samples, double fraction);
double MillisSince(int64_t start, int64_t end);
// One line: p50, p99 and max of the samples in milliseconds.
void PrintSpread(const char* what, const std::vector<double>& ms);

// What has not happened by then counts as a failure to run: a hang, never a
// slow figure, which the benchmark prints (a busy machine is slow, not broken).
constexpr int kLimitMs = 60'000;

// One line: the goal, the figure, its ratio to the limit and whether it is met,
// then the display it was taken on and the load average at the time. Lower is
// better; `limitMeets` says whether a figure equal to the limit meets it.
void PrintGoal(const QString& goal, double value, double limit, bool limitMeets);
// One line for a figure that has no goal of its own, with the display and the load.
void PrintFigure(const QString& what, double value);

}  // namespace bench
