/*
 * Starts a compositor by name and manages the processes it runs. Each program is forked into a
 * process group of its own, with a private temporary folder as its home and XDG folders, and its
 * output is appended to one log. The constructor makes the folder. Run records each group's
 * leader, and Running polls the leaders. Stop, which the destructor also runs, ends the groups
 * last first and removes the folder. LogTail gives the log's last 3000 bytes for error messages.
 */
#include "tests/support/wayland/Compositor.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace wayland {

std::unique_ptr<Compositor> StartSway();
std::unique_ptr<Compositor> StartGnomeShell();
std::unique_ptr<Compositor> StartKWin();

std::unique_ptr<Compositor> Compositor::Start(const std::string& name) {
  if (name == "sway") return StartSway();
  if (name == "gnome") return StartGnomeShell();
  if (name == "kwin") return StartKWin();
  // Any other name throws.
  throw std::runtime_error("no Wayland compositor named " + name);
}

Compositor::Compositor(std::string name) : name_(std::move(name)) {
  char folderName[] = "/tmp/wayland-XXXXXX";
  // mkdtemp replaces the six X's in place with a unique suffix and creates the folder with
  // owner-only permissions.
  if (!mkdtemp(folderName)) throw std::runtime_error("no folder for the compositor");
  folder_ = folderName;
  std::filesystem::create_directories(folder_ / "runtime");
  // The runtime folder is made owner-only, as XDG_RUNTIME_DIR requires.
  std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
}

Compositor::~Compositor() { Stop(); }

namespace {

void WriteTo(const char* file, const char* text) {
  const int fd = open(file, O_WRONLY);
  // This runs in the forked child: a failure ends it with 126 through _exit, which runs none of
  // the parent's exit handlers.
  if (fd < 0 || write(fd, text, strlen(text)) < 0) _exit(126);
  close(fd);
}

// Root made another user inside a user namespace of the process's own: a program
// that refuses to run as root (sway) runs, and root's connections to it and to the
// X server it starts (the tests') come from that same user.
void BecomeAnotherUser() {
  if (getuid() != 0) return;
  if (unshare(CLONE_NEWUSER) != 0) _exit(126);
  WriteTo("/proc/self/setgroups", "deny");
  // Maps the single user id 1000 inside the namespace to id 0 outside it; the group map below does
  // the same for groups.
  WriteTo("/proc/self/uid_map", "1000 0 1");
  WriteTo("/proc/self/gid_map", "1000 0 1");
}

}  // namespace

void Compositor::Run(std::vector<std::string> words,
                     const std::vector<std::pair<std::string, std::string>>& environment, bool asAnotherUser) {
  std::vector<char*> argv;
  // argv points into the strings of `words`, a copy owned by this call, which outlives execvp.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string log = folder_ / "log";
  // The values are built before the fork, so the child only sets variables, opens the log and
  // executes.
  const std::pair<std::string, std::string> folders[] = {{"XDG_RUNTIME_DIR", folder_ / "runtime"},
                                                         {"XDG_CONFIG_HOME", folder_ / "config"},
                                                         {"XDG_DATA_HOME", folder_ / "data"},
                                                         {"XDG_CACHE_HOME", folder_ / "cache"},
                                                         {"HOME", folder_},
                                                         {"NO_AT_BRIDGE", "1"}};
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);  // what it starts in turn (XWayland, a bar, a bus's services) goes with it
    // The child receives SIGTERM when the process that forked it dies.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& [name, value] : folders) setenv(name.c_str(), value.c_str(), 1);
    // Cleared, so the program cannot reach the tests' own display or session bus unless
    // `environment` gives them again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"}) unsetenv(name);
    for (const auto& [name, value] : environment)
      value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    // Exit status 127 when the log cannot be opened, the same status as when execvp fails.
    if (!std::freopen(log.c_str(), "a", stdout) || !std::freopen(log.c_str(), "a", stderr)) _exit(127);
    if (asAnotherUser) BecomeAnotherUser();
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) throw std::runtime_error(std::string("could not start ") + argv[0]);
  // Both the parent and the child call setpgid, so the group exists whichever of them runs first.
  setpgid(pid, pid);
  groups_.push_back(pid);
}

bool Compositor::Running() {
  for (pid_t leader : groups_)
    if (waitpid(leader, nullptr, WNOHANG) == leader) return false;
  return true;
}

void Compositor::Stop() {
  for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
    // A negative id signals every process in the group.
    kill(-*group, SIGTERM);
    // Each group gets its own 10 seconds, polled every 5 ms; after that comes SIGKILL and a
    // blocking wait.
    const QDeadlineTimer deadline(10000);
    while (waitpid(*group, nullptr, WNOHANG) == 0) {
      if (deadline.hasExpired()) {
        kill(-*group, SIGKILL);
        waitpid(*group, nullptr, 0);
        break;
      }
      QThread::msleep(5);
    }
  }
  groups_.clear();
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing, also from the destructor.
  // Clearing the folder makes a second Stop remove nothing.
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
}

std::string Compositor::LogTail() const {
  std::ifstream file(folder_ / "log");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Of a 5000-byte log, the bytes from offset 2000 on are returned.
  return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}

}  // namespace wayland
