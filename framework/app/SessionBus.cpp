#include "framework/app/SessionBus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {
namespace {

// Far beyond a bus's answer on a busy machine (a few milliseconds), and short enough
// that the first window still comes within a few seconds where none answers.
constexpr int kAnswerLimitMs = 2000;
constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";

struct Socket {
  std::string name;
  bool abstract = false;  // in Linux's abstract namespace, not a file
};

// The sockets the environment names for the session bus, in the order the bus library
// tries them; none where it would start a bus of its own. Nothing where it names a bus
// of another kind (TCP, say): that is left to the bus library.
std::optional<std::vector<Socket>> SessionSockets() {
  const QByteArray named = qgetenv(kVariable);
  std::vector<Socket> sockets;
  if (named.isEmpty()) {
    // Where a user session keeps its bus (systemd's), as the bus library looks next.
    const std::string bus = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString() + "/bus";
    struct stat about {};
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && stat(bus.c_str(), &about) == 0 && S_ISSOCK(about.st_mode) &&
        about.st_uid == getuid())
      sockets.push_back({bus});
    return sockets;
  }
  // "unix:path=/run/user/1000/bus,guid=...;unix:abstract=...": values percent-escaped.
  for (const QByteArray& address : named.split(';')) {
    const qsizetype colon = address.indexOf(':');
    const QByteArray kind = address.left(colon);
    if (address.isEmpty() || kind == "autolaunch") continue;
    if (colon < 0 || kind != "unix") return std::nullopt;
    for (const QByteArray& pair : address.mid(colon + 1).split(',')) {
      const QByteArray key = pair.left(pair.indexOf('='));
      const std::string value = QByteArray::fromPercentEncoding(pair.mid(key.size() + 1)).toStdString();
      if (key == "path" || key == "abstract") sockets.push_back({value, key == "abstract"});
    }
  }
  return sockets;
}

// Whether the bus on the socket answers the first word of the handshake (an AUTH
// naming no mechanism, which a bus answers with those it takes) before the deadline;
// nothing where nobody listens there.
std::optional<bool> Answers(const Socket& socket, const QDeadlineTimer& deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socket.name.size() + 1 >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path + (socket.abstract ? 1 : 0), socket.name.data(), socket.name.size());
  const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + socket.name.size() + 1);
  const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (connection < 0) return std::nullopt;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    const bool full = errno == EAGAIN;  // a bus that takes no more connections: it does not keep up
    close(connection);
    return full ? std::optional(false) : std::nullopt;
  }
  static constexpr char kAsk[] = "\0AUTH\r\n";
  bool answered = false;
  if (send(connection, kAsk, sizeof kAsk - 1, MSG_NOSIGNAL) == sizeof kAsk - 1) {
    std::string reply;
    pollfd readable{connection, POLLIN, 0};
    while (!answered) {
      const int ready = poll(&readable, 1, int(deadline.remainingTime()));
      if (ready < 0 && errno == EINTR) continue;
      char bytes[256];
      const ssize_t got = ready > 0 ? read(connection, bytes, sizeof bytes) : 0;
      if (got <= 0) break;
      reply.append(bytes, size_t(got));
      answered = reply.find("\r\n") != std::string::npos;
    }
  }
  close(connection);
  return answered;
}

}  // namespace

SessionBus::SessionBus() {
  answer_ = std::async(std::launch::async, [sockets = SessionSockets()] {
    if (!sockets) return Bus::Unchecked;
    const QDeadlineTimer deadline(kAnswerLimitMs);
    for (const Socket& socket : *sockets)
      if (const auto answered = Answers(socket, deadline)) return *answered ? Bus::Answers : Bus::NoAnswer;
    return Bus::NoAnswer;  // nobody listens where it is named
  });
}

// "disabled:" names no kind of bus: the bus libraries (Qt's, and GLib's under GTK) find
// none at once and start none. The program starts no other program that would
// inherit it.
void SessionBus::Settle() {
  if (answer_.get() != Bus::NoAnswer) return;
  qputenv(kVariable, "disabled:");
  qputenv("NO_AT_BRIDGE", "1");  // GTK's bridge, which would ask all the same
}

}  // namespace fw
