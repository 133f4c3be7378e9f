#include "tests/support/xdisplay/WindowManager.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QRect>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "tests/support/xdisplay/Connection.h"
#include "tests/support/xdisplay/DesktopSettings.h"
#include "tests/support/xdisplay/StartingDesktop.h"
#include "tests/support/xdisplay/GivenBus.h"
#include "tests/support/xdisplay/XServer.h"

namespace xdisplay {

namespace {
// Far beyond any normal start on a busy machine (Cinnamon's took up to a minute on two
// busy cores, GNOME Shell's and KWin's over two minutes at times on two cores that
// other tests shared too): it only turns a hang into a failure.
constexpr int kStartLimitMs = 240000;
// A renderer no desktop takes for software's.
constexpr const char* kCardRenderer = "Tests' graphics card";

using detail::Answers;
using detail::Composited;
using detail::KeyboardGrabbed;
using detail::Managed;
using detail::ManagesNewWindows;
using detail::TapEscape;

bool Contains(const std::filesystem::path& file, const std::string& text) {
  std::ifstream read(file);
  const std::string all((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
  return all.find(text) != std::string::npos;
}

// Waits until the condition holds while every program started so far runs.
template <class Condition>
bool AwaitWhileRunning(const std::vector<pid_t>& groups, const QDeadlineTimer& deadline, Condition holds) {
  while (!holds()) {
    for (pid_t leader : groups)
      if (waitpid(leader, nullptr, WNOHANG) == leader) return false;
    if (deadline.hasExpired()) return false;
    QThread::msleep(5);
  }
  return true;
}

}  // namespace

const std::vector<std::string>& WindowManager::Names() {
  static const std::vector<std::string> names = {"openbox", "xfwm4", "metacity", "i3",
                                                 "picom",   "gnome", "mutter",   "kwin",
                                                 "cinnamon"};
  return names;
}

WindowManager::WindowManager(const std::string& display, const std::string& name, bool twoMonitors) {
  if (std::find(Names().begin(), Names().end(), name) == Names().end())
    throw std::runtime_error("no window manager named " + name);
  char folderName[] = "/tmp/xdisplay-wm-XXXXXX";
  if (!mkdtemp(folderName)) throw std::runtime_error("no folder for the window manager's settings");
  folder_ = folderName;
  Display* connection = XOpenDisplay(display.c_str());
  const QDeadlineTimer deadline(kStartLimitMs);
  const auto managing = [&] {
    return AwaitWhileRunning(groups_, deadline, [&] { return Managed(connection); }) &&
           Answers(connection, deadline);
  };
  // GNOME Shell and Cinnamon set the monitors to modes of their own as they start:
  // they are set again, as the desktop's display settings would, and it goes on once
  // the window manager has them.
  const auto monitorsSetAgain = [&] {
    SetTwoMonitors(display);
    return Answers(connection, deadline);
  };
  bool started = connection != nullptr;
  if (getenv("XDISPLAY_LATE_STATE_ERASING") && name == "openbox") preload_ = LATE_STATE_ERASING;
  try {
    // GNOME Shell and Cinnamon ask a system bus for the login manager; the services the
    // session bus starts for them too.
    if (started && (name == "gnome" || name == "mutter" || name == "cinnamon")) StartSystemBus(display, deadline);
    if (started) StartSessionBus(display, deadline);
    if (started && (name == "openbox" || name == "picom")) {
      WriteOpenboxConfig(folder_);
      Run(display, {"openbox", "--config-file", folder_ / "rc.xml", "--sm-disable"});
      started = managing();
      if (started && name == "picom") {
        // picom takes no hint to leave the air alone: it is left out of the fading and
        // the shadows as the README's "What it does not do" says.
        Run(display, {"picom", "--config", "/dev/null", "--shadow", "--fading", "--fade-exclude",
                      "name = 'Scoreboard' || wmwin", "--shadow-exclude", "name = 'Scoreboard' || wmwin"});
        // It paints the desktop grey (no wallpaper) from its first frame on, which may
        // come a while after it has taken the screen: the tests begin once it has.
        started = AwaitWhileRunning(groups_, deadline, [&] {
          return Composited(connection) && detail::RootPixels(connection, QRect(0, 0, 1, 1)).pixel(0, 0) != qRgb(0, 0, 0);
        });
      }
    } else if (started && name == "xfwm4") {
      // Its settings are read from xfconf's daemon, which the session bus starts.
      Run(display, {"xfwm4", "--compositor=on", "--sm-client-disable"});
      started = managing() && AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); });
    } else if (started && name == "metacity") {
      WriteGnomeSettings(folder_);
      Run(display, {"metacity", "--sm-disable"});
      started = managing() && AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); });
    } else if (started && (name == "gnome" || name == "mutter")) {
      WriteGnomeSettings(folder_);
      if (getenv("XDISPLAY_LATE_DAMAGE_CLEARING")) {
        preload_ = LATE_DAMAGE_CLEARING;
        // Where a test asks for a loss for certain (LosePaintsOf): the desktop's programs
        // and the test read it.
        const std::filesystem::path control = folder_ / "damage_clearing";
        std::filesystem::create_directories(control);
        setenv("XDISPLAY_DAMAGE_CLEARING_CONTROL", control.c_str(), 1);
      }
      // GNOME Shell says when its UI has started (its startup animation over); it
      // writes that on standard error.
      const std::filesystem::path log = folder_ / "desktop.log";
      Run(display, {name == "gnome" ? "gnome-shell" : "mutter", "--x11", "--replace"}, log);
      started = managing() && AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); }) &&
                (name != "gnome" || AwaitWhileRunning(groups_, deadline, [&] {
                   return Contains(log, "GNOME Shell started at");
                 }));
      // It opens its Activities overview as it starts, where it can take the keyboard
      // for it: left with Escape, as after a login.
      if (started && KeyboardGrabbed(connection)) {
        TapEscape(connection);
        started = AwaitWhileRunning(groups_, deadline, [&] { return !KeyboardGrabbed(connection); });
      }
      if (started && twoMonitors) started = monitorsSetAgain();
    } else if (started && name == "kwin") {
      // Its global shortcuts' service is started by the session bus as it asks for it.
      Run(display, {"kwin_x11", "--replace"});
      started = AwaitWhileRunning(groups_, deadline, [&] { return Managed(connection) && Composited(connection); }) &&
                ManagesNewWindows(connection, deadline);
    } else if (started && name == "cinnamon") {
      WriteCinnamonSettings(folder_);
      // Cinnamon turns its window effects off where GL renders in software, as here:
      // the renderer is named as a graphics card's (Mesa's driconf option, read from the
      // environment), so that they run as on an operator's machine. It says on standard
      // error when it has started.
      const std::filesystem::path log = folder_ / "desktop.log";
      Run(display, {"env", "force_gl_renderer=" + std::string(kCardRenderer), "cinnamon", "--replace", "--sm-disable"},
          log);
      started = managing() && AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); }) &&
                AwaitWhileRunning(groups_, deadline, [&] { return Contains(log, "Cinnamon took"); });
      if (started && twoMonitors) started = monitorsSetAgain();
    } else if (started && name == "i3") {
      WriteI3Config(folder_);
      Run(display, {"i3", "-c", folder_ / "i3.config"});
      started = managing();
    }
  } catch (...) {
    if (connection) XCloseDisplay(connection);
    Stop();
    throw;
  }
  if (connection) XCloseDisplay(connection);
  if (!started) {
    Stop();
    throw std::runtime_error(name + " did not start on " + display + " (tools/setup installs it)");
  }
}

void WindowManager::StartSystemBus(const std::string& display, const QDeadlineTimer& deadline) {
  const std::filesystem::path socket = WriteBusConfig(folder_, "system");
  systemBus_ = StartBus(display, {"dbus-daemon", "--config-file=" + (folder_ / "system_bus.conf").string(), "--nofork"},
                        socket, deadline);
}

// As a desktop session's: the services it starts as programs ask for them run in the
// desktop's environment, its folders and its system bus.
void WindowManager::StartSessionBus(const std::string& display, const QDeadlineTimer& deadline) {
  const std::filesystem::path socket = folder_ / "session_bus";
  sessionBus_ = StartBus(display, {"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket.string()},
                         socket, deadline);
}

std::string WindowManager::StartBus(const std::string& display, std::vector<std::string> words,
                                    const std::filesystem::path& socket, const QDeadlineTimer& deadline) {
  Run(display, std::move(words));
  if (!AwaitWhileRunning(groups_, deadline, [&] { return Listening(socket); }))
    throw std::runtime_error("no bus for the desktop at " + socket.string() + " (tools/setup installs dbus-daemon)");
  return "unix:path=" + socket.string();
}

void WindowManager::Run(const std::string& display, std::vector<std::string> words,
                        const std::filesystem::path& log) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string config = folder_ / "config", cache = folder_ / "cache", data = folder_ / "data",
                    runtime = folder_ / "runtime";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);  // what it starts in turn (a bus, a settings daemon, a bar) goes with it
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    setenv("DISPLAY", display.c_str(), 1);
    // Settings and sockets in a folder of the desktop's own, none of the machine's.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus to start
    setenv("GSETTINGS_BACKEND", "keyfile", 1);  // the settings written in its folder, else the defaults
    // KWin loads no animation where it finds no graphics card; an operator's machine has one.
    setenv("KWIN_EFFECTS_FORCE_ANIMATIONS", "1", 1);
    if (!systemBus_.empty()) setenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus_.c_str(), 1);
    if (sessionBus_.empty())
      unsetenv("DBUS_SESSION_BUS_ADDRESS");  // the bus itself, started first
    else
      setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus_.c_str(), 1);
    if (!preload_.empty()) setenv("LD_PRELOAD", preload_.c_str(), 1);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(log.c_str(), "w", stderr)) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) throw std::runtime_error(std::string("could not start ") + argv[0]);
  setpgid(pid, pid);
  groups_.push_back(pid);
}

void WindowManager::Pause(bool paused) {
  for (const pid_t group : groups_) kill(-group, paused ? SIGSTOP : SIGCONT);
}

void WindowManager::Stop() {
  // The compositor first, then the window manager. What each started in turn (a
  // bus's services, a settings daemon) would take its time to go and write its
  // settings into the folder meanwhile: it is ended with the program.
  for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
    kill(-*group, SIGTERM);
    waitpid(*group, nullptr, 0);
    kill(-*group, SIGKILL);
  }
  groups_.clear();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

WindowManager::~WindowManager() { Stop(); }

}  // namespace xdisplay
