#pragma once
// What the program asks of the X window system directly, where Qt has no word for it.
#include <QRect>
#include <functional>
#include <memory>

class QColor;
class QObject;
class QWidget;

namespace fw::detail {

// Marks the top-level window as one a compositor should leave alone while it is
// full screen (_NET_WM_BYPASS_COMPOSITOR), as a video player's output is. Does
// nothing off X.
void AskCompositorToBypass(QWidget& frame);
// Has the X server fill the top-level window with its colour wherever the program
// has not painted it yet, as it maps it or as it grows, and forget what it showed as
// its size changes. Else the server leaves what lay on the screen there (a desktop's
// bar, black), or the window's old picture at its old corner: for a frame or two,
// before the program paints, the air showed those on its monitor. Nothing off X.
void FillUnpainted(const QWidget& frame, const QColor& color);
// Asks the window manager to make the mapped window fill the monitor (its place
// in the desktop's list of monitors) whenever it is full screen
// (_NET_WM_FULLSCREEN_MONITORS), where it would otherwise choose one itself.
void AskFullScreenOn(const QWidget& frame, int monitor);
// Whether the window manager says it takes that request (_NET_SUPPORTED); false off X.
bool CanAskFullScreenOn();
// Whether the X server is a Wayland compositor's (XWayland), whose compositor shows the
// program's windows as Wayland surfaces; false off X.
bool OnXWayland();
// Asks the window manager to keep the window above all others and at once no
// longer (_NET_WM_STATE_ABOVE), which restacks it above the others where a window
// manager restacks nothing for a raise that leaves the order it holds as it was;
// nothing where it keeps the window above already.
void AskToRestackAbove(const QWidget& frame);
// Asks the window manager to keep the window above the others (_NET_WM_STATE_ABOVE)
// for as long as the keyboard stays with `focused`, and no longer once it goes to any
// other window or the returned hold is gone; none off X.
std::unique_ptr<QObject> HoldAboveWhileFocused(QWidget& frame, const QWidget& focused);
// Runs `reframed` once, the next time the window manager puts the top-level window in
// a frame anew (metacity does as it takes a window out of full screen), after the
// event that tells it has been handled, unless the returned watch is gone; none off X.
std::unique_ptr<QObject> WatchReframing(const QWidget& frame, std::function<void()> reframed);
// Runs `letGo` once, after the event that tells it has been handled, once the window
// manager has let go of the top-level window the program unmapped: taken it out of
// its frame and marked it withdrawn (WM_STATE), which it does after erasing the state
// it kept on it (_NET_WM_STATE), so that a state the program writes from then on
// stands as the window is mapped again. Runs it all the same after a bound; none off X.
std::unique_ptr<QObject> WatchLettingGo(const QWidget& frame, std::function<void()> letGo);
// Whether a window manager holds the top-level window in a frame of its own now;
// false off X.
bool InFrame(const QWidget& frame);
// Where the X server has the top-level window now (device pixels, its frame left
// out); empty off X, and while the window manager has not placed its frame yet: KWin
// maps a window's frame at the desktop's corner, 1 x 1 pixel, and gives it its place
// after, so that the window at its first exposure seemed to lie where nothing of it
// shows (the air, asked full screen on the second monitor, was then taken out of full
// screen and asked for it again as it came, at each of four starts tried).
QRect PlaceOnScreen(const QWidget& frame);

}  // namespace fw::detail
