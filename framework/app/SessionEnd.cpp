#include "framework/app/SessionEnd.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>

#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"

namespace fw {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0]: written by the handler; [1]: read on the event loop. Made once, kept for the
// process's life, so a signal arriving as a SessionEnd goes never writes to a closed socket.
int sockets[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];
bool ended = false;
DialogResponder* replaced = nullptr;

extern "C" void onSignal(int number) {
  const int saved = errno;
  const char byte = char(number);
  [[maybe_unused]] const ssize_t written = write(sockets[0], &byte, 1);  // full: one is waiting already
  errno = saved;
}

// Nobody answers: a message goes to standard error, a question takes the answer of
// a box closed unanswered.
class Unattended : public DialogResponder {
 public:
  void messageBox(const QString& text) override { WriteToStandardError(text); }
  AlertButton alert(const AlertSpec& alert) override {
    const QString explained = alert.explanation.isEmpty() ? alert.message : alert.message + "\n" + alert.explanation;
    WriteToStandardError(explained + "\nNot answered: the session has ended.");
    return AlertButton::Cancel;
  }
  QColor selectColor(const QString&, const QColor& preset) override { return preset; }
  QString openFile(const QString&) override { return {}; }
};
Unattended unattended;

void MakeSockets() {
  if (sockets[0] >= 0) return;
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
    throw std::runtime_error("no socket pair for the session's end");
  // Neither end ever blocks: not the handler, nor the reader emptying the socket.
  for (const int end : sockets) fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> quit) : quit_(std::move(quit)) {
  MakeSockets();
  notifier_ = std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Guard([this] { Received(); }); });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

SessionEnd::~SessionEnd() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

bool SessionEnd::Ended() { return ended; }

void SessionEnd::Received() {
  char bytes[16];
  while (read(sockets[1], bytes, sizeof bytes) > 0) {
  }
  if (std::exchange(ended, true)) return;  // ending already: the wait is bounded
  // Standard error may be a pipe whose reader went with the terminal: a write there
  // fails rather than ending the program before its work is finished.
  signal(SIGPIPE, SIG_IGN);
  replaced = SetDialogResponder(&unattended);
  TakeDownBoxes();  // one up as the session ends tells its words, or takes its answer, as any after
  quit_();
}

void WriteToStandardError(const QString& text) {
  const QByteArray line = (QCoreApplication::applicationName() + ": " + text + "\n").toUtf8();
  for (qsizetype done = 0; done < line.size();) {
    const ssize_t written = write(STDERR_FILENO, line.constData() + done, size_t(line.size() - done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // nobody reads it any more
    done += written;
  }
}

void testing::ResumeSession() {
  if (!std::exchange(ended, false)) return;
  SetDialogResponder(replaced);
  signal(SIGPIPE, SIG_DFL);
}

}  // namespace fw
