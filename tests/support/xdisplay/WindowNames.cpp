// A window's title as the X server has it: the old property and the desktops' own.
#include <QString>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"

namespace xdisplay::detail {

QString WmName(Display* display, unsigned long window) {
  char* name = nullptr;
  XFetchName(display, window, &name);
  const QString title = QString::fromLatin1(name);
  if (name) XFree(name);
  return title;
}

QString NetWmName(Display* display, unsigned long window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 256, False,
                     XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &left, &data);
  const QString name = format == 8 ? QString::fromUtf8(reinterpret_cast<const char*>(data), int(count)) : QString();
  if (data) XFree(data);
  return name;
}

}  // namespace xdisplay::detail
