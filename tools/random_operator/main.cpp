// The random operator: runs Tallovar and Rostavel side by side on one program folder
// (a fresh demo database, as an operator's first day) and lets a seeded random
// operator work each of them for a while. Reports actions made, failures reported,
// message boxes, crashes, hangs, the sanitizers' findings and memory at start and end;
// ends 0 only with none of the crashes, hangs, failure reports and findings.
//
//   random_operator [--seed S] [--seconds T] [--actions N] [--program Tallovar|Rostavel] [--log]
//                   [--stall wait|spin --stall-at N]
//
// The same seed makes the same choices; with --actions each program stops after N
// actions, and a program run alone (--program) replays the same actions: its time is
// its own clock's, not the wall clock's. --stall makes each program's event loop, at
// its Nth action, sleep or spin for longer than the hang limit, to show the watchdog
// at work.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <QFile>
#include <QHashSeed>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "framework/app/QtApp.h"
#include "framework/base/Paths.h"
#include "framework/base/Ticks.h"
#include "framework/windows/Window.h"
#include "tests/support/ProgramFolder.h"
#include "tools/random_operator/Figures.h"
#include "tools/random_operator/Operator.h"
#include "tools/random_operator/ProgramTime.h"
#include "tools/random_operator/Programs.h"
#include "tools/random_operator/StoredChanges.h"
#include "tools/random_operator/Watchdog.h"
#include "tools/random_operator/Watching.h"

namespace {

struct Options {
  unsigned long long seed = 0;
  bool seeded = false;
  int seconds = 60;
  long actions = 0;  // 0: as many as the time allows
  QString program;   // empty: both, each in its own process
  QString folder, report;
  bool log = false;
  QString stall;  // wait or spin
  long stallAt = 0;
};

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const QString arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--log") {
      options.log = true;
      continue;
    }
    if (arg == "--seed")
      options.seed = std::strtoull(value, nullptr, 10), options.seeded = true;
    else if (arg == "--seconds")
      options.seconds = std::atoi(value);
    else if (arg == "--actions")
      options.actions = std::atol(value);
    else if (arg == "--program")
      options.program = value;
    else if (arg == "--folder")
      options.folder = value;
    else if (arg == "--report")
      options.report = value;
    else if (arg == "--stall" && (QString(value) == "wait" || QString(value) == "spin"))
      options.stall = value;
    else if (arg == "--stall-at")
      options.stallAt = std::atol(value);
    else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      std::exit(2);
    }
    ++i;
  }
  if (!options.seeded) options.seed = static_cast<unsigned long long>(std::time(nullptr));
  return options;
}

// --- one program, in this process ------------------------------------------------

char crashNote[600] = "before the first action";  // read by the signal handler
std::mutex doingLock;
std::string doing = "starting";

void NoteAction(long number, const QString& what) {
  const QByteArray text = QString("action %1: %2").arg(number).arg(what).toUtf8();
  std::snprintf(crashNote, sizeof crashNote, "%s", text.constData());
  std::lock_guard lock(doingLock);
  doing = text.toStdString();
}

std::string Doing() {
  std::lock_guard lock(doingLock);
  return doing;
}

// Qt's warnings tell of misuse inside the program; the offscreen platform's own
// notes (no raise, no keyboard grab, no runtime folder) are not about the program.
randomop::Figures* warningFigures = nullptr;
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || text.contains("This plugin does not support") ||
      text.startsWith("QStandardPaths:"))
    return;
  std::lock_guard lock(doingLock);
  int& count = warningFigures->warnings[text.left(120) + "  (first in " + QString::fromStdString(doing) + ")"];
  ++count;
}

// The event loop held past the hang limit: blocked in a sleep, or running without a
// pause for that much of its own processor time.
void Stall(const QString& kind, const randomop::HangLimits& limits) {
  const auto longer = limits.hang * 3 / 2;
  if (kind == "wait") {
    std::this_thread::sleep_for(longer);
    return;
  }
  clockid_t own;
  pthread_getcpuclockid(pthread_self(), &own);
  const auto processorNs = [own] {
    timespec now{};
    clock_gettime(own, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
  };
  const long long until = processorNs() + (longer * randomop::kBuildSlowness).count();
  while (processorNs() < until) {
  }
}

void NoteCrash() {
  const char head[] = "CRASH during ";
  (void)!write(2, head, sizeof head - 1);
  (void)!write(2, crashNote, std::strlen(crashNote));
  (void)!write(2, "\n", 1);
}

void OnCrash(int signal) {
  NoteCrash();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

int RunOne(int argc, char** argv, const Options& options) {
  const randomop::Program* program = randomop::FindProgram(options.program);
  if (!program) {
    std::fprintf(stderr, "no program %s\n", qPrintable(options.program));
    return 2;
  }
  for (int crash : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(crash, OnCrash);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(NoteCrash);  // a sanitizer's finding ends the program without a signal
#endif
  // The same seed makes the same run: the programs keep time by their own clock (the
  // event loop's), on the offscreen platform, with Qt's hashes in a fixed order.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QHashSeed::setDeterministicGlobalSeed();
  auto* time = new randomop::ProgramTime;  // the application owns it
  QCoreApplication::setEventDispatcher(time);
  fw::testing::SetTicksSource([time] { return time->NowMs() * 60 / 1000; });
  fw::QtApp qt(argc, argv);
  std::optional<ProgramFolder> own;  // a folder of its own when run alone
  std::optional<randomop::StoredChanges> changes;
  if (options.folder.isEmpty()) {
    own.emplace();
    changes.emplace(own->databasePath());
  } else {
    fw::SetProgramFolder(options.folder);
  }

  // Each program has its own stream of choices from the one seed.
  hostile::Random random(options.seed * 2 + (QString(program->name) == "Rostavel"));
  randomop::Figures figures;
  figures.doing = [] { return QString::fromStdString(Doing()); };
  const QString roster = fw::ProgramFile(QString("operator-%1.csv").arg(program->name));
  randomop::InstallDialogs(random, roster, figures);
  warningFigures = &figures;
  qInstallMessageHandler(OnQtMessage);
  program->start();
  qt.processEvents();
  const double memoryAtStart = randomop::ResidentMiB();

  randomop::Operator op(random, figures, program->actions(),
                        [&figures](const QString& what) { NoteAction(figures.actions, what); });
  const randomop::HangLimits limits;
  randomop::Watchdog watchdog(Doing, limits);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
  std::vector<double> memoryByMinute;
  auto nextMinute = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  std::function<void()> step = [&] {
    if (std::chrono::steady_clock::now() >= nextMinute) {
      memoryByMinute.push_back(randomop::ResidentMiB());
      nextMinute += std::chrono::minutes(1);
    }
    if ((options.actions > 0 && figures.actions >= options.actions) ||
        (options.actions == 0 && std::chrono::steady_clock::now() >= end)) {
      qt.exit(0);
      return;
    }
    if (!options.stall.isEmpty() && figures.actions + 1 == options.stallAt) {
      NoteAction(figures.actions + 1, "stalled (" + options.stall + ")");
      Stall(options.stall, limits);
    }
    const QString what = op.Step();
    NoteAction(figures.actions, what + " (done)");
    if (options.log) std::printf("%s %ld %s\n", program->name, figures.actions, qPrintable(what));
    // Sometimes the operator waits long enough for slides and fades to run out.
    QTimer::singleShot(
        hostile::Pick(random, 0, 19) == 0 ? hostile::Pick(random, 100, 700) : hostile::Pick(random, 0, 20), step);
  };
  QTimer::singleShot(0, step);
  qt.exec();
  const randomop::EditorsChecked checked = program->check ? program->check() : randomop::EditorsChecked{};
  const long failures = figures.failuresReported + checked.failures.size();
  const double memoryAtEnd = randomop::ResidentMiB();
  const int hangs = watchdog.hangs();
  const double longest = watchdog.longestAnswerMs();

  QString text = QString(
                     "%1: %2 actions, %3 failures reported, %4 message boxes, %5 hangs, longest answer %6 ms, "
                     "memory %7 MiB at start, %8 MiB at end\n")
                     .arg(program->name)
                     .arg(figures.actions)
                     .arg(figures.failuresReported)
                     .arg(figures.messageBoxes)
                     .arg(hangs)
                     .arg(longest, 0, 'f', 0)
                     .arg(memoryAtStart, 0, 'f', 1)
                     .arg(memoryAtEnd, 0, 'f', 1);
  text += QString("  longest held, waits for a processor not counted: %1\n")
              .arg(QString::fromStdString(watchdog.longestHeld()));
  text += "  actions:";
  for (const auto& [kind, count] : figures.actionKinds) text += QString(" %1 %2,").arg(kind).arg(count);
  text.chop(1);
  text += "\n";
  if (!memoryByMinute.empty()) {
    text += "  memory each minute (MiB):";
    for (double memory : memoryByMinute) text += QString(" %1").arg(memory, 0, 'f', 1);
    text += "\n";
  }
  for (const auto& [warning, count] : figures.warnings)
    text += QString("  Qt warning x%1: %2\n").arg(count).arg(warning);
  for (const auto& [failure, count] : figures.failures)
    text += QString("  FAILURE x%1: %2  (first in %3)\n").arg(count).arg(failure, figures.firstIn[failure]);
  for (const auto& [message, count] : figures.messages)
    text += QString("  message x%1: %2  (first in %3)\n").arg(count).arg(message, figures.firstIn[message]);
  for (const QString& note : checked.notes) text += "  check: " + note + "\n";
  for (const QString& failure : checked.failures) text += "  CHECK FAILED: " + failure + "\n";
  if (changes) text += "  " + changes->Since() + "\n";
  std::fputs(text.toUtf8().constData(), stdout);
  std::fflush(stdout);
  if (!options.report.isEmpty()) {
    QFile report(options.report);
    if (report.open(QIODevice::WriteOnly))
      report.write(QString("%1 %2 %3\n").arg(figures.actions).arg(failures).arg(hangs).toUtf8());
  }
  fw::CloseAllWindows();
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(nullptr);  // the run is over: the leak check at exit is no crash of an action
#endif
  return (hangs > 0 || failures > 0) ? 1 : 0;
}

// --- the supervisor: both programs, each in a process it watches -------------------

QString ReportFile(const ProgramFolder& folder, const randomop::Program* program) {
  return folder.path() + "/report-" + program->name;
}

int Supervise(const char* self, const Options& options) {
  // Undefined behaviour found by the sanitizers ends the program, as their other
  // findings do, so that it counts as a crash instead of passing as a line of output.
  setenv("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1", 0);
  // The leaks found at a program's exit count, but for those of the system's libraries,
  // named in the file.
  setenv("LSAN_OPTIONS", "suppressions=" LEAK_SUPPRESSIONS, 0);
  ProgramFolder folder;
  const randomop::StoredChanges changes(folder.databasePath());
  std::printf("random operator, seed %llu, %s\n", options.seed,
              options.actions ? qPrintable(QString("%1 actions each").arg(options.actions))
                              : qPrintable(QString("%1 s").arg(options.seconds)));
  std::fflush(stdout);
  const std::vector<const randomop::Program*> programs = randomop::Programs();
  std::vector<std::unique_ptr<randomop::WatchedProcess>> children;
  for (const randomop::Program* program : programs) {
    std::vector<std::string> args = {self,
                                     "--program",
                                     program->name,
                                     "--seed",
                                     std::to_string(options.seed),
                                     "--seconds",
                                     std::to_string(options.seconds),
                                     "--actions",
                                     std::to_string(options.actions),
                                     "--folder",
                                     folder.path().toStdString(),
                                     "--report",
                                     ReportFile(folder, program).toStdString()};
    if (options.log) args.push_back("--log");
    if (!options.stall.isEmpty())
      args.insert(args.end(), {"--stall", options.stall.toStdString(), "--stall-at", std::to_string(options.stallAt)});
    children.push_back(std::make_unique<randomop::WatchedProcess>("/proc/self/exe", std::move(args)));
  }
  randomop::Totals totals;
  for (size_t i = 0; i < children.size(); ++i) {
    const randomop::ProgramEnd end = children[i]->Wait(ReportFile(folder, programs[i]));
    for (const QString& line : randomop::Count(programs[i]->name, end, options.seed, totals))
      std::printf("%s\n", qPrintable(line));
  }
  std::printf("%s\n", qPrintable(changes.Since()));
  std::printf("total: %ld actions, %d failures reported, %d crashes, %d hangs, %d sanitizer findings; seed %llu\n",
              totals.actions, totals.failures, totals.crashes, totals.hangs, totals.findings, options.seed);
  return totals.clean() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const Options options = Parse(argc, argv);
  if (options.program.isEmpty()) return Supervise(argv[0], options);
  return RunOne(argc, argv, options);
}
