#pragma once
// The tests' own connection to the X server, shared by the support's files.
// Included last: Xlib's macros (Status, Bool, KeyPress) would clash with Qt's names.
#include <X11/Xlib.h>

#include <vector>

#include "tests/support/xdisplay/Session.h"

class QImage;
class QString;
class QRect;

namespace xdisplay::detail {

Display* Connection();
// The pixels of a rectangle of the desktop as the server shows them, read on the connection.
QImage RootPixels(Display* display, const QRect& area);
// A window's own pixels (a redirected window's, the picture a compositor reads).
QImage DrawablePixels(Display* display, unsigned long drawable, const QRect& area);
// The pixels of an image read from the server.
QImage Pixels(const XImage& image);
// The Wayland compositor whose XWayland the tests run on; none on a server of their own.
const server::Compositor* WaylandCompositor();
// Where the X server has the X window (device pixels, its frame left out).
QRect DeviceGeometry(unsigned long window);
// The window on the desktop that holds the X window: the window manager's frame round
// it, or the window itself where it has none.
unsigned long OutermostWindow(unsigned long window);
// Raises the X window and gives it activation and the keyboard focus: the
// window manager is asked to when there is one, as a pager asks it.
void Activate(unsigned long window);
// Returns once the window manager has handled everything sent to it so far
// (at once without one).
void WindowManagerRoundTrip();
// The X window's title: WM_NAME, which a window manager or tool of the old standard
// reads, and _NET_WM_NAME, which the desktops read; empty where it has none.
QString WmName(Display* display, unsigned long window);
QString NetWmName(Display* display, unsigned long window);
// The numbers of a property of 32-bit numbers the X window carries (a list of
// windows or atoms too); none where it carries none.
std::vector<long> Numbers(Display* display, unsigned long window, const char* name);
// Whether the window manager holds the X window active (_NET_ACTIVE_WINDOW);
// true where there is none.
bool ActiveForWindowManager(unsigned long window);
// The presses of the key code (repeats included) the program received so far.
int PressesSeen(unsigned keyCode);
// The WM_DELETE_WINDOW requests the program has received so far.
int CloseRequests();

}  // namespace xdisplay::detail
