#pragma once
// A Wayland compositor of the desktops operators run, headless, with two monitors as
// the air needs them: the main one 1280 x 1024 and one of 800 x 600 at its right
// (1280 + 0). It runs its X server (XWayland), as a Wayland session does for the
// programs that ask for X. It goes with the process that started it, however that
// process ends.
// - "sway": sway in its default configuration (/etc/sway/config, its bar included,
//   the programs it starts at login left out) with the README's rule for the air; its
//   session's programs are given a session bus (xdisplay/GivenBus.h).
// - "gnome": GNOME Shell with a session bus and a system bus of its own, and the
//   tests' own shell extension (shell-extension/), which lets the tests read the
//   windows and the screen through the shell's own calls.
// - "kwin": KWin, KDE Plasma's, with a session bus of its own and its animations on,
//   as on a machine with a graphics card, less the two the README has operators turn
//   off (KWin.cpp says how it gets its monitors).
#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wayland {

// A window as the compositor has it.
struct Toplevel {
  unsigned long xid = 0;  // its X window; 0 for a Wayland client
  QString title;
  QRect content;  // its own pixels on the desktop, the compositor's frame left out
  bool fullScreen = false;
  bool focused = false;  // it has the keyboard
};

class Compositor {
 public:
  // "sway", "gnome" or "kwin"; returns once it takes windows on both monitors. Throws
  // std::runtime_error when it does not start.
  static std::unique_ptr<Compositor> Start(const std::string& name);
  virtual ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  const std::string& Name() const { return name_; }
  // What the session gives the programs it starts: WAYLAND_DISPLAY, DISPLAY (its
  // XWayland) and the rest.
  const std::vector<std::pair<std::string, std::string>>& Session() const { return session_; }

  // The mapped windows of every program, bottom to top as the compositor stacks them.
  virtual std::vector<Toplevel> Toplevels() = 0;
  // What the monitors show of an area of the desktop (KWin's: from any thread).
  virtual QImage Screenshot(const QRect& area) = 0;
  // The window activated with the keyboard, as the operator's click on it does.
  virtual void Activate(unsigned long xid) = 0;
  // The window's close box, or the compositor's key that closes a window.
  virtual void Close(unsigned long xid) = 0;
  // Returns once the compositor has handled what reached it before.
  virtual void RoundTrip() = 0;

 protected:
  explicit Compositor(std::string name);
  // Starts a program in a process group of its own, with the compositor's folders
  // and the environment given (an empty value unsets), its output into a log of the
  // folder's.
  void Run(std::vector<std::string> words, const std::vector<std::pair<std::string, std::string>>& environment,
           bool asAnotherUser = false);
  // Whether every program started so far still runs.
  bool Running();
  // Stops every program, the last started first, and removes the folder.
  void Stop();
  // The end of the log, to say why the compositor did not start.
  std::string LogTail() const;

  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> session_;

 private:
  std::string name_;
  std::vector<pid_t> groups_;
};

// Far beyond any normal wait on a busy machine (GNOME Shell's start took over a minute
// on two busy cores): it only turns a hang into a failure.
constexpr int kStartLimitMs = 120000;

}  // namespace wayland
