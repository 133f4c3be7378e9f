#pragma once
// A session bus given for the tests where no desktop runs one of its own (a bare X
// server, sway): the test binary and the programs it starts are given it, as a
// desktop's session gives its bus, and none of them has the bus library start one
// through X. It starts no services. It goes with the process that started it, however
// that process ends.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace xdisplay {

class GivenBus {
 public:
  // Returns once it takes connections. Throws std::runtime_error when it does not start.
  GivenBus();
  ~GivenBus();
  GivenBus(const GivenBus&) = delete;
  GivenBus& operator=(const GivenBus&) = delete;

  // For DBUS_SESSION_BUS_ADDRESS.
  const std::string& Address() const { return address_; }
  // Stopped (SIGSTOP), as a bus that does not answer, and going on again (SIGCONT).
  void Pause(bool paused);

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::string address_;
};

// Whether a program takes connections on the socket.
bool Listening(const std::filesystem::path& socket);

}  // namespace xdisplay
