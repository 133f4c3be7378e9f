#pragma once
// The Qt widgets a window stands on: its frame and its content area, which hand the
// window system's events (close box, activation, moves, keys, clicks) to the window,
// and the watch that tells it when it is on the screen and when the window manager
// set its state.
#include <memory>

class QMainWindow;
class QObject;
class QWidget;

namespace fw {
class Window;
}

namespace fw::detail {

QMainWindow* MakeFrame(Window& window);
QWidget* MakeContent(Window& window);
// Watches the window's frame, which the window system knows by now.
std::unique_ptr<QObject> WatchWindowSystem(Window& window);

}  // namespace fw::detail
