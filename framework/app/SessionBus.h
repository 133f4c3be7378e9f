#pragma once
// The desktop's session bus, as the accessibility bridges meet it: Qt's joins it on
// the main thread the first time a window's accessibility is touched (a label's text,
// as the first window is built), and GTK's as Qt's GTK theme starts (under GNOME,
// Cinnamon, XFCE), inside the application object's making. The bus library waits
// there: for a bus that does not answer (a stopped one), and, where none is named,
// for one it starts itself through the X server. So a thread asks the bus first,
// within a bound, before the application object is made; where none answered, the
// program goes on as without a bus: its bridges stay off, as no screen reader
// reaches a program that has no bus.
#include <future>

namespace fw {

class SessionBus {
 public:
  // Starts asking the bus the environment names: DBUS_SESSION_BUS_ADDRESS, else the
  // user's bus in XDG_RUNTIME_DIR, where the bus library looks next.
  SessionBus();

  // Before the application object is made: waits for the answer (a bus gives it at
  // once; the bound where none does) and, where none came, tells the program there
  // is no bus.
  void Settle();

 private:
  enum class Bus { Answers, NoAnswer, Unchecked };
  std::future<Bus> answer_;
};

}  // namespace fw
