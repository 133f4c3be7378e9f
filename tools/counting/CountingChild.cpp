/*
 * Starts the counting program as a QProcess, feeds it commands on standard input and reads its
 * answers line by line from standard output. Await and Ended both sweep "told:", "notice:" and
 * "asked:" lines into told_, so Told keeps them in order whatever was awaited. With
 * errorReaderCanGo the child's standard error goes to a pipe whose reading end stays in
 * errorReader_ until CloseErrorReader or the destructor closes it.
 */
#include "tools/counting/CountingChild.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <stdexcept>

namespace counting {
namespace {
constexpr int kHangMs = 120'000;  // only a hang takes this long
}

CountingChild::CountingChild(const QString& program, const QString& folder, bool errorReaderCanGo) {
  process_.setProgram(program);
  process_.setArguments({"--program", folder});
  int errorPipe[2] = {-1, -1};
  // Both ends close as it starts: only its standard error and the driver's end stay.
  if (errorReaderCanGo) {
    if (pipe2(errorPipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the standard error");
    // Runs in the child before exec; the descriptor dup2 makes on 2 has no close-on-exec flag,
    // which is why standard error survives exec while the pipe's own ends do not.
    process_.setChildProcessModifier([writer = errorPipe[1]] { dup2(writer, STDERR_FILENO); });
    errorReader_ = errorPipe[0];
  }
  process_.start();
  // Closed only after start, once the child holds its own copy, so the driver keeps nothing of the
  // pipe but its reading end.
  if (errorPipe[1] >= 0) close(errorPipe[1]);
  if (!process_.waitForStarted(kHangMs)) throw std::runtime_error("the counting program did not start");
}

CountingChild::~CountingChild() {
  CloseErrorReader();
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(kHangMs);
}

void CountingChild::CloseErrorReader() {
  if (errorReader_ >= 0) close(errorReader_);
  errorReader_ = -1;
}

void CountingChild::Send(const QString& command) {
  process_.write((command + "\n").toUtf8());
  process_.waitForBytesWritten(kHangMs);
}

QString CountingChild::Await(const QString& word) {
  const QDeadlineTimer deadline(kHangMs);
  for (;;) {
    while (!process_.canReadLine()) {
      if (deadline.hasExpired() || process_.state() == QProcess::NotRunning ||
          !process_.waitForReadyRead(int(deadline.remainingTime())))
        throw std::runtime_error("the counting program never answered " + word.toStdString() + ": " +
                                 process_.readAllStandardError().toStdString());
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    // With word "ready", the line "ready Ann Lee 3" yields "Ann Lee 3"; any other line, such as a
    // stale answer to an earlier command, is dropped.
    if (line.startsWith(word + " ")) return line.mid(word.size() + 1);
    if (line.startsWith("told: ") || line.startsWith("notice: ") || line.startsWith("asked: ")) told_ << line;
  }
}

void CountingChild::Signal(int number) { ::kill(pid_t(process_.processId()), number); }

int CountingChild::Ended() {
  if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(kHangMs)) return -1;
  while (process_.canReadLine()) {
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    if (line.startsWith("told: ") || line.startsWith("notice: ") || line.startsWith("asked: ")) told_ << line;
  }
  // A crash end reads shell-style: an exitCode of 15 gives 143.
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : 128 + process_.exitCode();
}

// Clamped because waitForFinished(-1) would wait with no limit.
bool CountingChild::EndsWithin(int milliseconds) { return process_.waitForFinished(std::max(milliseconds, 0)); }

QString CountingChild::StandardError() {
  QStringList lines = QString::fromUtf8(process_.readAllStandardError()).split('\n');
  lines.removeIf([](const QString& line) {
    return line == "This plugin does not support raise()" || line.startsWith("QStandardPaths: ");
  });
  return lines.join('\n');
}

}  // namespace counting
