#pragma once
// What the program asks the window manager for (the messages an application sends to
// the root window), as the tests' own connection sees those messages go by.
#include <set>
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
  // How many times the program asked to have the X window taken out of full screen
  // (_NET_WM_STATE, the state removed or toggled) so far, once the window manager had
  // put it in a frame: what Qt asks of a window before it maps it reaches no window manager.
  int FullScreenEnds(unsigned long window);

 private:
  struct Request {
    unsigned long type, window;
    long data[5];
    bool framed;  // the window in a frame of the window manager's as the request came
  };
  // The requests so far, in order.
  const std::vector<Request>& Requests();

  std::vector<Request> requests_;
  std::set<unsigned long> framed_;
};

}  // namespace xdisplay
