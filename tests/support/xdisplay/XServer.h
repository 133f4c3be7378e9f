#pragma once
// A private Xvfb on a display number the server picks free: what the X-display
// tests and the benchmarks' X rows run on. It goes with the process that started
// it, however that process ends.
#include <sys/types.h>

#include <string>
#include <vector>

namespace xdisplay {

class XServer {
 public:
  // Starts Xvfb with one screen of the size ("1280x1024x24") and the extra
  // arguments, and waits until it takes connections. Throws std::runtime_error
  // when it does not start.
  explicit XServer(const std::string& screen, const std::vector<std::string>& arguments = {});
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace xdisplay
