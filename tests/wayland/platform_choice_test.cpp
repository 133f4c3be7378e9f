// The platform a program starts on under a Wayland session, by the environment and
// the command line it is started with. Where the operator names none, X: the session's
// XWayland (or the X server -display names), or without DISPLAY one line of the
// program's own that says what it needs. Where the operator names one (QT_QPA_PLATFORM,
// or -platform), that one, or one line that says what it lacks. A program that cannot
// start ends with status 1, never in Qt's abort.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

#include "tests/support/wayland/Wayland.h"

namespace {

const QString kProbe = TALLOVAR_PROGRAM_DIR "/platform_probe";  // says the platform it started on
const QString kPrograms[] = {kProbe, TALLOVAR_PROGRAM_DIR "/tallovar", TALLOVAR_PROGRAM_DIR "/rostavel"};

// The session's environment as the program gets it: a variable given a value, or
// unset (nullptr).
using Changes = std::vector<std::pair<const char*, const char*>>;

struct Row {
  const char* what;
  Changes changes;
  bool withoutQtWayland;  // Qt's Wayland platform not installed
  QString startsOn;       // the platform it starts on; empty where it cannot start
  QString says;           // where it cannot: its line, after its name
  QStringList options;    // on its command line
};
Row StartsOn(const char* what, Changes changes, const char* platform, bool withoutQtWayland = false) {
  return {what, std::move(changes), withoutQtWayland, platform, {}, {}};
}
Row Says(const char* what, Changes changes, const QString& line, bool withoutQtWayland = false) {
  return {what, std::move(changes), withoutQtWayland, {}, line, {}};
}
Row Given(QStringList options, Row row) {
  row.options = std::move(options);
  return row;
}

QString NeedsX(const QString& why) {
  return "needs an X display, and " + why +
         ": start it in a session with an X server (under Wayland, with XWayland on), or with "
         "QT_QPA_PLATFORM=wayland to run on Wayland itself (the README says what that costs)";
}
QString Lacks(const QString& named, const QString& what) {
  return "cannot start on the platform QT_QPA_PLATFORM names (" + named + "): " + what;
}
const QString kNoQtWayland = "Qt's Wayland platform is not installed (Debian's qt6-wayland)";

struct Ended {
  bool ended = false;
  int status = -1;  // -1: it crashed (Qt's abort is SIGABRT)
  QString out, err;
};

Ended Run(const QString& program, const Row& row) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");  // the test binary's own
  for (const auto& [name, value] : row.changes) value ? environment.insert(name, value) : environment.remove(name);
  QProcess process;
  process.setProcessEnvironment(environment);
  if (row.withoutQtWayland) {
    // Its plugins are empty files for the program alone, in a mount namespace of its own.
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    const QStringList isolated = {"--map-root-user",
                                  "--mount",
                                  "sh",
                                  "-c",
                                  R"(for f in "$0"/libqwayland-*.so; do mount --bind /dev/null "$f" || exit 125; done
                                 exec "$@")",
                                  platforms,
                                  program};
    process.start("unshare", isolated + row.options);
  } else {
    process.start(program, row.options);
  }
  Ended ended;
  ended.ended = process.waitForFinished(wayland::kStartLimitMs);
  if (!ended.ended) process.kill();
  process.waitForFinished();
  if (process.exitStatus() == QProcess::NormalExit) ended.status = process.exitCode();
  ended.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  ended.err = QString::fromLocal8Bit(process.readAllStandardError());
  if (process.error() == QProcess::FailedToStart) ended.err = process.errorString();
  return ended;
}

void CheckRow(const Row& row) {
  SCOPED_TRACE(row.what);
  if (!row.startsOn.isEmpty()) {
    const Ended probe = Run(kProbe, row);
    ASSERT_TRUE(probe.ended) << "the probe did not end: " << probe.err.toStdString();
    EXPECT_EQ(probe.status, 0) << probe.err.toStdString();
    EXPECT_EQ(probe.out.toStdString(), (row.startsOn + "\n").toStdString()) << "the platform it started on";
    return;
  }
  for (const QString& program : kPrograms) {
    const Ended ended = Run(program, row);
    const QString name = QFileInfo(program).fileName();
    ASSERT_TRUE(ended.ended) << name.toStdString() << " did not end: " << ended.err.toStdString();
    EXPECT_EQ(ended.status, 1) << name.toStdString() << ": " << ended.err.toStdString();
    EXPECT_EQ(ended.err.toStdString(), (name + ": " + row.says + "\n").toStdString());
    EXPECT_EQ(ended.out.toStdString(), "");
  }
}

void Check(std::span<const Row> rows) {
  for (const Row& row : rows) {
    CheckRow(row);
    if (::testing::Test::HasFatalFailure()) return;  // a program that did not end: each row after would wait as long
  }
}

TEST(PlatformChoice, ByDisplayAndTheOperatorsPlatform) {
  const auto without = [](Changes changes) {  // DISPLAY unset
    changes.emplace_back("DISPLAY", nullptr);
    return changes;
  };
  const Row rows[] = {
      StartsOn("DISPLAY, no QT_QPA_PLATFORM", {{"QT_QPA_PLATFORM", nullptr}}, "xcb"),
      StartsOn("DISPLAY, QT_QPA_PLATFORM empty", {{"QT_QPA_PLATFORM", ""}}, "xcb"),
      StartsOn("DISPLAY, QT_QPA_PLATFORM=wayland", {{"QT_QPA_PLATFORM", "wayland"}}, "wayland"),
      StartsOn("DISPLAY, QT_QPA_PLATFORM=offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen"),
      Says("no DISPLAY, no QT_QPA_PLATFORM", without({{"QT_QPA_PLATFORM", nullptr}}), NeedsX("DISPLAY is not set")),
      Says("no DISPLAY, QT_QPA_PLATFORM empty", without({{"QT_QPA_PLATFORM", ""}}), NeedsX("DISPLAY is not set")),
      StartsOn("no DISPLAY, QT_QPA_PLATFORM=wayland", without({{"QT_QPA_PLATFORM", "wayland"}}), "wayland"),
      StartsOn("no DISPLAY, QT_QPA_PLATFORM=offscreen", without({{"QT_QPA_PLATFORM", "offscreen"}}), "offscreen"),
      Given({"-platform", "offscreen"}, StartsOn("no DISPLAY, -platform offscreen", without({}), "offscreen")),
      Given({"-display", qEnvironmentVariable("DISPLAY")},
            StartsOn("DISPLAY empty, -display the session's", {{"DISPLAY", ""}}, "xcb")),
  };
  Check(rows);
}

// What each platform needs and the environment does not give.
TEST(PlatformChoice, WhatThePlatformLacks) {
  const QString noCompositor = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/no-compositor";
  // The session's X server, which has one screen, and screens named on it that it lacks:
  // a second, one before the first, one past the numbers X reads.
  const QString server = qEnvironmentVariable("DISPLAY").section('.', 0, 0);
  const QByteArray secondScreen = (server + ".1").toLocal8Bit();
  const QByteArray negativeScreen = (server + ".-1").toLocal8Bit();
  const QByteArray hugeScreen = (server + ".99999999999").toLocal8Bit();
  const auto noScreen = [](const QString& at, const char* screen) {
    return NeedsX("the X server at " + at + " has no screen " + screen + ", only screen 0");
  };
  const Row rows[] = {
      Says("DISPLAY naming no X server", {{"DISPLAY", ":65535"}}, NeedsX("no X server answers at DISPLAY=:65535")),
      Says("DISPLAY naming a screen its X server lacks", {{"DISPLAY", secondScreen.constData()}},
           noScreen("DISPLAY=" + QString(secondScreen), "1")),
      Says("DISPLAY naming screen -1", {{"DISPLAY", negativeScreen.constData()}},
           noScreen("DISPLAY=" + QString(negativeScreen), "-1")),
      Given({"-display", QString(negativeScreen)}, Says("DISPLAY empty, -display naming screen -1", {{"DISPLAY", ""}},
                                                        noScreen("-display " + QString(negativeScreen), "-1"))),
      Says("DISPLAY naming a screen past an int", {{"DISPLAY", hugeScreen.constData()}},
           noScreen("DISPLAY=" + QString(hugeScreen), "99999999999")),
      Given({"-display", ":65535"}, Says("DISPLAY empty, -display naming no X server", {{"DISPLAY", ""}},
                                         NeedsX("no X server answers at -display :65535"))),
      Says("no DISPLAY, no Qt Wayland platform", {{"DISPLAY", nullptr}}, NeedsX("DISPLAY is not set"), true),
      Says("QT_QPA_PLATFORM=wayland, no Qt Wayland platform", {{"QT_QPA_PLATFORM", "wayland"}},
           Lacks("wayland", kNoQtWayland), true),
      Says("QT_QPA_PLATFORM=wayland, no compositor at WAYLAND_DISPLAY",
           {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-compositor"}},
           Lacks("wayland", "no Wayland compositor answers at " + noCompositor)),
      StartsOn("QT_QPA_PLATFORM=wayland;xcb, no Qt Wayland platform", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, "xcb",
               true),
      Says("no DISPLAY, QT_QPA_PLATFORM=wayland;xcb, no Qt Wayland platform",
           {{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "wayland;xcb"}},
           Lacks("wayland;xcb", "wayland: " + kNoQtWayland + "; xcb: DISPLAY is not set"), true),
  };
  Check(rows);
}

}  // namespace
