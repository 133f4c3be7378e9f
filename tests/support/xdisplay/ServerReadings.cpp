// What the X server holds, read on the tests' connection: the pixels of the
// desktop, where a window lies, its properties, which window is on top where.
#include <QWidget>
#include <cstddef>
#include <cstring>
#include <vector>

#include "framework/controls/Control.h"
#include "tests/support/xdisplay/Desktop.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include <X11/Xutil.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace detail {

QImage Pixels(const XImage& image) {
  QImage pixels(image.width, image.height, QImage::Format_RGB32);
  // A pixel of 32 bits in the order of QImage's is copied as it is, a row at a time.
  const bool asQt = image.bits_per_pixel == 32 && image.byte_order == LSBFirst && image.red_mask == 0xFF0000 &&
                    image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    if (asQt) std::memcpy(row, image.data + std::ptrdiff_t(y) * image.bytes_per_line, size_t(image.width) * 4);
    for (int x = 0; x < image.width; ++x)
      row[x] = (asQt ? row[x] : QRgb(XGetPixel(const_cast<XImage*>(&image), x, y))) | 0xFF000000u;
  }
  return pixels;
}

QImage DrawablePixels(Display* display, unsigned long drawable, const QRect& area) {
  XImage* image = XGetImage(display, drawable, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                            AllPlanes, ZPixmap);
  if (!image) return {};
  QImage pixels = Pixels(*image);
  XDestroyImage(image);
  return pixels;
}

// Composited where a compositor runs (its overlay window is among the root window's).
QImage RootPixels(Display* display, const QRect& area) {
  return DrawablePixels(display, DefaultRootWindow(display), area);
}

QRect DeviceGeometry(unsigned long window) {
  Display* display = Connection();
  ::Window root = 0, child = 0;
  int x = 0, y = 0, left = 0, top = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth)) return {};
  XTranslateCoordinates(display, window, root, 0, 0, &left, &top, &child);
  return QRect(left, top, int(width), int(height));
}

unsigned long OutermostWindow(unsigned long window) {
  Display* display = Connection();
  for (;;) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == root || parent == None) return window;
    window = parent;
  }
}

std::vector<long> Numbers(Display* display, unsigned long window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, AnyPropertyType, &type,
                     &format, &count, &left, &data);
  std::vector<long> numbers;
  if (format == 32) numbers.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
  if (data) XFree(data);
  return numbers;
}

}  // namespace detail

// The topmost window at the point, followed down to the innermost that takes
// input there (a compositor's overlay takes none).
bool OnTop(const fw::Control& control) { return OnTop(control.widget()); }

bool OnTop(const QWidget* widget) {
  Display* display = detail::Connection();
  const QWidget* window = widget->window();
  const ::Window root = DefaultRootWindow(display), top = window->winId();
  ::Window child = 0;
  int left = 0, upper = 0;
  XTranslateCoordinates(display, top, root, 0, 0, &left, &upper, &child);
  const QPoint at = QPoint(left, upper) + widget->mapTo(window, widget->rect().center()) * window->devicePixelRatioF();
  for (::Window in = root;;) {
    int x = 0, y = 0;
    if (!XTranslateCoordinates(display, root, in, at.x(), at.y(), &x, &y, &child) || child == None) return in == top;
    if (child == top) return true;
    in = child;
  }
}

}  // namespace xdisplay
