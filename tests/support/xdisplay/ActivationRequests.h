#pragma once
// What the program asks the window manager to activate (_NET_ACTIVE_WINDOW, sent to the
// root window as an application sends it), as the tests' own connection sees those
// messages go by.
#include <vector>

namespace xdisplay {

class ActivationRequests {
 public:
  ActivationRequests();  // from now on
  ~ActivationRequests();
  ActivationRequests(const ActivationRequests&) = delete;
  ActivationRequests& operator=(const ActivationRequests&) = delete;

  // The X windows the program asked to have activated so far, in order; a pager's
  // requests (the tests' own, as xdisplay::Focus sends them) left out.
  std::vector<unsigned long> Windows();

 private:
  std::vector<unsigned long> windows_;
};

}  // namespace xdisplay
