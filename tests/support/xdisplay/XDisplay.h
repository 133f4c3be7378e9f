#pragma once
// Tests on a real X display: what the offscreen platform cannot show (the X
// server's own key auto-repeat, where the keyboard focus goes, clicks that travel
// the window system).
//
// A test binary in tests/xdisplay/ links `xdisplaysupport`, whose main starts a
// private X server on a free display number (auto-repeat on) before the Qt
// application, runs the Qt application on the xcb platform there, and stops the
// server at exit. By default the server is an Xvfb of one 1280 x 1024 screen
// and no window manager. A binary asks for a desktop in tests/CMakeLists.txt:
//   set(xdisplay_<name>_desktop window_manager two_monitors)
// - window_manager: a window manager manages the windows, as on a desktop: each
//   has a frame with a close box (closing sends WM_DELETE_WINDOW), the window
//   manager gives activation and the keyboard focus, and it realises full screen
//   on the monitor a window lies on. It is openbox, or the one the environment
//   names in XDISPLAY_WINDOW_MANAGER (WindowManager.h lists them).
// - two_monitors: Xorg on its dummy video driver with two monitors that RandR
//   reports, so Qt lists two screens: the main one 1280 x 1024, a second one
//   800 x 600 at its right (1280 + 0).
// A binary runs once per setting of its environments, each a ctest entry of its own:
//   set(xdisplay_<name>_environments "QT_SCALE_FACTOR=2" "XDISPLAY_RESOURCES=Xft.dpi: 144")
// XDISPLAY_RESOURCES is a line of the server's resources (what xrdb loads at a
// desktop's login), in place before the program connects.
// A test opens its windows as any test does, then acts as the operator through
// the X server (XTest), for example:
//   xdisplay::Click(console.Find("btn_nextdown"));   // the pointer moves there, button 1
//   xdisplay::Tap(XK_space);                          // to the window with the focus
//   xdisplay::Hold(XK_Up, 5, xdisplay::Ctrl);         // down until 5 repeats came, then up
//   xdisplay::Await([&] { return label.Text() == "1"; }, "the home score");
// Each call returns once the program has handled every event it caused, so the
// next line reads the result; Await's deadline only bounds a hang. What a desktop
// does to the windows is in Desktop.h, the session the binary runs in in Session.h.
#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>  // the keys by name (XK_space); only these macros, no X11 types

#include <QString>
#include <functional>

#include "tests/support/xdisplay/Desktop.h"

namespace fw {
class Control;
class Window;
}  // namespace fw
class QWidget;

namespace xdisplay {

// A real click of button 1 in the middle of the control (or at `at`, in its own
// coordinates). Its window is given the input focus first, as a click-to-focus
// window manager does.
void Click(const fw::Control& control);
void ClickAt(QWidget* widget, int x, int y);
// The same click with no focus given first: under a window manager that gives a window
// the keyboard as the operator clicks it, the window has it once the click has come.
void ClickAsItComes(QWidget* widget, int x, int y);
// The pointer to that point, where the server has the window (under a window manager
// the program may not yet know where it was put); returns once it is there.
void PointerTo(QWidget* widget, int x, int y);
// Button 1 pressed and released where the pointer is; returns once the X server has
// handled both (a window manager that takes a click first has passed it on), the
// event loop not run: the program has received the click, not handled it.
void ClickHereUnhandled();
// The upper or lower arrow of up/down arrows.
void ClickArrow(const fw::Control& arrows, bool up);
// The input focus to the window, as a click on its title would: under a window
// manager it is asked to activate the window.
void Focus(const fw::Window& window);
void Focus(QWidget* window);  // a top-level widget of the program's, a dialog say
enum Modifier : unsigned { Shift = 1, Ctrl = 2, Alt = 4 };
// A key press and release, with the modifier keys (a mask of Modifier) held around it.
void Tap(unsigned long keysym, unsigned modifiers = 0);
// The same, sent to the window with the keyboard's focus as the X server has it now;
// returns once the server has handled it, the event loop not run: the program has
// received the key, not handled it (typed while the program is busy).
void TapUnhandled(unsigned long keysym, unsigned modifiers = 0);
// Typed text, one tap per character.
void Type(const QString& text);
// Typed as an operator types on, whatever the program shows meanwhile: each key is
// sent once the one before has reached the program and every window it opened is on
// the screen, and goes wherever the keyboard's focus is then (to a dialog that took it,
// for one). It runs from the event loop, so it goes on inside a dialog's own loop;
// `typed` runs there once every key has reached the program (to answer a dialog still
// up, as the operator does when done). Returns once every key has been handled.
void TypeOn(const QString& text, const std::function<void()>& typed = {});
// A key held down until the server has repeated it `repeats` times, then released.
void Hold(unsigned long keysym, int repeats, unsigned modifiers = 0);
// How a held chord is let go: the modifiers or the key first, and how long before
// the other (a hand lets go of both at once, or of one a little before the other).
struct LetGo {
  bool modifiersFirst;
  int gapMs;
};
// The modifiers (a mask of Modifier), then the key, held down for `ms` while the
// server repeats the key, then let go as `letGo` says. Where the modifiers come up
// first and a gap is asked for, the gap lasts until the server has repeated the
// key at least once more with them up.
void HoldChord(unsigned long keysym, unsigned modifiers, int ms, LetGo letGo);
// One key down or up, alone (a modifier too, by its keysym: XK_Control_L), once
// every event sent before has been handled; wherever the keyboard's focus is.
void Press(unsigned long keysym);
void Release(unsigned long keysym);
// Waits until the program has received `repeats` more of the server's repeats
// of a key held down.
void AwaitRepeats(unsigned long keysym, int repeats);
// Runs the event loop until `done` holds; false (and a test failure naming `what`)
// when it has not within a deadline far beyond any normal wait.
bool Await(const std::function<bool()>& done, const QString& what);
// The same without running the event loop: what the X server sends meanwhile waits unread.
bool AwaitUnread(const std::function<bool()>& done, const QString& what);
// Every event sent so far has reached the program and been handled.
void Sync();
// The presses of the key (repeats included) the program received so far.
int PressesOf(unsigned long keysym);

}  // namespace xdisplay
