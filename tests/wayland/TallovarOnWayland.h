#pragma once
// Tallovar under a Wayland compositor (tests/support/wayland/Wayland.h): a game started
// as the operator starts it, and where the air lies, which window has the keyboard and
// what the air's monitor shows, as the compositor has them.
#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "tallovar/base/Captions.h"
#include "tests/support/wayland/Wayland.h"
#include "tests/xdisplay/TallovarOnX.h"

class TallovarOnWayland : public TallovarOnX {
 protected:
  void SetUp() override {
    TallovarOnX::SetUp();
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb") << "the program runs through XWayland";
  }
  static bool AirFullScreenOnItsMonitor() {
    const auto air = wayland::AsShown(Air());
    return air && air->fullScreen && air->content == wayland::kAirMonitor && Air().FullScreen();
  }
  // An ordinary window, wherever the compositor puts it (sway floats it at the corner
  // of the monitor it was full screen on).
  static bool AirWindowed() {
    const auto air = wayland::AsShown(Air());
    return air && !air->fullScreen && !Air().FullScreen();
  }
  // Where the compositor has the air, and which window has the keyboard.
  static std::string AsShown() {
    const auto text = [](const QRect& r) {
      return QString("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    const auto air = wayland::AsShown(Air());
    const auto focused = wayland::Focused();
    return "the compositor has the air " +
           (air ? text(air->content) + (air->fullScreen ? ", full screen" : "") : std::string("nowhere")) +
           "; the program has it at " + text(Air().Handle()->geometry()) + (Air().FullScreen() ? ", full screen" : "") +
           "; the keyboard with " + (focused ? focused->title.toStdString() : std::string("no window"));
  }
  static bool HasTheKeyboard(const fw::Window& window) {
    const auto focused = wayland::Focused();
    return focused && focused->xid == window.Handle()->winId();
  }
  // No window the compositor stacks above the control's window covers the middle of it.
  static bool Uncovered(const fw::Control& control) {
    QWidget* top = control.widget()->window();
    const std::vector<wayland::Toplevel> windows = wayland::Desktop().Toplevels();
    auto window = windows.begin();
    while (window != windows.end() && window->xid != top->winId()) ++window;
    if (window == windows.end()) return false;
    const QPoint middle = window->content.topLeft() + control.widget()->mapTo(top, control.widget()->rect().center());
    return std::none_of(window + 1, windows.end(), [&](const auto& above) { return above.content.contains(middle); });
  }
  // The air's monitor comes to show the air's own picture, exactly: where it does
  // not, the last reading is written out, with its count of other pixels.
  static bool AirOnItsMonitor(const char* when) {
    QImage shown, air;
    if (xdisplay::Await(
            [&] {
              shown = wayland::AirMonitor();
              air = ui::Grab(Air()).convertToFormat(QImage::Format_RGB32);
              return shown == air;
            },
            QString("the air's own picture on its monitor ") + when))
      return true;
    int other = 0;
    for (int y = 0; y < std::min(shown.height(), air.height()); ++y)
      for (int x = 0; x < std::min(shown.width(), air.width()); ++x) other += shown.pixel(x, y) != air.pixel(x, y);
    ui::Screenshot(shown, Shot("air_monitor_") + when);
    ADD_FAILURE() << other << " of the monitor's " << shown.width() * shown.height() << " pixels are not the air's, "
                  << when;
    return false;
  }
  static QString Shot(const char* what) { return "wayland_" + xdisplay::WindowManagerName() + "_" + what; }
};
