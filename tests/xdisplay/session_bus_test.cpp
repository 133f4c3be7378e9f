// The programs started as an operator's session starts them, by the session bus it
// gives. Where no bus answers (one stopped, a socket that says nothing, or none named,
// where the bus library would start one through X) each still shows its first window
// within the harness's bound, and no bus is started for it; also under a GTK-based
// desktop, where Qt's GTK theme starts GTK's bridge as well. Where the desktop's bus
// answers, each joins it, as its accessibility bridge does for a screen reader.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/support/ProgramFolder.h"
#include "tests/support/xdisplay/GivenBus.h"
#include "tests/support/xdisplay/OtherProcess.h"
#include "tests/support/xdisplay/XDisplay.h"

namespace {

struct Program {
  const char* name;
  const char* firstWindow;
};
constexpr Program kPrograms[] = {{"tallovar", "Select Sport"}, {"rostavel", "Select Options"}};

enum class Bus { Stopped, Silent, NoneNamed };
struct Row {
  const char* what;
  Bus bus;
  bool gtkDesktop;  // XDG_CURRENT_DESKTOP names one: Qt starts its GTK theme
};

// A socket that takes connections and never says a word: nobody accepts them but the
// system, into its queue.
class SilentSocket {
 public:
  explicit SilentSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", QFile::encodeName(path).constData());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool listening =
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(socket_, 64) == 0;
    EXPECT_TRUE(listening) << "no socket at " << path.toStdString();
  }
  ~SilentSocket() { close(socket_); }
  SilentSocket(const SilentSocket&) = delete;
  SilentSocket& operator=(const SilentSocket&) = delete;

 private:
  int socket_ = -1;
};

class SessionBus : public ::testing::Test {
 protected:
  // The program started as the row's session starts it.
  std::unique_ptr<xdisplay::OtherProcess> Start(const Program& program, const Row& row) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("NO_AT_BRIDGE");
    if (row.gtkDesktop) environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
    const QString installed = xdisplay::InstalledIn(folder.path(), program.name);
    if (row.bus == Bus::Stopped)
      environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(stopped.Address()));
    if (row.bus == Bus::Silent) environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + room.filePath("silent"));
    if (row.bus != Bus::NoneNamed)
      return std::make_unique<xdisplay::OtherProcess>(installed, QStringList(), environment);
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.remove("XDG_RUNTIME_DIR");  // where a user session's bus would be found
    // Where the bus library would start a bus through X, it runs dbus-launch: here one
    // that only marks that it was asked and answers nothing while the program lives, as
    // one that takes minutes to start a bus on a busy machine. It stands in /usr/bin for
    // the program alone, in a mount namespace of its own.
    return std::make_unique<xdisplay::OtherProcess>(
        "unshare",
        QStringList{"--map-root-user", "--mount", "sh", "-c",
                    R"(mount -t overlay overlay -o lowerdir="$0":/usr/bin /usr/bin || exit 125; exec "$@")",
                    room.filePath("bin"), installed},
        environment);
  }

  void SetUp() override {
    stopped.Pause(true);
    QDir(room.path()).mkdir("bin");
    QFile launch(room.filePath("bin/dbus-launch"));
    ASSERT_TRUE(launch.open(QIODevice::WriteOnly));
    launch.write(QString("#!/bin/sh\n: > '%1'\nwhile kill -0 $PPID 2>/dev/null; do sleep 1; done\n")
                     .arg(launchAsked())
                     .toUtf8());
    launch.close();
    launch.setPermissions(launch.permissions() | QFile::ExeOwner);
  }

  QString launchAsked() const { return room.filePath("dbus-launch asked"); }

  ProgramFolder folder;
  QTemporaryDir room;  // the silent socket, the stand-in dbus-launch and its mark
  SilentSocket silent{room.filePath("silent")};
  xdisplay::GivenBus stopped;  // stopped for each test: SetUp
};

TEST_F(SessionBus, WhereNoBusAnswersEachProgramShowsItsFirstWindowAndNoBusIsStartedForIt) {
  const Row rows[] = {
      {"a bus stopped", Bus::Stopped, false},
      {"a socket that says nothing", Bus::Silent, false},
      {"no bus named", Bus::NoneNamed, false},
      {"a bus stopped, under a GTK-based desktop", Bus::Stopped, true},
      {"a socket that says nothing, under a GTK-based desktop", Bus::Silent, true},
      {"no bus named, under a GTK-based desktop", Bus::NoneNamed, true},
  };
  for (const Row& row : rows)
    for (const Program& program : kPrograms) {
      SCOPED_TRACE(std::string(program.name) + ", " + row.what);
      const auto process = Start(program, row);
      EXPECT_NE(process->AwaitWindow(program.firstWindow), 0UL);
      EXPECT_FALSE(QFile::exists(launchAsked())) << "a bus was started for it through X";
      process->Kill();
      QFile::remove(launchAsked());
    }
}

// The bus has a connection of the process's. The programs ask nothing else of the bus:
// their menu bars stay in their windows.
bool OnTheBus(qint64 pid) {
  const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  for (const QString& name : bus->registeredServiceNames().value())
    if (name.startsWith(':') && bus->servicePid(name).value() == pid) return true;
  return false;
}

TEST_F(SessionBus, WhereTheDesktopsBusAnswersEachProgramJoinsIt) {
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "the desktop gives the tests no session bus";
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    xdisplay::OtherProcess process(xdisplay::InstalledIn(folder.path(), program.name));
    EXPECT_NE(process.AwaitWindow(program.firstWindow), 0UL);
    EXPECT_TRUE(xdisplay::Await([&] { return OnTheBus(process.Pid()); }, "the program on the desktop's bus"));
  }
}

}  // namespace
