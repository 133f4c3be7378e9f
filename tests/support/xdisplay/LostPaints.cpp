// A paint lost to mutter for certain, through the folder its preloaded library reads
// (LateDamageClearing.cpp): "armed" written here, "holding" written there and taken
// away here once the window's paint has reached the X server.
#include <QCoreApplication>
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

void Lose(QWidget* top, QWidget* painted, const std::function<QImage()>& picture, const std::function<void()>& change) {
  const char* folder = getenv("XDISPLAY_DAMAGE_CLEARING_CONTROL");
  if (!folder) return change();
  const Holding holding{folder};
  // The window's place in its top-level X window (a frame of the window manager's),
  // whose damage mutter clears.
  Display* display = detail::Connection();
  const unsigned long outermost = detail::OutermostWindow(top->winId());
  ::Window child = 0;
  int x = 0, y = 0;
  XTranslateCoordinates(display, top->winId(), outermost, 0, 0, &x, &y, &child);
  const QSize size = top->size() * top->devicePixelRatioF();
  const fs::path armed = holding.control / "armed", written = holding.control / "armed.new";
  if (FILE* file = fopen(written.c_str(), "w")) {
    fprintf(file, "%lu %d %d %d %d\n", outermost, x, y, size.width(), size.height());
    fclose(file);
  }
  fs::rename(written, armed);
  // The window's picture copied onto itself each tenth of a second until the
  // compositor holds back, as damage to all of it: a clearing on its way can clear
  // one copy's damage before the compositor reads it.
  XGCValues quiet{};
  quiet.graphics_exposures = False;
  GC copier = XCreateGC(display, top->winId(), GCGraphicsExposures, &quiet);
  QElapsedTimer lastCopy;
  const auto held = [&] {
    if (fs::exists(holding.control / "holding")) return true;
    if (!lastCopy.isValid() || lastCopy.hasExpired(100)) {
      XCopyArea(display, top->winId(), top->winId(), copier, 0, 0, unsigned(size.width()), unsigned(size.height()), 0, 0);
      XSync(display, False);
      lastCopy.start();
    }
    return false;
  };
  const bool holds = Await(held, "the compositor holding its clearing back");
  XFreeGC(display, copier);
  if (!holds) return;
  change();
  // What the change set going (a paint Qt put off a few milliseconds, say) is painted
  // now, within the hold: painted after the clearing it would raise damage of its own
  // and be shown.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  top->repaint();
  Await([&] { return ServerPixels(painted) == picture().convertToFormat(QImage::Format_RGB32); },
        "the change's paint in the X server");
}

}  // namespace

void LosePaintsOf(const fw::Window& window, const std::function<void()>& change) {
  Lose(window.Handle(), window.Content(), [&window] { return ui::Grab(window); }, change);
}

void LosePaintsOf(QWidget* window, const std::function<void()>& change) {
  Lose(window, window, [window] { return window->grab().toImage(); }, change);
}

}  // namespace xdisplay
