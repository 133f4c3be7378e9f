// A paint lost to mutter for certain, through the folder its preloaded library reads
// (LateDamageClearing.cpp): "armed" written here, "holding" written there and taken
// away here once the window's paint has reached the X server.
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <filesystem>

#include "framework/windows/Window.h"
#include "tests/support/Ui.h"
#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xutil.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

namespace fs = std::filesystem;

// What the X server holds of the painted widget: the window's own pixels, read from
// the picture the compositor reads (not the screen's).
QImage ServerPixels(QWidget* painted) {
  const QRect area(painted->mapTo(painted->window(), QPoint()), painted->size() * painted->devicePixelRatioF());
  return detail::DrawablePixels(detail::Connection(), painted->window()->winId(), area);
}

// The compositor's clearing goes on however the test ends.
struct Holding {
  fs::path control;
  ~Holding() {
    std::error_code ignored;
    fs::remove(control / "armed", ignored);
    fs::remove(control / "holding", ignored);
  }
};

// Has mutter hold back its clearing of the window's damage once it has read the window
// after now, and waits for that, the event loop run meanwhile or not (`await`).
bool HoldClearing(const Holding& holding, QWidget* top,
                  bool (*await)(const std::function<bool()>&, const QString&)) {
  // The window's top-level X window (a frame of the window manager's), whose damage
  // mutter clears.
  Display* display = detail::Connection();
  const unsigned long outermost = detail::OutermostWindow(top->winId());
  XWindowAttributes outer{};
  XGetWindowAttributes(display, outermost, &outer);
  const fs::path armed = holding.control / "armed", written = holding.control / "armed.new";
  if (FILE* file = fopen(written.c_str(), "w")) {
    fprintf(file, "%lu\n", outermost);
    fclose(file);
  }
  fs::rename(written, armed);
  // All of that window's picture, the frame's decorations with the window, copied onto
  // itself each tenth of a second until the compositor holds back, as damage to all of
  // it: a clearing on its way can clear one copy's damage before the compositor reads
  // it, and the frame drawn again meanwhile (its title as the keyboard comes, say)
  // raises no damage beyond it.
  XGCValues quiet{};
  quiet.graphics_exposures = False;
  quiet.subwindow_mode = IncludeInferiors;
  GC copier = XCreateGC(display, outermost, GCGraphicsExposures | GCSubwindowMode, &quiet);
  QElapsedTimer lastCopy;
  const auto held = [&] {
    if (fs::exists(holding.control / "holding")) return true;
    if (!lastCopy.isValid() || lastCopy.hasExpired(100)) {
      XCopyArea(display, outermost, outermost, copier, 0, 0, unsigned(outer.width), unsigned(outer.height), 0, 0);
      XSync(display, False);
      lastCopy.start();
    }
    return false;
  };
  const bool holds = await(held, "the compositor holding its clearing back");
  XFreeGC(display, copier);
  return holds;
}

// The change's paint has reached the X server (the event loop runs meanwhile).
void AwaitTheChange(QWidget* painted, const std::function<QImage()>& picture) {
  Await([&] { return ServerPixels(painted) == picture().convertToFormat(QImage::Format_RGB32); },
        "the change's paint in the X server");
}

void Lose(QWidget* top, QWidget* painted, const std::function<QImage()>& picture, const std::function<void()>& change) {
  const char* folder = getenv("XDISPLAY_DAMAGE_CLEARING_CONTROL");
  if (!folder) return change();
  const Holding holding{folder};
  if (!HoldClearing(holding, top, Await)) return;
  change();
  // What the change set going (a paint Qt put off a few milliseconds, say) is painted
  // within the hold: painted after the clearing it would raise damage of its own and be
  // shown. Only what the change painted: a repaint of the whole window would have the
  // window paint all of it, and hide a paint the program takes for its widget's alone.
  AwaitTheChange(painted, picture);
}

}  // namespace

void LosePaintsOf(const fw::Window& window, const std::function<void()>& change) {
  Lose(window.Handle(), window.Content(), [&window] { return ui::Grab(window); }, change);
}

void LosePaintsOf(QWidget* window, const std::function<void()>& change) {
  Lose(window, window, [window] { return window->grab().toImage(); }, change);
}

void LosePaintsBeforeTheAnswer(const fw::Window& window, const std::function<void()>& change) {
  const char* folder = getenv("XDISPLAY_DAMAGE_CLEARING_CONTROL");
  if (!folder) return change();
  QWidget* top = window.Handle();
  // Painted before the hold is armed: the program asks the window manager, which takes
  // the question before the test's damage, and so answers before it reads the window.
  top->repaint();
  const Holding holding{folder};
  if (!HoldClearing(holding, top, AwaitUnread)) return;
  // Painted while that answer waits unread: the program counts the paint as made since
  // its question.
  change();
  top->repaint();
  AwaitTheChange(window.Content(), [&window] { return ui::Grab(window); });
  Sync();  // the answer read, the hold still on
}

}  // namespace xdisplay
