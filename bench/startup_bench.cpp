// Start-up: from process start to Tallovar's set-up window shown (its window
// exposed) and filled (its team list has rows), and to Rostavel's "Select
// Options" shown, with the peak memory of the process by then. The benchmark
// starts itself again (fork and exec) as the measured program, handing it the
// monotonic time taken just before the fork; that child does what the
// program's main does and reports its times.
//   startup_bench [--runs N]   (default 5)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchGame.h"
#include "companion/Rostavel.h"
#include "companion/wdw_selectsport.h"
#include "framework/app/QtApp.h"
#include "framework/base/Paths.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/ProgramFolder.h"

namespace {

constexpr const char* kTallovarChild = "--child";
constexpr const char* kRostavelChild = "--rostavel-child";

// The child's steps through its start-up: when each was done, on the wall
// clock and in processor time (user and system) since the process started, so
// a busy machine's waits for a core show apart from the program's own work.
class Steps {
 public:
  explicit Steps(int64_t start) : start_(start) {}
  void Mark(const char* step) {
    text_ += QString(";%1=%2/%3")
                 .arg(step)
                 .arg(double(bench::MonotonicNanos() - start_) / 1e6, 0, 'f', 1)
                 .arg(bench::CpuSeconds() * 1e3, 0, 'f', 1);
  }
  const QString& Text() const { return text_; }

 private:
  const int64_t start_;
  QString text_;
};

// The child's side: notes when the first window is exposed and when it is
// filled, prints both (nanoseconds since the start) and the steps, and ends
// the program.
class FirstWindowWatch : public QObject {
 public:
  FirstWindowWatch(int64_t start, Steps& steps) : start_(start), steps_(steps) {
    QCoreApplication::instance()->installEventFilter(this);
    steps_.Mark("Qt application and display connection");
  }

  void Opened(fw::Window& first, bool filled) {
    setUp_ = &first;
    if (filled) filled_ = bench::MonotonicNanos();
    ReportWhenDone();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
    if (!exposed_.try_emplace(watched, bench::MonotonicNanos()).second) return false;
    steps_.Mark("first window exposed");
    // The first expose paints the window and hands its pixels to the display;
    // handled here, its end is the window painted.
    watched->event(event);
    painted_.try_emplace(watched, bench::MonotonicNanos());
    steps_.Mark("first window painted");
    ReportWhenDone();
    return true;
  }

 private:
  void ReportWhenDone() {
    if (reported_ || !setUp_ || filled_ == 0) return;
    const auto exposed = exposed_.find(setUp_->Handle()->windowHandle());
    if (exposed == exposed_.end()) return;
    reported_ = true;
    std::printf("%lld %lld %lld\n", static_cast<long long>(exposed->second - start_),
                static_cast<long long>(filled_ - start_),
                static_cast<long long>(painted_[exposed->first] - start_));
    std::printf("%s\n", qPrintable(steps_.Text()));
    std::fflush(stdout);
    QTimer::singleShot(0, [] { fw::Application::Current()->Quit(); });
  }

  const int64_t start_;
  Steps& steps_;
  fw::Window* setUp_ = nullptr;
  std::map<QObject*, int64_t> exposed_, painted_;
  int64_t filled_ = 0;
  bool reported_ = false;
};

// Tallovar's main, watched: startup_bench --child START FOLDER.
int TallovarChild(int argc, char** argv) {
  Steps steps(std::atoll(argv[2]));
  steps.Mark("program loaded");
  fw::SetProgramFolder(argv[3]);  // the parent's temporary folder, never the user's database
  fw::QtApp qt(argc, argv);
  qt.setApplicationName("Tallovar");
  qt.setApplicationVersion(TALLOVAR_VERSION);
  FirstWindowWatch watch(std::atoll(argv[2]), steps);
  Scoreboard& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
  steps.Mark("application object");
  auto& setUp = fw::Single<wdw_SelectSport>();
  steps.Mark("set-up window built and filled");
  watch.Opened(setUp, setUp.Get<fw::ComboBox>("edit_home").ListCount() > 0);
  return app.Run();
}

// Rostavel's main, watched: startup_bench --rostavel-child START FOLDER.
int RostavelChild(int argc, char** argv) {
  Steps steps(std::atoll(argv[2]));
  steps.Mark("program loaded");
  fw::SetProgramFolder(argv[3]);
  fw::QtApp qt(argc, argv);
  qt.setApplicationName("Rostavel");
  qt.setApplicationVersion(TALLOVAR_VERSION);
  FirstWindowWatch watch(std::atoll(argv[2]), steps);
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  rostavel::_MakeDefaultView();
  steps.Mark("application object");
  auto& select = fw::Single<rostavel::wdw_selectsport>();
  steps.Mark("window built and filled");
  watch.Opened(select, select.Get<fw::PopupMenu>("popm_selectsport").ListCount() == 2);
  return app.Run();
}

struct StartUp {
  double exposedMs = 0;
  double filledMs = 0;
  double paintedMs = 0;
  double peakMiB = 0;
  // Where the time went, as the program reported it: each step with the wall
  // and processor time since the start, in milliseconds, in the order done.
  std::vector<std::tuple<std::string, double, double>> steps;
  double ShownAndFilledMs() const { return std::max(exposedMs, filledMs); }
  double PaintedAndFilledMs() const { return std::max(paintedMs, filledMs); }
};

std::string OwnPath() {
  char path[4096] = {};
  if (readlink("/proc/self/exe", path, sizeof path - 1) <= 0) throw std::runtime_error("cannot find my own program");
  return path;
}

// Starts the program once and reads what it reports.
StartUp StartOnce(const std::string& self, const char* childFlag, const QString& folder) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  const std::string folderPath = folder.toStdString();
  const std::string start = std::to_string(bench::MonotonicNanos());
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(self.c_str(), self.c_str(), childFlag, start.c_str(), folderPath.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  if (child < 0) throw std::runtime_error("fork failed");
  std::string report;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
  close(out[0]);

  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long exposed = 0, filled = 0, painted = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(report.c_str(), "%lld %lld %lld", &exposed, &filled, &painted) != 3)
    throw std::runtime_error("the program did not start and report: " + report);
  StartUp run{double(exposed) / 1e6, double(filled) / 1e6, double(painted) / 1e6, double(usage.ru_maxrss) / 1024.0, {}};
  const size_t stepsAt = report.find('\n');
  const QString steps = QString::fromStdString(stepsAt == std::string::npos ? "" : report.substr(stepsAt + 1));
  for (const QString& step : steps.trimmed().split(';', Qt::SkipEmptyParts)) {
    const QStringList nameAndTimes = step.split('=');
    const QStringList times = nameAndTimes.value(1).split('/');
    run.steps.emplace_back(nameAndTimes[0].toStdString(), times.value(0).toDouble(), times.value(1).toDouble());
  }
  return run;
}

struct Program {
  const char* name;
  const char* childFlag;
  const char* firstWindow;
};

struct Medians {
  double shownAndFilled = 0;
  double paintedAndFilled = 0;
};

// Starts the program `runs` times; prints each run and the summary, and gives back
// the medians.
Medians Measure(const Program& program, int runs, const std::string& self, const QString& folder) {
  std::printf("Start-up of %s, %d runs, from process start (fork and exec) to the %s\n", program.name, runs,
              program.firstWindow);
  std::vector<double> exposed, filled, shown, painted, memory;
  std::vector<std::string> stepNames;
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> stepTimes;  // wall, processor
  for (int i = 1; i <= runs; ++i) {
    const StartUp run = StartOnce(self, program.childFlag, folder);
    std::string steps;
    for (const auto& [name, wall, processor] : run.steps) {
      steps += "; " + name + " " + QString::number(wall, 'f', 1).toStdString() + " / " +
               QString::number(processor, 'f', 1).toStdString();
      if (stepTimes.find(name) == stepTimes.end()) stepNames.push_back(name);
      stepTimes[name].first.push_back(wall);
      stepTimes[name].second.push_back(processor);
    }
    std::printf("run %d: exposed %.1f ms, filled %.1f ms, shown and filled %.1f ms, painted %.1f ms, peak memory %.1f "
                "MiB (steps done by, wall / processor ms%s)\n",
                i, run.exposedMs, run.filledMs, run.ShownAndFilledMs(), run.paintedMs, run.peakMiB, steps.c_str());
    exposed.push_back(run.exposedMs);
    filled.push_back(run.filledMs);
    shown.push_back(run.ShownAndFilledMs());
    painted.push_back(run.PaintedAndFilledMs());
    memory.push_back(run.peakMiB);
  }
  const auto minMedian = [&](const char* what, const std::vector<double>& ms) {
    std::printf("%s %s %s: min %.1f ms, median %.1f ms\n", program.name, program.firstWindow, what,
                bench::Percentile(ms, 0), bench::Percentile(ms, 0.5));
  };
  minMedian("exposed", exposed);
  minMedian("filled", filled);
  minMedian("shown and filled", shown);
  minMedian("painted and filled", painted);
  std::printf("%s peak memory by the %s: median %.1f MiB, max %.1f MiB\n", program.name, program.firstWindow,
              bench::Percentile(memory, 0.5), bench::Percentile(memory, 1.0));
  // Where the time goes: each step's own share, from the medians of when the
  // steps were done (a busy machine shows as wall time beyond processor time).
  std::printf("%s start-up by step, median ms of its own, wall / processor:", program.name);
  double wallBefore = 0, processorBefore = 0;
  for (const std::string& name : stepNames) {
    const double wall = bench::Percentile(stepTimes[name].first, 0.5);
    const double processor = bench::Percentile(stepTimes[name].second, 0.5);
    std::printf("%s %s %.1f / %.1f", name == stepNames.front() ? "" : ";", name.c_str(), wall - wallBefore,
                processor - processorBefore);
    wallBefore = wall;
    processorBefore = processor;
  }
  std::printf("\n");
  return {bench::Percentile(shown, 0.5), bench::Percentile(painted, 0.5)};
}

int Parent(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = bench::Option(argc, argv, "--runs", 5);
  const ProgramFolder folder;
  const std::string self = OwnPath();
  const Medians tallovar = Measure({"Tallovar", kTallovarChild, "set-up window"}, runs, self, folder.path());
  const Medians rostavel = Measure({"Rostavel", kRostavelChild, "\"Select Options\" window"}, runs, self, folder.path());
  bench::PrintGoal("Tallovar start-up to the set-up window shown and filled, median ms, under 100",
                   tallovar.shownAndFilled, 100, false);
  bench::PrintGoal("Tallovar start-up to the set-up window painted and filled, median ms, under 150",
                   tallovar.paintedAndFilled, 150, false);
  bench::PrintGoal("Rostavel start-up to \"Select Options\" shown, median ms, under 500", rostavel.shownAndFilled, 500,
                   false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kTallovarChild) == 0) return TallovarChild(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], kRostavelChild) == 0) return RostavelChild(argc, argv);
  return bench::OnEachDisplay(argc, argv, [&] { return Parent(argc, argv); });
}
