// Tallovar counting in real processes of its own, as operators count on one file:
//
//   counting_operators --together [--bursts 10] [--clicks 150] [--every 3]
//       two programs, both editors on one player, each burst CLICKS + CLICKS clicks on
//       Assists made in parallel, one every EVERY ms: what each burst stored, what
//       each editor shows against the file once both programs' stores are answered,
//       and what the operators were told
//   counting_operators --signals [--clicks 5] [--hold 3]
//       for SIGTERM, SIGHUP and SIGINT each: CLICKS clicks made while another program
//       holds the file, the signal, the hold let go HOLD s after it began: what was
//       stored, the exit code and what was written on standard error
//   counting_operators --program FOLDER
//       one program counting at the word of its standard input (CountingProgram.h)
//
// Each run makes a fresh program folder with the demo rows; it ends 0 when every
// click was stored, every editor showed what the file holds, and every program
// ended with 0.
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include "framework/app/QtApp.h"
#include "tests/support/FileHolder.h"
#include "tests/support/ProgramFolder.h"
#include "tools/counting/CountingChild.h"
#include "tools/counting/CountingProgram.h"

namespace {

using counting::CountingChild;

int Option(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

void Print(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

int StoredAssists(const ProgramFolder& folder, const QString& player) {
  return folder.value("SELECT s7 FROM Basketball WHERE FirstName||' '||LastName='" + player + "'").toInt();
}

int Together(int argc, char** argv) {
  const int bursts = Option(argc, argv, "--bursts", 10);
  const int clicks = Option(argc, argv, "--clicks", 150);
  const int every = Option(argc, argv, "--every", 3);
  ProgramFolder folder;
  const QString self = QCoreApplication::applicationFilePath();
  CountingChild a(self, folder.path()), b(self, folder.path());
  const QString player = a.Await("ready").section(' ', 0, 1);
  if (b.Await("ready").section(' ', 0, 1) != player) throw std::runtime_error("the editors show two players");
  Print(QString("Two programs count Assists for %1, %2 + %2 clicks a burst, one every %3 ms each:")
            .arg(player)
            .arg(clicks)
            .arg(every));
  int whole = 0, shownWhole = 0;
  for (int burst = 1; burst <= bursts; ++burst) {
    const int before = StoredAssists(folder, player);
    QElapsedTimer took;
    took.start();
    for (CountingChild* program : {&a, &b}) program->Send(QString("click %1 %2").arg(clicks).arg(every));
    for (CountingChild* program : {&a, &b}) program->Await("clicked");
    const qint64 clicking = took.elapsed();
    for (CountingChild* program : {&a, &b}) program->Send("settle");
    const QString ownA = a.Await("settled"), ownB = b.Await("settled");
    const qint64 settled = took.elapsed();
    // Both programs' stores are answered: each editor is to show the file once it has read its row again.
    const QString file = QString::number(StoredAssists(folder, player));
    for (CountingChild* program : {&a, &b}) program->Send("show " + file);
    const QString shownA = a.Await("shows"), shownB = b.Await("shows");
    const int stored = file.toInt() - before;
    whole += stored == 2 * clicks;
    shownWhole += shownA == file && shownB == file;
    Print(QString("burst %1: %2 of %3 clicks stored (clicking %4 ms, all stored after %5 ms); the editors show %6 and "
                  "%7, the file %8 (%9 and %10 as their own stores were answered)")
              .arg(burst)
              .arg(stored)
              .arg(2 * clicks)
              .arg(clicking)
              .arg(settled)
              .arg(shownA, shownB, file, ownA, ownB));
    for (const auto& [editor, shown] : {std::pair{"A", shownA}, {"B", shownB}})
      if (shown != file)
        Print(QString("burst %1: FAILED: editor %2 shows %3, the file %4, once both programs' stores are answered")
                  .arg(burst)
                  .arg(editor, shown, file));
  }
  for (CountingChild* program : {&a, &b}) program->Send("quit");
  const int endA = a.Ended(), endB = b.Ended();
  Print(QString("%1 of %2 bursts stored whole, the editors showing the file after %3; the programs ended with %4 "
                "and %5")
            .arg(whole)
            .arg(bursts)
            .arg(shownWhole)
            .arg(endA)
            .arg(endB));
  for (const CountingChild* program : {&a, &b})
    for (const QString& told : program->Told()) Print((program == &a ? "A " : "B ") + told);
  if (a.Told().isEmpty() && b.Told().isEmpty()) Print("Nobody was told anything.");
  return whole == bursts && shownWhole == bursts && endA == 0 && endB == 0 ? 0 : 1;
}

int Signals(int argc, char** argv) {
  const int clicks = Option(argc, argv, "--clicks", 5);
  const int holdMs = Option(argc, argv, "--hold", 3) * 1000;
  const QString self = QCoreApplication::applicationFilePath();
  bool allWell = true;
  for (const auto& [number, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
    ProgramFolder folder;
    CountingChild program(self, folder.path());
    const QString player = program.Await("ready").section(' ', 0, 1);
    const int before = StoredAssists(folder, player);
    QElapsedTimer held;
    held.start();
    auto holder = std::make_unique<FileHolder>(folder.databasePath());
    program.Send(QString("click %1 0").arg(clicks));
    program.Await("clicked");
    program.Signal(number);
    const qint64 signalled = held.elapsed();
    // Timed as it comes, also when the program ends while the file is still held.
    std::optional<qint64> ended;
    if (program.EndsWithin(int(holdMs - held.elapsed()))) ended = held.elapsed();
    QThread::msleep(qMax<qint64>(0, holdMs - held.elapsed()));
    holder.reset();
    const qint64 released = held.elapsed();
    const int code = program.Ended();
    if (!ended) ended = held.elapsed();
    const int stored = StoredAssists(folder, player) - before;
    Print(QString("%1 at %2 ms into a hold of %3 ms: %4 of %5 clicks stored, exit %6, ended %7 ms into the hold")
              .arg(name)
              .arg(signalled)
              .arg(released)
              .arg(stored)
              .arg(clicks)
              .arg(code)
              .arg(*ended));
    const QString written = program.StandardError().trimmed();
    Print(written.isEmpty() ? "  standard error: nothing" : "  standard error:\n" + written);
    for (const QString& told : program.Told()) Print("  " + told);
    allWell = allWell && stored == clicks && code == 0;
  }
  return allWell ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Runs without a display, as the random operator does, unless the operator named a platform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  fw::QtApp qt(argc, argv);
  qt.setApplicationName("Tallovar");
  try {
    for (int i = 1; i + 1 < argc; ++i)
      if (std::strcmp(argv[i], "--program") == 0) return counting::RunCountingProgram(argv[i + 1]);
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--together") == 0) return Together(argc, argv);
      if (std::strcmp(argv[i], "--signals") == 0) return Signals(argc, argv);
    }
    std::fprintf(stderr, "usage: counting_operators --together | --signals | --program FOLDER (see main.cpp)\n");
    return 2;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "counting_operators: %s\n", failure.what());
    return 1;
  }
}
