#pragma once
// A program the benchmark starts in a process of its own and watches from
// outside, as an operator's desktop runs it: what it prints is read a line at a
// time, its processor time is read from the system, and it ends when its input
// is closed.
#include <sys/types.h>

#include <QPoint>
#include <QRect>
#include <map>
#include <string>
#include <vector>

namespace bench {

class ChildProgram {
 public:
  // Starts the program (the first word) with the arguments that follow.
  explicit ChildProgram(const std::vector<std::string>& words);
  // Closes its input, waits for it to end, and ends it if it does not.
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // The next line it printed; throws when it printed none before the limit or ended.
  std::string ReadLine();
  // Processor time (user and system, every thread) it has taken so far, in seconds.
  double CpuSeconds() const;
  // The minor page faults it has taken so far (memory the system gave it afresh).
  long MinorFaults() const;
  // How often its main thread (its event loop) has gone to sleep so far: each time it is woken again.
  long Wakeups() const;
  // Waits for it to end; whether it ended well.
  bool Ended();

  // "at NAME X Y W H ..." as the programs tell where their parts lie on the screen.
  static std::map<std::string, QRect> Places(const std::string& line);

 private:
  pid_t pid_ = -1;
  int input_ = -1;   // its standard input
  int output_ = -1;  // its standard output
  std::string pending_;
};

// The child's side: runs its event loop until its standard input is closed (the
// benchmark's ChildProgram ends), then returns 0.
int RunUntilInputCloses();

}  // namespace bench
