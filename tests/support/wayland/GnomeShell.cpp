// GNOME Shell headless as a Wayland compositor, with virtual monitors: it needs a
// session bus and a system bus (it asks the system bus for the login manager), each
// of its own here. It answers its Eval and screenshot calls only to GNOME's own
// tools, or to anyone once an extension has said so: the tests' own
// (shell-extension/), enabled in its settings, does.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "tests/support/wayland/Compositor.h"
#include "tests/support/xdisplay/DesktopSettings.h"

namespace wayland {
namespace {

// The extension's name serves both as its folder under gnome-shell/extensions and as its entry in
// the enabled list.
constexpr const char* kExtension = "tallovar-tests@tallovar";

// Every window the shell manages, bottom to top, with its X window's number.
constexpr const char* kWindows = R"((() => {
  const Meta = imports.gi.Meta;
  const windows = global.display.sort_windows_by_stacking(global.display.list_all_windows());
  return windows.map(w => {
    const own = w.frame_rect_to_client_rect(w.get_frame_rect());
    const x11 = w.get_client_type() === Meta.WindowClientType.X11;
    return {xid: x11 ? parseInt(w.get_description(), 16) : 0, title: w.get_title(), x: own.x, y: own.y,
            width: own.width, height: own.height, fullScreen: w.is_fullscreen(), focused: w.has_focus()};
  });
})())";

// The constructor starts two bus daemons and then the shell, waits until the shell has started,
// leaves the overview, checks the monitors, and reads the shell's DISPLAY and XAUTHORITY. Every
// later query is a JavaScript string evaluated through the shell's Eval call on the session bus.
class GnomeShell : public Compositor {
 public:
  GnomeShell();
  // The connection's name includes the folder, so this removes only this instance's connection.
  ~GnomeShell() override { QDBusConnection::disconnectFromBus(bus_.name()); }
  std::vector<Toplevel> Toplevels() override;
  QImage Screenshot(const QRect& area) override;
  void Activate(unsigned long xid) override { OnWindow(xid, "Main.activateWindow(w)"); }
  void Close(unsigned long xid) override { OnWindow(xid, "w.delete(global.get_current_time())"); }
  // Eval blocks until the shell answers, so evaluating a constant shows that the shell has handled
  // the calls sent before it.
  void RoundTrip() override { Eval("true"); }

 private:
  void WriteSettings() const;
  std::optional<QJsonValue> TryEval(const QString& script);
  QJsonValue Eval(const QString& script);
  void OnWindow(unsigned long xid, const QString& act);
  template <class Condition>
  void Await(const QDeadlineTimer& deadline, const char* what, Condition holds);

  // An unconnected connection until the constructor replaces it.
  QDBusConnection bus_{QString()};
};

void GnomeShell::WriteSettings() const {
  const std::filesystem::path settings = folder_ / "config" / "glib-2.0" / "settings";
  std::filesystem::create_directories(settings);
  // With GSETTINGS_BACKEND=keyfile, the shell reads this file under XDG_CONFIG_HOME, so the
  // extension is enabled from the first start.
  std::ofstream(settings / "keyfile") << "[org/gnome/shell]\nenabled-extensions=['" << kExtension << "']\n";
  const std::filesystem::path extension = folder_ / "data" / "gnome-shell" / "extensions" / kExtension;
  std::filesystem::create_directories(extension);
  for (const char* file : {"metadata.json", "extension.js"})
    std::filesystem::copy_file(std::filesystem::path(WAYLAND_SUPPORT_DIR) / "shell-extension" / file, extension / file);
  for (const char* type : {"system", "session"}) xdisplay::WriteBusConfig(folder_, type);
}

template <class Condition>
void GnomeShell::Await(const QDeadlineTimer& deadline, const char* what, Condition holds) {
  // Polls every 20 ms. A program that has ended, or an expired deadline, throws with the end of
  // the log.
  while (!holds()) {
    if (!Running() || deadline.hasExpired())
      throw std::runtime_error(std::string("GNOME Shell did not start: ") + what + "; the end of its log:\n" +
                               LogTail());
    QThread::msleep(20);
  }
}

GnomeShell::GnomeShell() : Compositor("gnome") {
  WriteSettings();
  // These socket files appear once each bus runs; the wait below checks for them.
  const std::string systemBus = "unix:path=" + (folder_ / "system_bus").string();
  const std::string sessionBus = "unix:path=" + (folder_ / "session_bus").string();
  for (const char* bus : {"system_bus.conf", "session_bus.conf"})
    Run({"dbus-daemon", "--nofork", "--config-file=" + (folder_ / bus).string()}, {});
  // One deadline is shared by every wait, so kStartLimitMs bounds the whole start, not each step.
  const QDeadlineTimer deadline(kStartLimitMs);
  Await(deadline, "no buses", [&] {
    return std::filesystem::exists(folder_ / "system_bus") && std::filesystem::exists(folder_ / "session_bus");
  });
  // Started only after both bus sockets exist, since the shell is given both addresses.
  Run({"gnome-shell", "--headless", "--wayland", "--wayland-display", "wayland-0", "--virtual-monitor", "1280x1024",
       "--virtual-monitor", "800x600"},
      {{"DBUS_SYSTEM_BUS_ADDRESS", systemBus},
       {"DBUS_SESSION_BUS_ADDRESS", sessionBus},
       {"GSETTINGS_BACKEND", "keyfile"},
       {"XDG_SESSION_TYPE", "wayland"},
       {"XDG_CURRENT_DESKTOP", "GNOME"}});
  // The connection is named after the folder, so two compositors in one process get separate
  // connections.
  bus_ = QDBusConnection::connectToBus(QString::fromStdString(sessionBus),
                                       "gnome-shell " + QString::fromStdString(folder_));
  // TryEval gives nullopt while the shell is not on the bus or refuses the call. Comparing the
  // optional with false holds only for an answered false, so both cases keep the loop waiting.
  Await(deadline, "its shell never ready", [&] { return TryEval("Main.layoutManager._startingUp") == false; });
  // A session starts in the overview: the operator leaves it, for the desktop.
  Eval("Main.overview.hide()");
  // Hiding is not done at once, so the wait lasts until the overview reports itself hidden.
  Await(deadline, "the overview still up", [&] { return TryEval("Main.overview.visible") == false; });
  const QJsonValue monitors =
      Eval("[0, 1].map(i => global.display.get_monitor_geometry(i)).map(r => [r.x, r.y, r.width, r.height])");
  // The monitors must be exactly 1280 x 1024 at the origin and 800 x 600 at x 1280.
  if (monitors != QJsonArray{QJsonArray{0, 0, 1280, 1024}, QJsonArray{1280, 0, 800, 600}})
    throw std::runtime_error("GNOME Shell's monitors are not the two asked for");
  // Read from the shell's own environment, where the shell has set its XWayland's display and
  // authority file.
  const auto variable = [this](const char* name) {
    return Eval(QString("imports.gi.GLib.getenv('%1')").arg(name)).toString().toStdString();
  };
  session_ = {{"XDG_SESSION_TYPE", "wayland"},          {"XDG_CURRENT_DESKTOP", "GNOME"},
              {"XDG_RUNTIME_DIR", folder_ / "runtime"}, {"WAYLAND_DISPLAY", "wayland-0"},
              {"DISPLAY", variable("DISPLAY")},         {"XAUTHORITY", variable("XAUTHORITY")},
              {"DBUS_SESSION_BUS_ADDRESS", sessionBus}};
}

// What the script gives (the shell answers it in JSON); none where the shell does not
// answer (yet).
std::optional<QJsonValue> GnomeShell::TryEval(const QString& script) {
  QDBusMessage call = QDBusMessage::createMethodCall("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval");
  call << script;
  const QDBusMessage answer = bus_.call(call, QDBus::Block, kStartLimitMs);
  const QList<QVariant> values = answer.arguments();
  // Eval replies with a success flag and a text. An error reply, any other number of values, or a
  // false flag gives nullopt.
  if (answer.type() != QDBusMessage::ReplyMessage || values.size() != 2 || !values[0].toBool()) return std::nullopt;
  // An empty text is JavaScript's undefined, returned as a null QJsonValue.
  if (values[1].toString().isEmpty()) return QJsonValue();  // undefined
  // Wrapped in brackets, so a bare number, string or boolean parses as a JSON array; "false"
  // becomes [false], and its first element is false.
  return QJsonDocument::fromJson("[" + values[1].toString().toUtf8() + "]").array().at(0);
}

QJsonValue GnomeShell::Eval(const QString& script) {
  const std::optional<QJsonValue> result = TryEval(script);
  if (!result) throw std::runtime_error("GNOME Shell refused to run " + script.toStdString());
  return *result;
}

void GnomeShell::OnWindow(unsigned long xid, const QString& act) {
  // Acts on each window whose description parses as the hexadecimal number xid, with `w` bound to
  // that window in `act`.
  Eval(QString("global.display.list_all_windows().filter(w => parseInt(w.get_description(), 16) === %1)"
               ".forEach(w => %2)")
           .arg(xid)
           .arg(act));
}

std::vector<Toplevel> GnomeShell::Toplevels() {
  std::vector<Toplevel> windows;
  for (const QJsonValue shown : Eval(kWindows).toArray()) {
    Toplevel window;
    // JSON numbers arrive as doubles; the script gives 0 for a window that is not an X window.
    window.xid = static_cast<unsigned long>(shown["xid"].toDouble());
    window.title = shown["title"].toString();
    window.content = QRect(shown["x"].toInt(), shown["y"].toInt(), shown["width"].toInt(), shown["height"].toInt());
    window.fullScreen = shown["fullScreen"].toBool();
    window.focused = shown["focused"].toBool();
    windows.push_back(window);
  }
  return windows;
}

QImage GnomeShell::Screenshot(const QRect& area) {
  // The file lies in the compositor's folder and is removed once read.
  const QString file = QString::fromStdString(folder_ / "screenshot.png");
  QDBusMessage call = QDBusMessage::createMethodCall("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                                                     "org.gnome.Shell.Screenshot", "ScreenshotArea");
  // The arguments are the area's x, y, width and height, no flash, and the file to write.
  call << area.x() << area.y() << area.width() << area.height() << false << file;
  const QDBusMessage answer = bus_.call(call, QDBus::Block, kStartLimitMs);
  // An error reply, or a first value of false (no screenshot taken), throws.
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().value(0).toBool() == false)
    throw std::runtime_error("GNOME Shell took no screenshot: " + answer.errorMessage().toStdString());
  QImage shot(file);
  QFile::remove(file);
  // Converted to RGB32, one fixed format whatever the PNG held.
  return shot.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Blocks until the shell has started and throws if it does not.
std::unique_ptr<Compositor> StartGnomeShell() { return std::make_unique<GnomeShell>(); }

}  // namespace wayland
