// The binary's X session: the server, the window manager it asked for, the session bus,
// and the tests' own connection, from before the Qt application until after it.
#include "tests/support/xdisplay/Session.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/xdisplay/GivenBus.h"
#include "tests/support/xdisplay/WindowManager.h"
#include "tests/support/xdisplay/XDisplay.h"
#include "tests/support/xdisplay/XServer.h"

// Xlib last: its macros (Status, Bool, KeyPress) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

std::unique_ptr<XServer> xServer;
std::unique_ptr<WindowManager> windowManager;
std::unique_ptr<GivenBus> givenBus;  // where no window manager runs a bus
server::Desktop desktop;
std::string windowManagerName;
Display* display = nullptr;  // the tests' own connection: XTest input and the sync message
// The Wayland compositor whose XWayland the server is, where it is one.
std::optional<server::Compositor> compositor;

}  // namespace

WindowManagerStopped::WindowManagerStopped() {
  if (windowManager) windowManager->Pause(true);
}
WindowManagerStopped::~WindowManagerStopped() {
  if (windowManager) windowManager->Pause(false);
}

bool HasWindowManager() { return desktop.windowManager; }
QString WindowManagerName() { return desktop.windowManager ? QString::fromStdString(windowManagerName) : QString(); }
bool HasTwoMonitors() { return desktop.twoMonitors; }

Display* detail::Connection() { return display; }
const server::Compositor* detail::WaylandCompositor() { return compositor ? &*compositor : nullptr; }

namespace server {
namespace {

void Connect(const std::string& name) {
  display = XOpenDisplay(name.c_str());
  int event, error, major, minor;
  if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "no XTest on the display %s\n", name.c_str());
    std::exit(1);
  }
}

// The server's resources, as a desktop's login loads them, before any program reads them.
void LoadResources() {
  const char* resources = std::getenv("XDISPLAY_RESOURCES");
  if (!resources || !*resources) return;
  // As xrdb stores a line: the name, a colon and a tab, then the value.
  std::string line = resources;
  const size_t colon = line.find(':');
  if (colon != std::string::npos)
    line = line.substr(0, colon) + ":\t" + line.substr(line.find_first_not_of(" \t", colon + 1));
  const std::string lines = line + "\n";
  XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(lines.c_str()), int(lines.size()));
  XSync(display, False);
}

}  // namespace

void Start(const Desktop& asked) {
  desktop = asked;
  const std::vector<std::string> repeats = {"-ardelay", "250", "-arinterval", "30"};
  try {
    xServer =
        desktop.twoMonitors ? XServer::WithTwoMonitors(repeats) : std::make_unique<XServer>("1280x1024x24", repeats);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    std::exit(1);
  }
  const std::string& name = xServer->Display();
  setenv("DISPLAY", name.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  Connect(name);
  // The server repeats a held key itself, as a keyboard on a desktop does.
  XAutoRepeatOn(display);
  XkbSetAutoRepeatRate(display, XkbUseCoreKbd, 250, 30);
  XKeyboardState state;
  XGetKeyboardControl(display, &state);
  if (state.global_auto_repeat != AutoRepeatModeOn) {
    std::fprintf(stderr, "the display %s does not repeat held keys\n", name.c_str());
    std::exit(1);
  }
  LoadResources();
  // The test binary and the programs it starts run on the desktop's session bus, or one
  // given for the tests where there is no desktop.
  const char* named = std::getenv("XDISPLAY_WINDOW_MANAGER");
  windowManagerName = named && *named ? named : "openbox";
  try {
    if (desktop.windowManager)
      windowManager = std::make_unique<WindowManager>(name, windowManagerName, desktop.twoMonitors);
    else
      givenBus = std::make_unique<GivenBus>();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    std::exit(1);
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", (windowManager ? windowManager->SessionBus() : givenBus->Address()).c_str(), 1);
}

void Join(const std::string& name, const Compositor& joined) {
  desktop = {.windowManager = true, .twoMonitors = true};
  windowManagerName = joined.name;
  compositor = joined;
  Connect(name);
}

void Stop() {
  compositor.reset();
  windowManager.reset();
  givenBus.reset();
  if (display) XCloseDisplay(display);
  display = nullptr;
  xServer.reset();
}

}  // namespace server
}  // namespace xdisplay
