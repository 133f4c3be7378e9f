/*
 * Runs a benchmark's program in a forked process joined by two pipes, one to its standard input
 * and one from its standard output, and reads its resource use from /proc and its CPU clock.
 * ReadLine gathers what it prints in pending_ and hands out whole lines. Ended closes the input,
 * which is how RunUntilInputCloses on the child's side learns to stop, then reaps it. CpuSeconds,
 * MinorFaults and Wakeups need the child still unreaped, while pid_ is valid.
 */
#include "bench/ChildProgram.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bench/BenchGame.h"

namespace bench {

namespace {
constexpr int kEndLimitMs = 10'000;  // after its input closes; only a hang takes longer
}  // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& words) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe for a program");
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // The child gets SIGTERM if this process dies, so no program outlives a crashed benchmark.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // Every pipe end is closed after dup2, so the child's stdin reaches end of file as soon as the
    // parent closes input_.
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
  if (pid_ < 0) throw std::runtime_error("fork failed");
}

ChildProgram::~ChildProgram() {
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
  if (pid_ > 0 && !Ended()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::string ChildProgram::ReadLine() {
  const int64_t start = MonotonicNanos();
  for (;;) {
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    // Each wait for more output gets only what remains of kLimitMs since this call began, so
    // output that never holds a newline still ends in a throw.
    const int left = kLimitMs - int(MillisSince(start, MonotonicNanos()));
    pollfd ready{output_, POLLIN, 0};
    char buffer[512];
    ssize_t got = 0;
    // A timeout, a poll error, end of file or a read error all throw, with any partial line in the
    // message.
    if (left <= 0 || poll(&ready, 1, left) <= 0 || (got = read(output_, buffer, sizeof buffer)) <= 0)
      throw std::runtime_error("a program of the benchmark told nothing: " + pending_);
    pending_.append(buffer, size_t(got));
  }
}

double ChildProgram::CpuSeconds() const {
  clockid_t clock;
  timespec used{};
  if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("cannot read a program's processor time");
  return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

long ChildProgram::MinorFaults() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // After the name in parentheses: the state and six numbers, then the minor faults.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // Seven fields are skipped (state, ppid, pgrp, session, tty_nr, tpgid, flags); the eighth is
  // minflt.
  for (int i = 0; i < 7 && fields >> field;) ++i;
  long faults = 0;
  if (!(fields >> faults)) throw std::runtime_error("cannot read a program's page faults");
  return faults;
}

long ChildProgram::Wakeups() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(line.find(':') + 1));
  throw std::runtime_error("cannot read how often a program woke");
}

bool ChildProgram::Ended() {
  if (input_ >= 0) {
    close(input_);
    input_ = -1;
  }
  const int64_t start = MonotonicNanos();
  int status = 0;
  while (pid_ > 0) {
    // Checked every millisecond without blocking, so the wait can give up after kEndLimitMs.
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (done < 0 || MillisSince(start, MonotonicNanos()) > kEndLimitMs) return false;
    usleep(1000);
  }
  return false;
}

std::map<std::string, QRect> ChildProgram::Places(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  if (word != "at") throw std::runtime_error("a program did not tell where it is: " + line);
  std::map<std::string, QRect> places;
  int x, y, width, height;
  while (words >> word >> x >> y >> width >> height) places[word] = QRect(x, y, width, height);
  return places;
}

int RunUntilInputCloses() {
  QEventLoop loop;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
    char buffer[64];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) loop.quit();
  });
  loop.exec();
  return 0;
}

}  // namespace bench
