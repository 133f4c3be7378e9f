#pragma once
// A window manager on a private X server, as a desktop runs it: it puts a frame
// with a close box around each window, gives activation and the keyboard focus,
// and realises full screen on the monitor a window lies on. It goes with the
// process that started it, however that process ends. Each is started after the
// server's monitors are set (xfwm4 reads them only as it starts).
#include <sys/types.h>

#include <QDeadlineTimer>
#include <filesystem>
#include <string>
#include <vector>

namespace xdisplay {

class WindowManager {
 public:
  // Starts the desktop named on the display, on a session bus of its own as a desktop
  // session runs (SessionBus()), and waits until it manages the screen (and composites
  // it, where it has a compositor):
  // - "openbox": openbox, no key bindings;
  // - "xfwm4": XFCE's window manager with its compositor, its settings daemon started
  //   by the session bus;
  // - "metacity": GNOME's X11 window manager, with its compositor;
  // - "i3": the tiling window manager in its default configuration (what a new
  //   user's first start writes), its bar included;
  // - "picom": openbox with the picom compositor, shadows and fading on;
  // - "gnome": GNOME Shell on X11, with a system bus of its own;
  // - "mutter": GNOME's window manager alone, as GNOME Shell runs it;
  // - "kwin": KDE Plasma's window manager and compositor, its animations on as
  //   on a machine with a graphics card;
  // - "cinnamon": Cinnamon with a system bus of its own, its window effects on as on
  //   a machine that renders in hardware, less what the README asks of it.
  // With XDISPLAY_LATE_DAMAGE_CLEARING set, GNOME Shell and mutter clear a window's
  // damage 250 ms late (LateDamageClearing.cpp): a paint within 250 ms of their
  // frame, within the bounds of what the window had painted since the last clearing,
  // is lost, as it is at times before mutter 46; a test can make a loss certain
  // (LosePaintsOf, Desktop.h).
  // With XDISPLAY_LATE_STATE_ERASING set, openbox erases the air's state as it lets go
  // of it only once it has been asked to map it again (LateStateErasing.cpp): a state
  // the program wrote before that map is lost.
  // On a server of two monitors (XServer::WithTwoMonitors) a desktop that sets
  // modes of its own as it starts has them set again.
  // Throws std::runtime_error when it does not start.
  WindowManager(const std::string& display, const std::string& name, bool twoMonitors);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The names above, in that order.
  static const std::vector<std::string>& Names();
  // Stopped (SIGSTOP), every program of the desktop, and going on again (SIGCONT), as
  // a desktop busy elsewhere answers late.
  void Pause(bool paused);
  // The desktop's session bus, for DBUS_SESSION_BUS_ADDRESS: the programs a test starts
  // on the desktop are given it.
  const std::string& SessionBus() const { return sessionBus_; }

 private:
  // Starts a program of the desktop in a process group of its own, with the
  // desktop's folders for its settings.
  void Run(const std::string& display, std::vector<std::string> words,
           const std::filesystem::path& log = "/dev/null");
  // The buses the programs started after them are given.
  void StartSystemBus(const std::string& display, const QDeadlineTimer& deadline);
  void StartSessionBus(const std::string& display, const QDeadlineTimer& deadline);
  // Runs the bus's command line and waits until it listens on the socket; returns its address.
  std::string StartBus(const std::string& display, std::vector<std::string> words, const std::filesystem::path& socket,
                       const QDeadlineTimer& deadline);
  void Stop();

  std::filesystem::path folder_;
  std::string systemBus_;
  std::string sessionBus_;
  std::vector<pid_t> groups_;
  std::string preload_;  // the library the programs started from here on are given
};

}  // namespace xdisplay
