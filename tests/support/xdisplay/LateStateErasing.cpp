// Preloaded into openbox by the rows that ask for it (tests/support/xdisplay/
// WindowManager.h): it makes openbox's race with a window mapped again as soon as it is
// let go certain. Letting go of a window the program unmapped, openbox takes it out of
// its frame, and then, as the desktop standards ask, erases the state it kept on it
// (_NET_WM_STATE) before it marks it withdrawn (WM_STATE). On a busy machine a program
// that maps the window again once it is out of the frame, its state written anew, can
// have that write reach the server before the erasing, which takes it away: openbox
// then mapped the air windowed where it was to be full screen (1 return in 89). Here
// the erasing of the air's state waits until openbox has been asked to map the air
// again, for at most 1 s: what the program wrote before that map is erased for certain,
// unless it waited until openbox had marked the window withdrawn.
// XDISPLAY_LATE_STATE_ERASING=withdrawn_first has the window marked withdrawn before
// that wait, as a window manager that erases the state last would: the state the
// program wrote is then erased even where it waited for that mark.
#include <dlfcn.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWaitLimitMs = 1000;  // within the program's own bound on its wait for the withdrawal

bool IsTheAir(Display* display, Window window) {
  char* name = nullptr;
  const bool air = XFetchName(display, window, &name) && name && std::strcmp(name, "Scoreboard") == 0;
  if (name) XFree(name);
  return air;
}

struct MapAsked {
  Window window;
  bool seen;
};

// Looks at each event queued, taking none.
Bool NoteMapRequest(Display*, XEvent* event, XPointer pointer) {
  auto* asked = reinterpret_cast<MapAsked*>(pointer);
  if (event->type == MapRequest && event->xmaprequest.window == asked->window) asked->seen = true;
  return False;
}

void AwaitMapRequest(Display* display, Window window) {
  XFlush(display);  // the frame let go of reaches the program meanwhile
  MapAsked asked{window, false};
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitLimitMs);
  while (!asked.seen && std::chrono::steady_clock::now() < until) {
    XEventsQueued(display, QueuedAfterReading);
    XEvent unused;
    XCheckIfEvent(display, &unused, NoteMapRequest, reinterpret_cast<XPointer>(&asked));
    if (!asked.seen) usleep(2000);
  }
}

}  // namespace

extern "C" int XDeleteProperty(Display* display, Window window, Atom property) {
  using Real = int (*)(Display*, Window, Atom);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XDeleteProperty"));
  if (property == XInternAtom(display, "_NET_WM_STATE", True) && IsTheAir(display, window)) {
    const char* how = getenv("XDISPLAY_LATE_STATE_ERASING");
    if (how && std::strcmp(how, "withdrawn_first") == 0) real(display, window, XInternAtom(display, "WM_STATE", False));
    AwaitMapRequest(display, window);
  }
  return real(display, window, property);
}
