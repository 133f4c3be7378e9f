#pragma once
// Tests under a Wayland compositor (Compositor.h), the program run as a Wayland
// session starts it: WAYLAND_DISPLAY and DISPLAY (the compositor's XWayland) both
// set and no QT_QPA_PLATFORM, so the program chooses its platform itself.
//
// A test binary in tests/wayland/ links `waylandsupport`, whose main starts the
// compositor named in WAYLAND_COMPOSITOR ("sway", "gnome" or "kwin", one ctest entry
// each, tests/CMakeLists.txt) before the Qt application, and stops it at exit. The
// operator's keys and clicks go through the XWayland server (XTest), as in
// tests/xdisplay/ (XDisplay.h): the compositor activates the window first, as the
// operator's click does, and the keys reach the window it gave the keyboard to.
// What the compositor has of the windows and what its monitors show are read from
// the compositor itself.
#include <optional>

#include "tests/support/wayland/Compositor.h"
#include "tests/support/xdisplay/XDisplay.h"

namespace wayland {

// The compositor the binary runs under.
Compositor& Desktop();
// The window as the compositor has it; none while it is not mapped.
std::optional<Toplevel> AsShown(const fw::Window& window);
// The window the compositor has given the keyboard; none without one.
std::optional<Toplevel> Focused();
// The air's monitor, 800 x 600 at 1280 + 0, and what it shows.
inline const QRect kAirMonitor(1280, 0, 800, 600);
QImage AirMonitor();

namespace session {
// Called by the binary's main, before and after the Qt application.
void Start();
void Stop();
}  // namespace session

}  // namespace wayland
