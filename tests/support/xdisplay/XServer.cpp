#include "tests/support/xdisplay/XServer.h"

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace xdisplay {

namespace {
// Far beyond any normal start on a busy machine (Xorg's took over a minute with its GL
// set up on two busy cores; given up sooner, it reports it cannot write its display
// number): it only turns a hang into a failure.
constexpr int kStartLimitMs = 120000;

std::vector<char*> Argv(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

// Runs a program to its end with DISPLAY set; throws when it fails.
void RunOn(const std::string& display, std::vector<std::string> words) {
  std::vector<char*> argv = Argv(words);
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string line;
    for (const std::string& word : words) line += word + " ";
    throw std::runtime_error("failed on " + display + ": " + line + "(tools/setup installs x11-xserver-utils)");
  }
}

// The last lines of the server's log, to say why it did not start.
std::string LogTail(const std::string& log) {
  std::ifstream file(log);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

// One card, whose outputs are the monitors: no input devices of its own (the
// tests' keys and clicks come through XTest), and nothing read from the
// machine's own X configuration.
constexpr const char* kDummyConfig = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "AutoBindGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 32768
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  DefaultDepth 24
EndSection
)";

struct Monitor {
  const char* output;
  const char* mode;     // a name of its own: the driver has modes of the same sizes
  const char* timings;  // a CVT modeline's, at 60 Hz
};
constexpr Monitor kMain{"DUMMY0", "main-1280x1024", "109.00 1280 1368 1496 1712 1024 1027 1034 1063 -hsync +vsync"};
constexpr Monitor kAir{"DUMMY1", "air-800x600", "38.25 800 832 912 1024 600 603 607 624 -hsync +vsync"};

void AddMode(const std::string& display, const Monitor& monitor) {
  std::vector<std::string> newMode = {"xrandr", "--newmode", monitor.mode};
  const std::string timings = monitor.timings;
  for (size_t at = 0, next; at < timings.size(); at = next + 1) {
    next = timings.find(' ', at);
    if (next == std::string::npos) next = timings.size();
    newMode.push_back(timings.substr(at, next - at));
  }
  RunOn(display, newMode);
  RunOn(display, {"xrandr", "--addmode", monitor.output, monitor.mode});
}

}  // namespace

XServer::XServer(const std::string& screen, const std::vector<std::string>& arguments)
    : XServer(
          [&] {
            // -noreset: a desktop's server never sees its last client go; without it the
            // server starts itself afresh (its keymap compiled again) each time the last
            // program closes, and the next program to start waits for that.
            std::vector<std::string> words = {"Xvfb", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
            words.insert(words.end(), arguments.begin(), arguments.end());
            return words;
          }(),
          "Xvfb", "") {}

// Xorg, not Xvfb: Xvfb has one output, and the screens Qt lists are RandR's
// outputs. The dummy driver's outputs take modes as a monitor's do. The server
// shares the terminal it was started from and never switches virtual terminals,
// so it runs as CI does, as root without a console of its own, beside other
// servers, and touches no display of the machine.
std::unique_ptr<XServer> XServer::WithTwoMonitors(const std::vector<std::string>& arguments) {
  char folderName[] = "/tmp/xdisplay-XXXXXX";
  if (!mkdtemp(folderName)) throw std::runtime_error("no folder for the Xorg configuration");
  const std::filesystem::path folder = folderName;
  const std::string config = folder / "xorg.conf", log = folder / "Xorg.log";
  std::ofstream(config) << kDummyConfig;
  std::vector<std::string> words = {"Xorg",      "-config", config,     "-configdir",  folder,      "-logfile", log,
                                    "-nolisten", "tcp",     "-noreset", "-novtswitch", "-sharevts", "-keeptty"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::unique_ptr<XServer> server;
  try {
    server.reset(new XServer(words, "Xorg with the dummy video driver", log));
  } catch (...) {
    std::filesystem::remove_all(folder);
    throw;
  }
  std::filesystem::remove_all(folder);  // read at the start; the open log goes with the server
  AddMode(server->Display(), kMain);
  AddMode(server->Display(), kAir);
  SetTwoMonitors(server->Display());
  return server;
}

void SetTwoMonitors(const std::string& display) {
  RunOn(display, {"xrandr", "--output", kMain.output, "--mode", kMain.mode, "--pos", "0x0", "--primary"});
  RunOn(display, {"xrandr", "--output", kAir.output, "--mode", kAir.mode, "--right-of", kMain.output});
  // Read back, outputs looked at afresh, as a desktop's display settings show what
  // they set: until a client has, a program that reads the monitors without that
  // (xfwm4, through GTK) is given the main one alone, and keeps every window on it.
  RunOn(display, {"xrandr"});
}

const char* AirOutput() { return kAir.output; }

XServer::XServer(std::vector<std::string> words, const std::string& name, const std::string& log) {
  int number[2];
  if (pipe(number) != 0) throw std::runtime_error("no pipe for " + name);
  words.insert(words.begin() + 1, {"-displayfd", std::to_string(number[1])});
  std::vector<char*> argv = Argv(words);

  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(number[0]);
    if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(number[1]);
  // The server writes its display number and a newline once it takes
  // connections; a pipe may hand the line over in pieces.
  std::string digits;
  pollfd ready{number[0], POLLIN, 0};
  char c = 0;
  while (pid_ > 0 && poll(&ready, 1, kStartLimitMs) > 0 && read(number[0], &c, 1) == 1 && c != '\n') digits += c;
  close(number[0]);
  if (digits.empty() || c != '\n') {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    throw std::runtime_error(name + " did not start (is it installed? tools/setup installs it)" +
                             (log.empty() ? "" : "; the end of its log:\n" + LogTail(log)));
  }
  display_ = ":" + digits;
}

XServer::~XServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace xdisplay
