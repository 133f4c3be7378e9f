#pragma once
// The watching process's side of a run: each program in a process of its own, whose
// standard error is passed on and read for the sanitizers' findings, and the count of
// how each ended. A finding reported once a program's run is over (a leak, at its
// exit) fails the run as a crash does.
#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace randomop {

// How a program's process ended.
struct ProgramEnd {
  int status = 0;                 // as waitpid gives it
  std::optional<QString> report;  // "actions failures hangs", written once its run is over
  QStringList findings;           // the sanitizers' summaries on its standard error
};

// A process started from a program file, its standard error passed on through this
// process's own a whole line at a time, so that two programs' lines never mix.
class WatchedProcess {
 public:
  WatchedProcess(const char* file, std::vector<std::string> args);
  ~WatchedProcess();
  WatchedProcess(const WatchedProcess&) = delete;
  WatchedProcess& operator=(const WatchedProcess&) = delete;
  // Waits for its end; the report, if it wrote one, is read from the file named.
  ProgramEnd Wait(const QString& reportFile);

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  QStringList findings_;  // the reader's, until it has read to the end
};

// What a run counts, over its programs.
struct Totals {
  long actions = 0;
  int failures = 0, crashes = 0, hangs = 0, findings = 0;
  bool clean() const { return crashes == 0 && hangs == 0 && failures == 0 && findings == 0; }
};

// Adds how one program ended to the totals; returns the lines to print of it.
QStringList Count(const QString& program, const ProgramEnd& end, unsigned long long seed, Totals& totals);

}  // namespace randomop
