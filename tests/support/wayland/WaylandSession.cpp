// The binary's Wayland session: the compositor, the environment a session gives the
// programs, and the tests' own connection to its XWayland.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "framework/windows/Window.h"
#include "tests/support/wayland/Wayland.h"
#include "tests/support/xdisplay/Session.h"

namespace wayland {
namespace {
// The compositor this binary runs under. session::Start sets it and session::Stop releases it;
// every function below dereferences it, so none may run outside that span.
std::unique_ptr<Compositor> compositor;
}  // namespace

Compositor& Desktop() { return *compositor; }

std::optional<Toplevel> AsShown(const fw::Window& window) {
  const unsigned long xid = window.Handle()->winId();
  // Each call asks the compositor for its whole list afresh and matches by X window id.
  for (const Toplevel& shown : compositor->Toplevels())
    if (shown.xid == xid) return shown;
  return std::nullopt;
}

std::optional<Toplevel> Focused() {
  for (const Toplevel& shown : compositor->Toplevels())
    if (shown.focused) return shown;
  return std::nullopt;
}

QImage AirMonitor() { return compositor->Screenshot(kAirMonitor); }

void session::Start() {
  const char* name = std::getenv("WAYLAND_COMPOSITOR");
  try {
    // An unset or empty WAYLAND_COMPOSITOR falls back to sway.
    compositor = Compositor::Start(name && *name ? name : "sway");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    // Ends the binary before any Qt application or test exists.
    std::exit(1);
  }
  // Overwrites any inherited value, so Qt and every program started later see the compositor's
  // displays and bus.
  for (const auto& [variable, value] : compositor->Session()) setenv(variable.c_str(), value.c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");
  // DISPLAY was just set above. The lambdas route xdisplay's activation, close and round trips
  // through the compositor.
  xdisplay::server::Join(std::getenv("DISPLAY"), {.name = compositor->Name(),
                                                  .activate = [](unsigned long xid) { compositor->Activate(xid); },
                                                  .close = [](unsigned long xid) { compositor->Close(xid); },
                                                  .roundTrip = [] { compositor->RoundTrip(); }});
}

void session::Stop() {
  // The X connection ends before the compositor running its XWayland goes.
  xdisplay::server::Stop();
  compositor.reset();
}

}  // namespace wayland
