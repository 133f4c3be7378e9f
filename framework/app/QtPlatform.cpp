#include "framework/app/QtPlatform.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace fw {
namespace {

// The value of the command line's last -name (or --name), read as Qt reads its own
// options; none without one.
const char* Option(int argc, char** argv, std::string_view name) {
  const char* value = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view word = argv[i];
    if (word.starts_with("--")) word.remove_prefix(1);
    if (word.starts_with('-') && word.substr(1) == name) value = argv[++i];
  }
  return value;
}

// The platforms Qt has plugins for, where it looks for them: the folder named for
// them (-platformpluginpath, QT_QPA_PLATFORM_PLUGIN_PATH), then platforms/ in each
// folder of plugins. Their names are read from the files; none is loaded.
QStringList PlatformsInstalled(int argc, char** argv) {
  QStringList folders;
  if (const char* named = Option(argc, argv, "platformpluginpath"))
    folders << QString::fromLocal8Bit(named);
  else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  for (const QString& plugins : QCoreApplication::libraryPaths()) folders << plugins + "/platforms";
  QStringList names;
  for (const QString& folder : folders)
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      const QJsonObject about = QPluginLoader(file.filePath()).metaData();
      if (about["IID"].toString().startsWith("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"))
        for (const QJsonValue name : about["MetaData"]["Keys"].toArray()) names << name.toString().toLower();
    }
  names.removeDuplicates();
  return names;
}

// The screen a display names after its number (":0.1"; none named, 0), as written.
std::string_view ScreenWritten(std::string_view display) {
  const std::string_view afterHost = display.substr(display.rfind(':') + 1);
  const size_t dot = afterHost.find('.');
  return dot == std::string_view::npos ? "0" : afterHost.substr(dot + 1);
}

// Whether the text is a screen's number, whole: only digits, and a number that an int
// holds. X's own reading takes "-1" as a screen, on which Qt crashes, and a number
// past an int's range as another screen.
bool IsScreen(std::string_view written, int screens) {
  if (written.empty() || written.find_first_not_of("0123456789") != std::string_view::npos) return false;
  int screen = 0;
  return std::from_chars(written.data(), written.data() + written.size(), screen).ec == std::errc() && screen < screens;
}

// Why the X server Qt's X platform would connect to takes no connection, or lacks the
// screen the display names after its number, on which Qt would abort or crash.
std::optional<std::string> XLacks(int argc, char** argv) {
  const char* option = Option(argc, argv, "display");
  const char* display = option ? option : std::getenv("DISPLAY");
  if (!display || !*display) return "DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(display, nullptr);  // a display it cannot read is refused
  const bool refused = xcb_connection_has_error(connection) != 0;
  const int screens = refused ? 0 : xcb_setup_roots_length(xcb_get_setup(connection));
  xcb_disconnect(connection);
  const std::string at = std::string(option ? "-display " : "DISPLAY=") + display;
  if (refused) return "no X server answers at " + at;
  const std::string_view screen = ScreenWritten(display);
  if (IsScreen(screen, screens)) return std::nullopt;
  return "the X server at " + at + " has no screen " + std::string(screen) + ", only " +
         (screens == 1 ? std::string("screen 0") : "screens 0 to " + std::to_string(screens - 1));
}

// Why no Wayland compositor takes a connection where Wayland's own library looks
// for one.
std::optional<std::string> WaylandLacks() {
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return std::nullopt;  // a connection handed over, open
  const bool named = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  std::string path = named ? qgetenv("WAYLAND_DISPLAY").toStdString() : "wayland-0";
  if (path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "XDG_RUNTIME_DIR, the folder of a Wayland compositor's socket, is not set";
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool answers = false;
  if (const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); socket >= 0) {
    if (path.size() < sizeof address.sun_path) {
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      answers = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    close(socket);
  }
  if (answers) return std::nullopt;
  return "no Wayland compositor answers at " + path + (named ? "" : " (WAYLAND_DISPLAY is not set)");
}

// Why the platform of that name cannot start.
std::optional<std::string> Lacks(const QString& name, const QStringList& installed, int argc, char** argv) {
  if (!installed.contains(name)) {
    if (name.startsWith("wayland")) return "Qt's Wayland platform is not installed (Debian's qt6-wayland)";
    return "Qt has no platform \"" + name.toStdString() + "\" installed (it has " + installed.join(", ").toStdString() +
           ")";
  }
  if (name == "xcb") return XLacks(argc, argv);
  if (name.startsWith("wayland")) return WaylandLacks();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ChooseQtPlatform(int argc, char** argv) {
  const std::string program =
      argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : std::string("the program");
  const QStringList installed = PlatformsInstalled(argc, argv);
  const char* option = Option(argc, argv, "platform");
  const QString named = option && *option ? QString::fromLocal8Bit(option) : qEnvironmentVariable("QT_QPA_PLATFORM");
  // Under a Wayland session (GNOME's, sway) the programs run through its X server,
  // XWayland: a window's place, the monitor it goes full screen on and that the
  // compositor leaves it alone are asked for in X's terms, for which a Wayland window
  // has no words (the README says what running natively gave). Without X the program
  // says so, rather than start on Wayland unasked.
  if (named.isEmpty()) {
    const auto lacking = Lacks("xcb", installed, argc, argv);
    if (!lacking) {
      qputenv("QT_QPA_PLATFORM", "xcb");
      return std::nullopt;
    }
    return program + ": needs an X display, and " + *lacking +
           ": start it in a session with an X server (under Wayland, with XWayland on), or with "
           "QT_QPA_PLATFORM=wayland to run on Wayland itself (the README says what that costs)";
  }
  // Qt takes the first of a list ("wayland;xcb") that starts, each given as its name
  // and, after a colon, its options.
  const QStringList tried = named.split(';', Qt::SkipEmptyParts);
  std::string reasons;
  for (const QString& entry : tried) {
    const QString name = entry.section(':', 0, 0).toLower();
    const auto lacking = Lacks(name, installed, argc, argv);
    if (!lacking) return std::nullopt;
    reasons += (reasons.empty() ? "" : "; ") + (tried.size() > 1 ? name.toStdString() + ": " : "") + *lacking;
  }
  return program + ": cannot start on the platform " + (option && *option ? "-platform" : "QT_QPA_PLATFORM") +
         " names (" + named.toStdString() + "): " + reasons;
}

}  // namespace fw
