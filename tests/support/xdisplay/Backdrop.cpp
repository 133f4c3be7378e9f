#include "tests/support/xdisplay/Backdrop.h"

#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"
// After Xlib.
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace xdisplay {
namespace {

// Squares of two colours, neither the air's green.
constexpr QRgb kColours[2] = {qRgb(0x80, 0x20, 0x60), qRgb(0x20, 0x40, 0x80)};
constexpr int kSquare = 16;

QRgb ColourAt(int x, int y) { return kColours[(x / kSquare + y / kSquare) % 2]; }

// The pattern's tile, two squares by two.
Pixmap Tile(Display* display) {
  const int screen = DefaultScreen(display);
  const Pixmap tile = XCreatePixmap(display, RootWindow(display, screen), 2 * kSquare, 2 * kSquare,
                                    unsigned(DefaultDepth(display, screen)));
  const GC gc = XCreateGC(display, tile, 0, nullptr);
  for (int x = 0; x < 2 * kSquare; x += kSquare) {
    for (int y = 0; y < 2 * kSquare; y += kSquare) {
      XSetForeground(display, gc, ColourAt(x, y) & 0xFFFFFF);  // a true-colour pixel is its red, green and blue
      XFillRectangle(display, tile, gc, x, y, kSquare, kSquare);
    }
  }
  XFreeGC(display, gc);
  return tile;
}

}  // namespace

Backdrop::Backdrop(const QRect& area) : area_(area) {
  Display* display = detail::Connection();
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = Tile(display);
  // Window managers keep a desktop's own window (where a file manager shows its icons)
  // beneath all others; i3 has no such layer and floats it, but stacks nothing beneath
  // a window it leaves alone. Others keep the windows they manage beneath those.
  attributes.override_redirect = WindowManagerName() == "i3";
  window_ = XCreateWindow(display, DefaultRootWindow(display), area.x(), area.y(), unsigned(area.width()),
                          unsigned(area.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                          CWBackPixmap | CWOverrideRedirect, &attributes);
  XFreePixmap(display, attributes.background_pixmap);
  const Atom desktop = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
  XChangeProperty(display, window_, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&desktop), 1);
  XSizeHints place{};
  place.flags = USPosition | USSize;
  place.x = area.x();
  place.y = area.y();
  place.width = area.width();
  place.height = area.height();
  XSetWMNormalHints(display, window_, &place);
  XMapWindow(display, window_);
  XLowerWindow(display, window_);
  XSync(display, False);
  Await([this] { return Shown(); }, "the backdrop on the screen");
}

// A row across the middle, clear of a desktop's bars along the edges (i3's).
bool Backdrop::Shown() const {
  const QRect row(area_.x(), area_.center().y(), area_.width(), 1);
  return detail::RootPixels(detail::Connection(), row) == Picture().copy(row.translated(-area_.topLeft()));
}

Backdrop::~Backdrop() {
  Display* display = detail::Connection();
  XDestroyWindow(display, window_);
  XSync(display, False);
}

QImage Backdrop::Picture() const {
  QImage pattern(area_.size(), QImage::Format_RGB32);
  for (int y = 0; y < pattern.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(pattern.scanLine(y));
    for (int x = 0; x < pattern.width(); ++x) row[x] = ColourAt(x, y);
  }
  return pattern;
}

}  // namespace xdisplay
