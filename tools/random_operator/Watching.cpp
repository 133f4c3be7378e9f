#include "tools/random_operator/Watching.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace randomop {
namespace {

void WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    size -= static_cast<size_t>(written);
  }
}

// Each sanitizer closes each report with one line "SUMMARY: <name>Sanitizer: ...".
bool IsSummary(const std::string& line) {
  return line.starts_with("SUMMARY: ") && line.find("Sanitizer: ") != std::string::npos;
}

// Passes on what is read from `fd` to this process's standard error, a whole line at
// a time, until its end; returns the sanitizers' summaries among the lines.
QStringList PassOn(int fd) {
  QStringList findings;
  std::string pending;
  const auto passLine = [&](size_t length) {  // the first `length` characters, their newline last
    WriteAll(2, pending.data(), length);
    const std::string line = pending.substr(0, length - 1);
    if (IsSummary(line)) findings << QString::fromStdString(line).trimmed();
    pending.erase(0, length);
  };
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t newline; (newline = pending.find('\n')) != std::string::npos;) passLine(newline + 1);
  }
  if (!pending.empty()) {
    pending += '\n';
    passLine(pending.size());
  }
  close(fd);
  return findings;
}

}  // namespace

WatchedProcess::WatchedProcess(const char* file, std::vector<std::string> args) {
  std::vector<char*> argv;  // made before the fork: the child only calls what is safe there
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int error[2];
  if (pipe2(error, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
    std::perror("random operator: starting a program");
    std::exit(2);
  }
  if (pid_ == 0) {
    dup2(error[1], 2);
    execv(file, argv.data());
    _exit(127);
  }
  close(error[1]);
  reader_ = std::thread([this, fd = error[0]] { findings_ = PassOn(fd); });
}

WatchedProcess::~WatchedProcess() {
  if (reader_.joinable()) reader_.join();
}

ProgramEnd WatchedProcess::Wait(const QString& reportFile) {
  ProgramEnd end;
  while (waitpid(pid_, &end.status, 0) < 0 && errno == EINTR) {
  }
  reader_.join();
  end.findings = findings_;
  QFile report(reportFile);
  if (report.open(QIODevice::ReadOnly)) end.report = QString::fromUtf8(report.readAll());
  return end;
}

QStringList Count(const QString& program, const ProgramEnd& end, unsigned long long seed, Totals& totals) {
  const QString replay = QString("; replay: --seed %1 --program %2").arg(seed).arg(program);
  QStringList said;
  if (WIFEXITED(end.status) && WEXITSTATUS(end.status) == 3) {
    ++totals.hangs;
    said << program + " stuck for good";
  } else if (WIFSIGNALED(end.status)) {
    ++totals.crashes;
    said << QString("%1 CRASHED (signal %2)").arg(program).arg(WTERMSIG(end.status)) + replay;
  } else if (!end.report) {
    ++totals.crashes;
    said << QString("%1 CRASHED (exit %2 before the end of its run)").arg(program).arg(WEXITSTATUS(end.status)) +
                replay;
  } else {
    const QStringList figures = end.report->split(' ');
    const int failures = figures.value(1).toInt(), hangs = figures.value(2).toInt();
    totals.actions += figures.value(0).toLong();
    totals.failures += failures;
    totals.hangs += hangs;
    // Its own exit status says whether its run failed; a sanitizer that found something
    // at its exit (a leak) gives its own, and says what it found.
    const int own = (failures > 0 || hangs > 0) ? 1 : 0;
    if (!end.findings.isEmpty()) {
      totals.findings += end.findings.size();
      said << QString("%1: %2 sanitizer finding(s)").arg(program).arg(end.findings.size()) + replay;
    } else if (WEXITSTATUS(end.status) != own) {
      ++totals.crashes;
      said << QString("%1 CRASHED (exit %2 after its run, which gives %3)")
                      .arg(program)
                      .arg(WEXITSTATUS(end.status))
                      .arg(own) +
                  replay;
    }
  }
  for (const QString& finding : end.findings) said << "  " + finding;
  return said;
}

}  // namespace randomop
