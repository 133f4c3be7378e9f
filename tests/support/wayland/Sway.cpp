// sway (wlroots) headless: its outputs are made by the headless backend and set by
// its configuration; the tests read its windows through its IPC socket, as swaymsg
// does, and its screen through grim (the screencopy protocol).
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "tests/support/wayland/Compositor.h"
#include "tests/support/xdisplay/GivenBus.h"

namespace wayland {
namespace {

// The README's rule for the air under sway ("The desktop that runs the air"): sway
// makes a window full screen on the output of its workspace, which for a new window
// is the one in use, and takes no word of the program's about another; and it floats
// a window by itself only where it finds its size fixed as it maps it.
constexpr const char* kAirRule =
    "for_window [title=\"^Scoreboard$\"] floating enable, move container to output HEADLESS-2";

// The IPC's message types.
enum : uint32_t { kRunCommand = 0, kGetOutputs = 3, kGetTree = 4 };

class Sway : public Compositor {
 public:
  Sway();
  ~Sway() override;
  std::vector<Toplevel> Toplevels() override;
  QImage Screenshot(const QRect& area) override;
  // A window not mapped yet is none of sway's: the activation is asked again until it is.
  void Activate(unsigned long xid) override { Command(QString("[id=%1] focus").arg(xid), false); }
  void Close(unsigned long xid) override { Command(QString("[id=%1] kill").arg(xid)); }
  void RoundTrip() override { Command("nop"); }

 private:
  void WriteConfig(const std::filesystem::path& file) const;
  bool OutputsSet();
  QJsonDocument Ask(uint32_t type, const QByteArray& payload = {});
  void Command(const QString& command, bool mustHold = true);

  int socket_ = -1;
  xdisplay::GivenBus bus_;  // sway runs none; a session gives its programs one
};

void Sway::WriteConfig(const std::filesystem::path& file) const {
  std::ifstream given("/etc/sway/config");
  if (!given) throw std::runtime_error("no /etc/sway/config (./test installs sway)");
  std::ofstream written(file);
  for (std::string line; std::getline(given, line);)
    if (line.find_first_not_of(" \t") == std::string::npos || line.compare(line.find_first_not_of(" \t"), 4, "exec"))
      written << line << "\n";
  const std::string session = folder_ / "session";
  written << "output HEADLESS-1 mode 1280x1024 pos 0 0\n"
          << "output HEADLESS-2 mode 800x600 pos 1280 0\n"
          << kAirRule
          << "\n"
          // Tells the tests where its displays are, once it runs them.
          << "exec echo \"$WAYLAND_DISPLAY $DISPLAY\" > " << session << ".part && mv " << session << ".part " << session
          << "\n";
}

Sway::Sway() : Compositor("sway") {
  const std::string config = folder_ / "sway.config", ipc = folder_ / "ipc.sock";
  WriteConfig(config);
  // The headless backend makes both outputs as it starts; sway refuses to run as root.
  Run({"sway", "--config", config},
      {{"WLR_BACKENDS", "headless"},
       {"WLR_HEADLESS_OUTPUTS", "2"},
       {"WLR_LIBINPUT_NO_DEVICES", "1"},
       {"WLR_RENDERER", "pixman"},
       {"SWAYSOCK", ipc}},
      true);
  const QDeadlineTimer deadline(kStartLimitMs);
  std::string wayland, x;
  while (wayland.empty() || x.empty()) {
    if (!Running() || deadline.hasExpired())
      throw std::runtime_error("sway did not start (./test installs it); the end of its log:\n" + LogTail());
    std::ifstream(folder_ / "session") >> wayland >> x;
    if (wayland.empty()) QThread::msleep(10);
  }
  socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, ipc.c_str(), sizeof address.sun_path - 1);
  if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("no IPC socket of sway's at " + ipc);
  while (!OutputsSet()) {
    if (deadline.hasExpired()) throw std::runtime_error("sway did not set its two outputs");
    QThread::msleep(10);
  }
  session_ = {{"XDG_SESSION_TYPE", "wayland"},
              {"XDG_CURRENT_DESKTOP", "sway"},
              {"XDG_RUNTIME_DIR", folder_ / "runtime"},
              {"WAYLAND_DISPLAY", wayland},
              {"DISPLAY", x},
              {"SWAYSOCK", ipc},
              {"DBUS_SESSION_BUS_ADDRESS", bus_.Address()}};
}

Sway::~Sway() {
  if (socket_ >= 0) close(socket_);
}

bool Sway::OutputsSet() {
  const auto rect = [](const QJsonValue& r) {
    return QRect(r["x"].toInt(), r["y"].toInt(), r["width"].toInt(), r["height"].toInt());
  };
  QRect main, air;
  for (const QJsonValue output : Ask(kGetOutputs).array()) {
    if (output["name"] == "HEADLESS-1") main = rect(output["rect"]);
    if (output["name"] == "HEADLESS-2") air = rect(output["rect"]);
  }
  return main == QRect(0, 0, 1280, 1024) && air == QRect(1280, 0, 800, 600);
}

// A message of the IPC protocol ("i3-ipc", the payload's length, the type, the
// payload) and its answer, in JSON.
QJsonDocument Sway::Ask(uint32_t type, const QByteArray& payload) {
  QByteArray message("i3-ipc");
  const uint32_t header[] = {uint32_t(payload.size()), type};
  message.append(reinterpret_cast<const char*>(header), sizeof header);
  message.append(payload);
  if (send(socket_, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size())
    throw std::runtime_error("sway's IPC socket closed");
  const auto read = [this](qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype got = 0; got < size;) {
      pollfd ready{socket_, POLLIN, 0};
      const ssize_t n =
          poll(&ready, 1, kStartLimitMs) > 0 ? recv(socket_, bytes.data() + got, size_t(size - got), 0) : 0;
      if (n <= 0) throw std::runtime_error("no answer from sway's IPC");
      got += n;
    }
    return bytes;
  };
  const QByteArray head = read(14);
  uint32_t length = 0;
  std::memcpy(&length, head.constData() + 6, sizeof length);
  return QJsonDocument::fromJson(read(length));
}

void Sway::Command(const QString& command, bool mustHold) {
  const QJsonDocument answer = Ask(kRunCommand, command.toUtf8());
  for (const QJsonValue result : answer.array())
    if (mustHold && !result["success"].toBool())
      throw std::runtime_error("sway refused " + command.toStdString() + ": " +
                               result["error"].toString().toStdString());
}

// The tree's windows: in each workspace the tiled, then the floating, then one
// full screen above them.
void Collect(const QJsonValue& node, std::vector<Toplevel>& below, std::vector<Toplevel>& above) {
  for (const char* kind : {"nodes", "floating_nodes"})
    for (const QJsonValue child : node[kind].toArray()) Collect(child, below, above);
  if (!node["window"].isDouble()) return;
  const QJsonValue frame = node["rect"], own = node["window_rect"];
  Toplevel window;
  window.xid = static_cast<unsigned long>(node["window"].toDouble());
  window.title = node["name"].toString();
  window.content = QRect(frame["x"].toInt() + own["x"].toInt(), frame["y"].toInt() + own["y"].toInt(),
                         own["width"].toInt(), own["height"].toInt());
  window.fullScreen = node["fullscreen_mode"].toInt() != 0;
  window.focused = node["focused"].toBool();
  (window.fullScreen ? above : below).push_back(window);
}

std::vector<Toplevel> Sway::Toplevels() {
  std::vector<Toplevel> windows, fullScreen;
  Collect(Ask(kGetTree).object(), windows, fullScreen);
  windows.insert(windows.end(), fullScreen.begin(), fullScreen.end());
  return windows;
}

QImage Sway::Screenshot(const QRect& area) {
  QProcess grim;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : session_)
    environment.insert(QString::fromStdString(name), QString::fromStdString(value));
  grim.setProcessEnvironment(environment);
  grim.start("grim", {"-t", "ppm", "-g",
                      QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), "-"});
  if (!grim.waitForFinished(kStartLimitMs) || grim.exitCode() != 0)
    throw std::runtime_error("grim failed: " + grim.readAllStandardError().toStdString());
  return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::unique_ptr<Compositor> StartSway() { return std::make_unique<Sway>(); }

}  // namespace wayland
