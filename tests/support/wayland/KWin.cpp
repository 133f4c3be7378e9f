// KWin (KDE Plasma 5.27) as a Wayland compositor. Its virtual backend makes every
// output the same size: here it draws its two outputs into windows of a private X
// server of its own (its nested backend), and the second window made 800 x 600 gives
// the air's monitor its size, which KWin follows. What its monitors show is read from
// those windows, as a keyer takes a monitor; its windows are read and acted on
// through its own scripts, loaded through its D-Bus service, each printing its
// answer into the log. Its animations run as on a machine with a graphics card, less
// the two the README has operators turn off ("What it does not do").
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tests/support/wayland/Compositor.h"
#include "tests/support/xdisplay/DesktopSettings.h"
#include "tests/support/xdisplay/XServer.h"
// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"
#include "tests/support/xdisplay/SharedReader.h"

namespace wayland {
namespace {

// The README's settings: no animation as a window opens or closes, nor as it goes full
// screen or leaves it (KWin's effects "Scale" and "Full Screen", which animate every
// window alike).
constexpr const char* kOperatorsSettings =
    "[Plugins]\nkwin4_effect_scaleEnabled=false\nkwin4_effect_fullscreenEnabled=false\n";

// The host server's screen holds both outputs' windows side by side, as the monitors lie.
constexpr const char* kHostScreen = "2080x1024x24";

// Every window KWin manages, bottom to top, with its X window's number and its frame.
constexpr const char* kWindows =
    "workspace.clientList().sort((a, b) => a.stackingOrder - b.stackingOrder).map(w => ({xid: w.windowId,"
    " title: w.caption, x: w.frameGeometry.x, y: w.frameGeometry.y, width: w.frameGeometry.width,"
    " height: w.frameGeometry.height, fullScreen: w.fullScreen, focused: w.active}))";

class KWin : public Compositor {
 public:
  KWin();
  ~KWin() override;
  std::vector<Toplevel> Toplevels() override;
  QImage Screenshot(const QRect& area) override;
  void Activate(unsigned long xid) override { OnWindow(xid, "workspace.activeClient = w"); }
  void Close(unsigned long xid) override { OnWindow(xid, "w.closeWindow()"); }
  void RoundTrip() override { Script("true"); }

 private:
  void StartKWin(const std::string& bus);
  void SizeTheAirsMonitor(const QDeadlineTimer& deadline);
  QJsonValue Script(const QString& expression);
  void CallScripting(const QString& method, const QList<QVariant>& arguments);
  void OnWindow(unsigned long xid, const QString& act);

  std::unique_ptr<xdisplay::XServer> hostServer_;
  Display* host_ = nullptr;
  QDBusConnection bus_{QString()};
  int scripts_ = 0;
  std::streamoff logRead_ = 0;
};

KWin::KWin() : Compositor("kwin") {
  hostServer_ = std::make_unique<xdisplay::XServer>(kHostScreen);
  host_ = XOpenDisplay(hostServer_->Display().c_str());
  if (!host_) throw std::runtime_error("no connection to KWin's own X server");
  xdisplay::WriteBusConfig(folder_, "session");
  Run({"dbus-daemon", "--nofork", "--config-file=" + (folder_ / "session_bus.conf").string()}, {});
  const std::string bus = "unix:path=" + (folder_ / "session_bus").string();
  const QDeadlineTimer deadline(kStartLimitMs);
  while (!std::filesystem::exists(folder_ / "session_bus")) {
    if (!Running() || deadline.hasExpired()) throw std::runtime_error("no session bus for KWin");
    QThread::msleep(10);
  }
  StartKWin(bus);
  std::string wayland, x, authority;
  while (wayland.empty() || x.empty()) {
    if (!Running() || deadline.hasExpired())
      throw std::runtime_error("KWin did not start (tools/setup installs kwin-wayland); the end of its log:\n" +
                               LogTail());
    std::ifstream(folder_ / "session") >> wayland >> x >> authority;
    if (wayland.empty()) QThread::msleep(10);
  }
  bus_ = QDBusConnection::connectToBus(QString::fromStdString(bus), "kwin " + QString::fromStdString(folder_));
  SizeTheAirsMonitor(deadline);
  session_ = {{"XDG_SESSION_TYPE", "wayland"},          {"XDG_CURRENT_DESKTOP", "KDE"},
              {"XDG_RUNTIME_DIR", folder_ / "runtime"}, {"WAYLAND_DISPLAY", wayland},
              {"DISPLAY", x},                           {"DBUS_SESSION_BUS_ADDRESS", bus}};
  if (!authority.empty()) session_.emplace_back("XAUTHORITY", authority);
}

KWin::~KWin() {
  QDBusConnection::disconnectFromBus(bus_.name());
  Stop();  // KWin before the server it draws on
  if (host_) XCloseDisplay(host_);
}

void KWin::StartKWin(const std::string& bus) {
  // The installed binary carries a file capability (to raise its own limits) that a
  // container refuses to execute: a copy of it, without. Its name must end as the
  // original's, else its own Qt platform does not start.
  const std::filesystem::path binary = folder_ / "bin" / "kwin_wayland";
  std::filesystem::create_directories(binary.parent_path());
  std::filesystem::copy_file("/usr/bin/kwin_wayland", binary);
  std::filesystem::create_directories(folder_ / "config");
  std::ofstream(folder_ / "config" / "kwinrc") << kOperatorsSettings;
  // XWayland's socket folder, which KWin does not make.
  std::filesystem::create_directories("/tmp/.X11-unix");
  // Tells the tests where its displays are, once it runs them: KWin starts the
  // programs named after its options once XWayland runs (a line of words, which it
  // splits itself: a script of its own, named).
  const std::string session = folder_ / "session";
  std::ofstream(folder_ / "session.sh") << "echo \"$WAYLAND_DISPLAY $DISPLAY $XAUTHORITY\" > " << session
                                        << ".part && mv " << session << ".part " << session << "\n";
  Run({binary, "--x11-display", hostServer_->Display(), "--width", "1280", "--height", "1024", "--output-count", "2",
       "--xwayland", "--socket", "wayland-0", "--no-lockscreen", "--no-kactivities",
       // Its global shortcuts' service may crash as it starts, and no test uses a shortcut of KWin's.
       "--no-global-shortcuts", "sh " + (folder_ / "session.sh").string()},
      {{"DBUS_SESSION_BUS_ADDRESS", bus},
       {"XDG_SESSION_TYPE", "wayland"},
       {"XDG_CURRENT_DESKTOP", "KDE"},
       // KWin loads no animation where it finds no graphics card; an operator's machine has one.
       {"KWIN_EFFECTS_FORCE_ANIMATIONS", "1"}});
}

// KWin makes both outputs 1280 x 1024; the second one's window, made later, is given
// the air's monitor's size and place, and KWin follows.
void KWin::SizeTheAirsMonitor(const QDeadlineTimer& deadline) {
  const QJsonArray wanted{QJsonArray{0, 0, 1280, 1024}, QJsonArray{1280, 0, 800, 600}};
  const QString monitors =
      "[0, 1].map(i => workspace.clientArea(KWin.ScreenArea, i, 1)).map(r => [r.x, r.y, r.width, r.height])";
  bool resized = false;
  while (Script(monitors) != wanted) {
    if (deadline.hasExpired()) throw std::runtime_error("KWin did not take the two monitors asked for");
    std::vector<::Window> outputs;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(host_, DefaultRootWindow(host_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(host_, children[i], &attributes) && attributes.map_state == IsViewable)
        outputs.push_back(children[i]);
    }
    if (children) XFree(children);
    if (!resized && outputs.size() == 2) {
      XMoveResizeWindow(host_, *std::max_element(outputs.begin(), outputs.end()), 1280, 0, 800, 600);
      XSync(host_, False);
      resized = true;
    }
    QThread::msleep(10);
  }
}

// Read on a connection of the calling thread's own, into memory shared with the
// server: a test may read the monitors on a thread of its own, as fast as the server
// answers, while the program runs.
QImage KWin::Screenshot(const QRect& area) {
  if (QThread::currentThread() == QCoreApplication::instance()->thread())
    return xdisplay::detail::RootPixels(host_, area);
  struct Reading {
    Display* display = nullptr;
    std::unique_ptr<xdisplay::detail::SharedReader> reader;
    QRect area;
    ~Reading() {
      reader.reset();
      if (display) XCloseDisplay(display);
    }
  };
  thread_local Reading own;
  if (!own.display) own.display = XOpenDisplay(hostServer_->Display().c_str());
  if (!own.display) throw std::runtime_error("no connection to KWin's own X server");
  if (!own.reader || own.area != area) {
    own.reader = std::make_unique<xdisplay::detail::SharedReader>(own.display, area);
    own.area = area;
  }
  own.reader->Changed();
  return own.reader->Pixels();
}

void KWin::CallScripting(const QString& method, const QList<QVariant>& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", method);
  call.setArguments(arguments);
  const QDBusMessage answer = bus_.call(call, QDBus::Block, kStartLimitMs);
  if (answer.type() != QDBusMessage::ReplyMessage)
    throw std::runtime_error("KWin's scripting refused " + method.toStdString() + ": " +
                             answer.errorMessage().toStdString() + "; the end of its log:\n" + LogTail());
  if (method == "loadScript" && answer.arguments().value(0).toInt() < 0)
    throw std::runtime_error("KWin did not load a script of the tests'");
}

// What the expression gives in KWin's scripting, in JSON: the script prints it into
// KWin's log behind a mark of its own.
QJsonValue KWin::Script(const QString& expression) {
  const QString name = QString("tallovar-%1").arg(++scripts_);
  const std::filesystem::path file = folder_ / (name.toStdString() + ".js");
  std::ofstream(file) << "print(\"" << name.toStdString() << " \" + JSON.stringify([" << expression.toStdString()
                      << "]));\n";
  CallScripting("loadScript", {QString::fromStdString(file), name});
  CallScripting("start", {});
  // What it prints, or the error KWin gives for it, naming its file.
  const std::string mark = "js: " + name.toStdString() + " ", error = file.string() + ":";
  const QDeadlineTimer deadline(kStartLimitMs);
  std::string printed;
  while (printed.empty()) {
    std::ifstream log(folder_ / "log");
    log.seekg(logRead_);
    // A line whose end is not written yet is read again. XWayland writes into the same
    // log, a line of its at times in two pieces with the mark's line between them.
    for (std::string line; printed.empty() && std::getline(log, line) && !log.eof();) {
      if (const size_t at = line.find(mark); at != std::string::npos) printed = line.substr(at + mark.size());
      if (line.find(error) != std::string::npos)
        throw std::runtime_error("KWin refused a script of the tests': " + line);
      if (!printed.empty()) logRead_ = log.tellg();
    }
    if (printed.empty() && (!Running() || deadline.hasExpired()))
      throw std::runtime_error("KWin did not run a script of the tests'; the end of its log:\n" + LogTail());
    if (printed.empty()) QThread::msleep(2);
  }
  CallScripting("unloadScript", {name});
  std::filesystem::remove(file);
  return QJsonDocument::fromJson(QByteArray::fromStdString(printed)).array().at(0);
}

void KWin::OnWindow(unsigned long xid, const QString& act) {
  Script(QString("workspace.clientList().filter(w => w.windowId === %1).forEach(w => %2)").arg(xid).arg(act));
}

std::vector<Toplevel> KWin::Toplevels() {
  std::vector<Toplevel> windows;
  for (const QJsonValue shown : Script(kWindows).toArray()) {
    Toplevel window;
    window.xid = static_cast<unsigned long>(shown["xid"].toDouble());
    window.title = shown["title"].toString();
    // Its scripts give a window's frame alone: an X window's own pixels lie where
    // XWayland has it, whose coordinates are KWin's.
    window.content = window.xid ? xdisplay::detail::DeviceGeometry(window.xid)
                                : QRect(shown["x"].toInt(), shown["y"].toInt(), shown["width"].toInt(),
                                        shown["height"].toInt());
    window.fullScreen = shown["fullScreen"].toBool();
    window.focused = shown["focused"].toBool();
    windows.push_back(window);
  }
  return windows;
}

}  // namespace

std::unique_ptr<Compositor> StartKWin() { return std::make_unique<KWin>(); }

}  // namespace wayland
