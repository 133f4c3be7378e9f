#include "tests/support/xdisplay/XServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace xdisplay {

namespace {
// Far beyond any normal start on a busy machine: it only turns a hang into a failure.
constexpr int kStartLimitMs = 60000;
}  // namespace

XServer::XServer(const std::string& screen, const std::vector<std::string>& arguments) {
  int number[2];
  if (pipe(number) != 0) throw std::runtime_error("no pipe for Xvfb");
  const std::string fd = std::to_string(number[1]);
  // -noreset: a desktop's server never sees its last client go; without it the
  // server starts itself afresh (its keymap compiled again) each time the last
  // program closes, and the next program to start waits for that.
  std::vector<std::string> words = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(number[0]);
    if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
    execvp("Xvfb", argv.data());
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
    throw std::runtime_error("Xvfb did not start (is it installed? tools/setup installs it)");
  }
  display_ = ":" + digits;
}

XServer::~XServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace xdisplay
