#pragma once
// A private X server on a display number the server picks free: what the
// X-display tests and the benchmarks' X rows run on. It goes with the process
// that started it, however that process ends.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace xdisplay {

class XServer {
 public:
  // Starts Xvfb with one screen of the size ("1280x1024x24") and the extra
  // arguments, and waits until it takes connections. Throws std::runtime_error
  // when it does not start.
  explicit XServer(const std::string& screen, const std::vector<std::string>& arguments = {});
  // Starts Xorg on its dummy video driver with two monitors, as a desktop with a
  // second screen for the air has: the main one 1280 x 1024 and an 800 x 600
  // one at its right (1280 + 0), each a RandR output of its own. Throws
  // std::runtime_error when it does not start.
  static std::unique_ptr<XServer> WithTwoMonitors(const std::vector<std::string>& arguments = {});
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }

 private:
  // Runs the server's command line (its display number is written to the
  // descriptor given after "-displayfd", which the line leaves out).
  XServer(std::vector<std::string> words, const std::string& name, const std::string& log);

  pid_t pid_ = -1;
  std::string display_;
};

// The monitors of a server WithTwoMonitors started given their modes and places, as a
// desktop's display settings give them: again where a desktop sets modes of its own
// as it starts.
void SetTwoMonitors(const std::string& display);
// The RandR output of the second monitor there, the air's.
const char* AirOutput();

}  // namespace xdisplay
