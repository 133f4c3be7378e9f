/*
 * Checks used while a desktop starts. They tell whether a window manager has announced itself on
 * the root window, whether a compositor holds its selection, and whether the window manager
 * answers a request or manages a new window. Other checks tell whether some client holds the
 * keyboard, and a helper taps Escape through XTest. Each probe window is destroyed again before
 * its check returns.
 */
#include <QDeadlineTimer>
#include <QThread>

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/StartingDesktop.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace xdisplay::detail {

bool HasProperty(Display* display, ::Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4, False, AnyPropertyType, &type, &format,
                     &count, &left, &data);
  if (data) XFree(data);
  // A missing property comes back with type None; only four units are asked for, because only
  // whether it exists matters.
  return type != None;
}

bool Managed(Display* display) { return HasProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK"); }

bool Composited(Display* display) {
  return XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != None;
}

bool Answers(Display* display, const QDeadlineTimer& deadline) {
  const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  bool answered = false;
  while (!answered && !deadline.hasExpired()) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // Sent to the root window with the redirect masks, as clients send requests to the window
    // manager. It is sent again each round in case the manager was not yet listening.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XSync(display, False);
    // Each request gets twenty looks, five milliseconds apart: about 100 ms before it is sent
    // again.
    for (int look = 0; look < 20 && !answered; ++look) {
      QThread::msleep(5);
      answered = HasProperty(display, probe, "_NET_FRAME_EXTENTS");
    }
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return answered;
}

bool ManagesNewWindows(Display* display, const QDeadlineTimer& deadline) {
  const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  // The window manager sets WM_STATE on a window once it manages it, so that property is polled
  // after the map.
  XMapWindow(display, probe);
  XSync(display, False);
  bool managed = false;
  while (!managed && !deadline.hasExpired()) {
    QThread::msleep(5);
    managed = HasProperty(display, probe, "WM_STATE");
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return managed;
}

bool KeyboardGrabbed(Display* display) {
  const int grab = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (grab == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  XSync(display, False);
  // Only AlreadyGrabbed counts as held by another client; other failures to grab, such as an
  // unviewable or frozen keyboard, give false.
  return grab == AlreadyGrabbed;
}

void TapEscape(Display* display) {
  const unsigned code = XKeysymToKeycode(display, XK_Escape);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  // XSync sends the fake press and release and waits until the server has handled both.
  XSync(display, False);
}

}  // namespace xdisplay::detail
