#include "tests/support/xdisplay/WindowManager.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace xdisplay {

namespace {
// Far beyond any normal start on a busy machine: it only turns a hang into a failure.
constexpr int kStartLimitMs = 60000;

// A desktop's mouse: a press in a window gives it the focus and raises it, the
// title bar moves it, the close box closes it. No keys are bound, so every
// chord a test holds reaches the program, as on a desktop that binds none of
// the programs' keys.
constexpr const char* kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// i3's configuration as a new user's first start writes it, less the programs it
// starts at login (a desktop's autostart entries, a screen locker, a network
// applet, the wizard that wrote it).
void WriteI3Config(const std::filesystem::path& file) {
  std::ifstream given("/etc/i3/config");
  if (!given) throw std::runtime_error("no /etc/i3/config (tools/setup installs i3-wm)");
  std::ofstream written(file);
  for (std::string line; std::getline(given, line);)
    if (line.rfind("exec", 0) != 0) written << line << "\n";
}

bool HasProperty(Display* display, ::Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4, False, AnyPropertyType, &type, &format,
                     &count, &left, &data);
  if (data) XFree(data);
  return type != None;
}

// Whether a window manager has said that it manages the screen.
bool Managed(Display* display) { return HasProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK"); }

// Whether a compositor composites the screen.
bool Composited(Display* display) {
  return XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != None;
}

// Whether the window manager answers a request for the frame extents of a window
// of the connection's, asked again now and then: one sent before it listens to the
// root window is lost, and a window shown before it manages new ones may be left
// unmanaged, so the tests begin only once it answers.
bool Answers(Display* display, const QDeadlineTimer& deadline) {
  const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  bool answered = false;
  while (!answered && !deadline.hasExpired()) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XSync(display, False);
    for (int look = 0; look < 20 && !answered; ++look) {
      QThread::msleep(5);
      answered = HasProperty(display, probe, "_NET_FRAME_EXTENTS");
    }
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return answered;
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
  static const std::vector<std::string> names = {"openbox", "xfwm4", "metacity", "i3", "picom"};
  return names;
}

WindowManager::WindowManager(const std::string& display, const std::string& name) {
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
  bool started = connection != nullptr;
  try {
    if (started && (name == "openbox" || name == "picom")) {
      const std::string config = folder_ / "rc.xml";
      std::ofstream(config) << kOpenboxConfig;
      Run(display, {"openbox", "--config-file", config, "--sm-disable"});
      started = managing();
      if (started && name == "picom") {
        // picom takes no hint to leave the air alone: it is left out of the fading and
        // the shadows as the README's "What it does not do" says.
        Run(display, {"picom", "--config", "/dev/null", "--shadow", "--fading", "--fade-exclude",
                      "name = 'Scoreboard'", "--shadow-exclude", "name = 'Scoreboard'"});
        started = AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); });
      }
    } else if (started && name == "xfwm4") {
      // Its settings are read from xfconf's daemon, which a session bus starts.
      Run(display, {"dbus-run-session", "--", "xfwm4", "--compositor=on", "--sm-client-disable"});
      started = managing() && AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); });
    } else if (started && name == "metacity") {
      // Its animations off, as the README asks of a desktop with the air: the outline
      // it draws as a window is minimised or restored crosses the air's monitor.
      const std::filesystem::path settings = folder_ / "config" / "glib-2.0" / "settings";
      std::filesystem::create_directories(settings);
      std::ofstream(settings / "keyfile") << "[org/gnome/desktop/interface]\nenable-animations=false\n";
      Run(display, {"metacity", "--sm-disable"});
      started = managing() && AwaitWhileRunning(groups_, deadline, [&] { return Composited(connection); });
    } else if (started && name == "i3") {
      const std::string config = folder_ / "i3.config";
      WriteI3Config(config);
      Run(display, {"i3", "-c", config});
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

void WindowManager::Run(const std::string& display, std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string config = folder_ / "config", cache = folder_ / "cache", runtime = folder_ / "runtime";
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
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus to start
    setenv("GSETTINGS_BACKEND", "keyfile", 1);  // the settings written in its folder, else the defaults
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) throw std::runtime_error(std::string("could not start ") + argv[0]);
  setpgid(pid, pid);
  groups_.push_back(pid);
}

void WindowManager::Stop() {
  // The compositor first, then the window manager.
  for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
    kill(-*group, SIGTERM);
    waitpid(*group, nullptr, 0);
  }
  groups_.clear();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

WindowManager::~WindowManager() { Stop(); }

}  // namespace xdisplay
