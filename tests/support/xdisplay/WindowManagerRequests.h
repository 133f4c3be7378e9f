#pragma once
// What the program asks the window manager for (the messages an application sends to
// the root window), as the tests' own connection sees those messages go by.
#include <vector>

namespace xdisplay {

class WindowManagerRequests {
 public:
  WindowManagerRequests();  // from now on
  ~WindowManagerRequests();
  WindowManagerRequests(const WindowManagerRequests&) = delete;
  WindowManagerRequests& operator=(const WindowManagerRequests&) = delete;

  // The X windows the program asked to have activated so far (_NET_ACTIVE_WINDOW), in
  // order; a pager's requests (the tests' own, as xdisplay::Focus sends them) left out.
  std::vector<unsigned long> Activated();

 private:
  std::vector<unsigned long> windows_;
};

}  // namespace xdisplay
