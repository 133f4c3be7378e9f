#pragma once
// The X session a binary of tests/xdisplay/ runs in (see XDisplay.h): started by the
// binary's main before the Qt application, stopped after it.

namespace xdisplay {

namespace server {
struct Desktop {
  bool windowManager = false;
  bool twoMonitors = false;
};
// Called by the binary's main, before and after the Qt application.
void Start(const Desktop& desktop);
void Stop();
}  // namespace server

}  // namespace xdisplay
