#include "tests/support/xdisplay/WindowManager.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <filesystem>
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
constexpr const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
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

// Whether a window manager has said that it manages the screen.
bool Managed(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
}

// Whether the window manager answers a request for the frame extents of a window
// of the connection's, asked again now and then: one sent before it listens to the
// root window is lost, and a window shown before it manages new ones may be left
// unmanaged, so the tests begin only once it answers.
bool Answers(Display* display, const QDeadlineTimer& deadline) {
  const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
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
      Atom type = None;
      int format = 0;
      unsigned long count = 0, left = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(display, probe, extents, 0, 4, False, AnyPropertyType, &type, &format, &count, &left, &data);
      if (data) XFree(data);
      answered = type != None;
    }
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return answered;
}

}  // namespace

WindowManager::WindowManager(const std::string& display) {
  char folderName[] = "/tmp/xdisplay-wm-XXXXXX";
  if (!mkdtemp(folderName)) throw std::runtime_error("no folder for the window manager's configuration");
  const std::filesystem::path folder = folderName;
  std::string config = folder / "rc.xml";
  std::ofstream(config) << kConfig;
  std::string words[] = {"openbox", "--config-file", config, "--sm-disable"};
  char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};

  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    setenv("DISPLAY", display.c_str(), 1);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(argv[0], argv);
    _exit(127);
  }
  Display* connection = XOpenDisplay(display.c_str());
  QDeadlineTimer deadline(kStartLimitMs);
  bool ended = pid_ < 0;
  while (connection && !ended && !Managed(connection) && !deadline.hasExpired()) {
    ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
    QThread::msleep(5);
  }
  const bool managed = connection && !ended && Managed(connection) && Answers(connection, deadline);
  if (connection) XCloseDisplay(connection);
  std::filesystem::remove_all(folder);  // read at the start
  if (!managed) {
    if (!ended) kill(pid_, SIGTERM);
    if (!ended) waitpid(pid_, nullptr, 0);
    throw std::runtime_error("openbox did not start on " + display + " (tools/setup installs it)");
  }
}

WindowManager::~WindowManager() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace xdisplay
