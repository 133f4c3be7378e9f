#pragma once
// The X session a binary of tests/xdisplay/ runs in (see XDisplay.h): started by the
// binary's main before the Qt application, stopped after it.
#include <functional>
#include <string>

namespace xdisplay {

namespace server {
struct Desktop {
  bool windowManager = false;
  bool twoMonitors = false;
};
// Called by the binary's main, before and after the Qt application.
void Start(const Desktop& desktop);
void Stop();
// The X server of a Wayland compositor (its XWayland), whose window manager is the
// compositor's own, as a Wayland session runs X programs (tests/support/wayland/):
// joined in place of a server of the binary's own, with two monitors. The
// compositor activates and closes a window, and says it has handled what came
// before, its own way: one takes no pager's requests.
struct Compositor {
  std::string name;  // what WindowManagerName() says
  std::function<void(unsigned long window)> activate;
  std::function<void(unsigned long window)> close;
  std::function<void()> roundTrip;
};
void Join(const std::string& display, const Compositor& compositor);
}  // namespace server

}  // namespace xdisplay
