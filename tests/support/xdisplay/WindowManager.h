#pragma once
// A window manager on a private X server: openbox, as a desktop runs it. It
// puts a frame with a close box around each window, gives activation and the
// keyboard focus, and realises full screen on the monitor a window lies on. It
// goes with the process that started it, however that process ends.
#include <sys/types.h>

#include <string>

namespace xdisplay {

class WindowManager {
 public:
  // Starts openbox on the display and waits until it manages the screen.
  // Throws std::runtime_error when it does not.
  explicit WindowManager(const std::string& display);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  pid_t pid_ = -1;
};

}  // namespace xdisplay
