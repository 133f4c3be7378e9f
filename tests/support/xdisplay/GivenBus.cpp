#include "tests/support/xdisplay/GivenBus.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <stdexcept>

#include "tests/support/xdisplay/DesktopSettings.h"

namespace xdisplay {

namespace {
// Far beyond any normal start on a busy machine: it only turns a hang into a failure.
constexpr int kStartLimitMs = 120000;
}  // namespace

bool Listening(const std::filesystem::path& socket) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool taken = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return taken;
}

GivenBus::GivenBus() {
  char folderName[] = "/tmp/xdisplay-bus-XXXXXX";
  if (!mkdtemp(folderName)) throw std::runtime_error("no folder for the session bus");
  folder_ = folderName;
  const std::filesystem::path socket = WriteBusConfig(folder_, "session");
  const std::string config = "--config-file=" + (folder_ / "session_bus.conf").string();
  pid_ = fork();
  if (pid_ == 0) {
    // A group of its own: stopped, it would be set going again (SIGCONT) as the group it
    // shared were left without a parent in the session.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execlp("dbus-daemon", "dbus-daemon", "--nofork", config.c_str(), nullptr);
    _exit(127);
  }
  const QDeadlineTimer deadline(kStartLimitMs);
  bool started = false, ended = pid_ < 0;
  while (!ended && !(started = Listening(socket)) && !deadline.hasExpired()) {
    ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
    QThread::msleep(5);
  }
  if (!started) {
    if (!ended) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    throw std::runtime_error("no session bus for the tests (tools/setup installs dbus-daemon)");
  }
  address_ = "unix:path=" + socket.string();
}

GivenBus::~GivenBus() {
  kill(pid_, SIGCONT);  // a stopped bus would not take its end
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void GivenBus::Pause(bool paused) { kill(pid_, paused ? SIGSTOP : SIGCONT); }

}  // namespace xdisplay
