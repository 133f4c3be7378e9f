#pragma once
// What the tests ask the X server as a desktop starts: whether its window manager and
// compositor have taken the screen and handle new windows, and whether it holds the
// keyboard. Xlib's: included last (its macros would clash with Qt's names).
#include <X11/Xlib.h>

class QDeadlineTimer;

namespace xdisplay::detail {

// Whether the window carries the property.
bool HasProperty(Display* display, ::Window window, const char* name);
// Whether a window manager has said that it manages the screen.
bool Managed(Display* display);
// Whether a compositor composites the screen.
bool Composited(Display* display);
// Whether the window manager answers a request for the frame extents of a window
// of the connection's, asked again now and then: one sent before it listens to the
// root window is lost, and a window shown before it manages new ones may be left
// unmanaged, so the tests begin only once it answers.
bool Answers(Display* display, const QDeadlineTimer& deadline);
// Whether the window manager takes a window mapped now among those it manages (it
// marks it with WM_STATE), for one that answers no request for frame extents (KWin).
bool ManagesNewWindows(Display* display, const QDeadlineTimer& deadline);
// Whether a client holds the keyboard grabbed, as GNOME Shell does while it shows
// its Activities overview.
bool KeyboardGrabbed(Display* display);
void TapEscape(Display* display);

}  // namespace xdisplay::detail
