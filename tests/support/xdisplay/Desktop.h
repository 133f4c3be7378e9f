#pragma once
// What a desktop does to the program's windows, and what it shows of them (Desktop.cpp,
// the window manager's frames in Frames.cpp);
// XDisplay.h, which every test of tests/xdisplay/ includes, includes it.
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

namespace fw {
class Control;
class Window;
}  // namespace fw
class QWidget;

namespace xdisplay {

// The window's close box: the window manager (a Wayland compositor, its own way) is
// asked to close it and sends the program WM_DELETE_WINDOW (without one, the program
// is sent WM_DELETE_WINDOW itself). Returns once the program has handled it.
void CloseBox(const fw::Window& window);
void CloseBox(QWidget* window);  // a top-level widget of the program's, a dialog say
// Activation and the keyboard focus to a window of another program, as a click
// on it does; returns once the program has no active window. Focus() gives them back.
void FocusOtherProgram();
// The keyboard focus to the root window, as a program's focus that reverts there
// or `xdotool windowfocus` of it puts it: the keys then go to the window under the
// pointer, the program's too, while none of its windows is active. Returns once
// the program has no active window; Focus() gives the focus back. Without a
// window manager only: one gives the focus straight back to a window.
void FocusRootWindow();
// The window above the others, its focus left as it is: the window manager is
// asked to, as a click on a window that has the focus already makes it do.
void Raise(const fw::Window& window);
// Returns once the window manager has handled everything sent to it so far
// and the program every event that caused (at once without a window manager).
void Settle();
// The window's area as the X server has it: device pixels, from the desktop's
// top left corner (the frame of a window manager not included).
QRect DeviceGeometry(const fw::Window& window);
// The same of the window in the window manager's frame, where it has one.
QRect FramedGeometry(const fw::Window& window);
// Whether the window manager holds the window in a frame of its own, as it shows a
// window that is not full screen: metacity takes a full-screen window out of its
// frame, and puts it in a new one a while after it has left full screen, taking the
// keyboard's focus from it meanwhile.
bool Framed(const fw::Window& window);
// The window's pixels on the screen, one for each device pixel.
QImage DevicePixels(const fw::Window& window);
// What the screen shows in an area of the desktop (device pixels), as a compositor
// shows it, where there is one.
QImage ScreenPixels(const QRect& area);
// Where the rows' compositor loses paints on demand (GNOME Shell and mutter with
// XDISPLAY_LATE_DAMAGE_CLEARING, WindowManager.h), what `change` paints in the window
// is lost to the compositor for certain, as mutter before 46 loses it at times: the
// window's picture, its frame's with it, is copied onto itself, damage to all of it,
// and once the compositor has read it its clearing of the window's damage waits until
// `change` has painted and its paint has reached the X server. `change` must await
// nothing of the window manager's, which waits meanwhile. Elsewhere `change` alone.
void LosePaintsOf(const fw::Window& window, const std::function<void()>& change);
void LosePaintsOf(QWidget* window, const std::function<void()>& change);  // a box, a dialog
// The same for a change the program paints while the window manager's answer to its
// question about its last paint is on its way (see the program's CompositorCatchUp.h):
// the window paints all of itself first, the compositor's hold comes without the program
// reading what the X server sends meanwhile (that answer among it), `change` is made and
// painted at once, and the answer is read before the hold ends. `change` must need
// nothing of the X server's (a button pushed in the program).
void LosePaintsBeforeTheAnswer(const fw::Window& window, const std::function<void()>& change);
// The first number of a property of 32-bit numbers the window carries, as the X
// server has it; none where it carries none.
std::optional<long> NumberProperty(const fw::Window& window, const char* name);
// Whether the window manager holds the window full screen: its _NET_WM_STATE, as the
// X server has it, lists _NET_WM_STATE_FULLSCREEN.
bool FullScreenForWindowManager(const fw::Window& window);
// Whether the control can be seen and clicked where it lies: no other window
// stands over the middle of it.
bool OnTop(const fw::Control& control);
bool OnTop(const QWidget* widget);  // a widget of the program's, a question's button say
// The window minimised and back, as a task bar does it; each returns once the
// window manager holds the window minimised (WM_STATE), or shown again. i3, which
// minimises nothing, is asked as its user asks it: another workspace, a new one, shown
// on the window's monitor takes the window off the screen, and the window activated
// shows its own again.
void Minimise(const fw::Window& window);
void Restore(const fw::Window& window);
// The window out of full screen by the window manager's own doing (its key or
// its menu); returns once the program has seen it.
void LeaveFullScreenByWindowManager(const fw::Window& window);
// The window left without the window manager's frame, and framed again, as a program
// asks through _MOTIF_WM_HINTS (metacity takes it out of its frame, and puts it in a
// new one); framed again, the hints are as the program had set them. Returns once the
// window manager has handled it.
void SetFramed(const fw::Window& window, bool framed);
// The whole desktop, every monitor, into build/screenshots/<name>.png.
void ScreenshotDesktop(const QString& name);
// The window manager stopped for the scope's life, as a busy desktop that answers late:
// what the program asks of it meanwhile (a window mapped, activated) waits until then.
class WindowManagerStopped {
 public:
  WindowManagerStopped();
  ~WindowManagerStopped();
  WindowManagerStopped(const WindowManagerStopped&) = delete;
  WindowManagerStopped& operator=(const WindowManagerStopped&) = delete;
};
// What the binary asked for (see above).
bool HasWindowManager();
// "openbox", "xfwm4", "metacity", "i3", "picom" (openbox with picom), "gnome" (GNOME
// Shell) or "mutter"; empty without one.
QString WindowManagerName();
bool HasTwoMonitors();

}  // namespace xdisplay
