#pragma once
// Another process on the tests' display, as an operator starts a program again after
// the last one ended: its windows found by title and read as the X server has them,
// clicked through XTest, and the process killed as `kill -9` does.
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

namespace xdisplay {

class OtherProcess {
 public:
  // Starts the program in the tests' environment (their display and session bus), or
  // the one given.
  explicit OtherProcess(const QString& program, const QStringList& arguments = {},
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  ~OtherProcess();  // killed if it still runs
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  // Its top-level window of that title, once it is on the screen; 0 (and a test
  // failure) when none comes within the deadline.
  unsigned long AwaitWindow(const QString& title);
  // Ended at once: it does no closing work, and its windows go with its connection.
  void Kill();
  qint64 Pid() const { return process_.processId(); }

 private:
  QProcess process_;
};

// The built program of that name ("tallovar") in the folder, as an operator installs
// it: it finds its database and art beside it.
QString InstalledIn(const QString& folder, const QString& name);
// Where the X server has the window (device pixels, its frame left out).
QRect DeviceGeometryOf(unsigned long window);
// Where the window can show: its place once the window manager's frame holds it, empty
// before (KWin maps a window's frame at the desktop's corner, 1 x 1 pixel, and places
// it after).
QRect ShownPlaceOf(unsigned long window);
// Whether the window manager holds the window active and the keyboard's focus is in it.
bool HasKeyboard(unsigned long window);
// The keyboard to the window, as a pager's click gives it, asked for until the window
// keeps it; returns once its program has taken it and the window manager has seen what
// that changed.
void GiveKeyboard(unsigned long window);
// A click of button 1 at a point of the window (device pixels from its corner), the
// keyboard given to it first, as a click-to-focus desktop does.
void ClickIn(unsigned long window, const QPoint& at);

}  // namespace xdisplay
