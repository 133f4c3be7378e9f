/*
 * Runs the benchmarks the way the program runs for an operator and prints their figures in one
 * format. OnEachDisplay and OnXDisplay start this same executable again as a child with
 * QT_QPA_PLATFORM set; the child, finding it set, runs the body here through RunHere.
 * RunInProgramFolder wraps a body with the Qt application and a temporary program folder, and
 * StartGame drives the set-up window to a live game. The other helpers read the clock, the
 * process's resource use and the command line.
 */
#include "bench/BenchGame.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <QComboBox>

#include "framework/app/QtApp.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"
#include "tests/support/xdisplay/XServer.h"

namespace bench {

namespace {

// This program again, with the same arguments, on the platform (and display).
// On an X display of its own it runs in a session bus of its own too, as on a
// desktop: the X platform's accessibility bridge joins it at the first label, a cost
// every operator's start has, which a program without a bus leaves out.
bool RunAgainOn(char** argv, const char* platform, const std::string& display) {
  // /proc/self/exe names this executable whatever argv[0] says; one byte is held back so the
  // zero-filled buffer stays terminated, since readlink writes no terminator.
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return false;
  std::vector<char*> withBus = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--"), self};
  for (char** argument = argv + 1; *argument; ++argument) withBus.push_back(*argument);
  withBus.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_QPA_PLATFORM", platform, 1);
    if (!display.empty()) {
      setenv("DISPLAY", display.c_str(), 1);
      // A session bus is added only on an X display and only when none is in the environment
      // already; if execvp cannot run dbus-run-session, control falls through to running the
      // program without one.
      if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) execvp(withBus[0], withBus.data());
    }
    execv(self, argv);
    // _exit, not exit, so a child whose exec failed runs none of the parent's exit handlers.
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

namespace {

bool RunAgainOnX(char** argv, const std::string& screen) {
  try {
    // The X server lives for this scope, so it is stopped once the child has ended or a throw
    // leaves.
    const xdisplay::XServer x(screen);
    return RunAgainOn(argv, "xcb", x.Display());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark failed on an X display: %s\n", failure.what());
    return false;
  }
}

// Runs the benchmark here; a failure that leaves it is told and ends it with 1.
int RunHere(const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
    return 1;
  }
}

}  // namespace

int OnEachDisplay(int, char** argv, const std::function<int()>& run) {
  // A platform already set means this is a child, or the caller chose a platform, so the body runs
  // here.
  if (std::getenv("QT_QPA_PLATFORM")) return RunHere(run);
  // Flushed so that this process's lines come out before the children's.
  std::fflush(stdout);
  const bool ran = RunAgainOn(argv, "offscreen", "");
  // The X run happens even when offscreen failed; the answer is 0 only if both children exited
  // with 0.
  return RunAgainOnX(argv, "2560x1440x24") && ran ? 0 : 1;
}

int OnXDisplay(int, char** argv, const std::function<int()>& run) {
  if (DisplayName() == "X display") return RunHere(run);
  std::fflush(stdout);
  return RunAgainOnX(argv, "3200x1440x24") ? 0 : 1;
}

QString DisplayName() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && std::strcmp(platform, "xcb") == 0 ? "X display" : "offscreen";
}

double LoadAverage() {
  double load = -1;
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = -1;
    std::fclose(file);
  }
  return load;
}

int RunInProgramFolder(int argc, char** argv, int (*body)(int, char**)) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures show as they come, even into a file
  fw::QtApp qt(argc, argv);
  ProgramFolder folder;
  int result = 1;
  try {
    result = body(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
  }
  // Windows are closed while the Qt application and the program folder still exist.
  ui::CloseAllWindows();
  return result;
}

Scoreboard& App() { return TallovarApp(); }

ScoreConsole& StartGame(const QString& sport) {
  App();
  auto& setUp = fw::Single<wdw_SelectSport>();
  auto* sports = static_cast<QComboBox*>(setUp.Find("pop_selectsport").widget());
  emit sports->activated(sports->findText(sport));
  ui::Click(setUp.Find("btn_selectsport"));
  ui::Settle();
  auto* console = dynamic_cast<ScoreConsole*>(Scripts::CurrentWindow.get());
  auto* onAir = fw::IfOpen<wdw_Scoreboard>();
  // A game counts as started only with a ScoreConsole as the current window, the on-air window
  // open, and Scripts::wdw_control naming the chosen sport.
  if (!console || !onAir || Scripts::wdw_control != sport)
    throw std::runtime_error("the " + sport.toStdString() + " game did not start");
  if (!QTest::qWaitForWindowExposed(onAir->Handle())) throw std::runtime_error("the on-air window was never shown");
  return *console;
}

wdw_Scoreboard& OnAirWindow() {
  auto* onAir = fw::IfOpen<wdw_Scoreboard>();
  if (!onAir) throw std::runtime_error("the on-air window is not open");
  return *onAir;
}

void RunEventLoop(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

int Option(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::max(1, std::atoi(argv[i + 1]));
  return fallback;
}

QString TextOption(int argc, char** argv, const char* name, const QString& fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return QString::fromLocal8Bit(argv[i + 1]);
  return fallback;
}

int64_t MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {
double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }
}  // namespace

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // Linux counts it in KiB
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Nearest rank: with 10 samples, 0.99 gives rank ceil(9.9) = 10, the largest, and 0.5 gives rank
  // 5. The clamp turns fraction 0 into rank 1.
  const auto rank = size_t(std::ceil(fraction * double(samples.size())));
  return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

double MillisSince(int64_t start, int64_t end) { return double(end - start) / 1e6; }

void PrintSpread(const char* what, const std::vector<double>& ms) {
  std::printf("%s: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, Percentile(ms, 0.5), Percentile(ms, 0.99),
              Percentile(ms, 1.0));
}

void PrintGoal(const QString& goal, double value, double limit, bool limitMeets) {
  // With a limit of 100, a figure of exactly 100 is met only when limitMeets is true.
  const bool met = limitMeets ? value <= limit : value < limit;
  // A goal of none at all (limit 0) is met at ratio 0 and missed at any other figure.
  const double ratio = limit != 0 ? value / limit : (value == 0 ? 0 : HUGE_VAL);
  std::printf("goal %s: %.2f, ratio to goal %.2f (%s) on %s, load %.1f\n", qPrintable(goal), value, ratio,
              met ? "met" : "MISSED", qPrintable(DisplayName()), LoadAverage());
}

void PrintFigure(const QString& what, double value) {
  std::printf("figure %s: %.2f on %s, load %.1f\n", qPrintable(what), value, qPrintable(DisplayName()), LoadAverage());
}

}  // namespace bench
