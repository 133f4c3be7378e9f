#pragma once
// The window manager's notices of a window's state, as the program reads them.
namespace fw {
class Window;
}  // namespace fw

namespace xdisplay {

// Two notices of the full-screen window's state close together, out of full screen
// and back in, as mutter sends them as it moves a window (it takes it out and puts it
// back): the program reads both in one go, the first finding the window out and the
// second in again, so the second is queued before the first is handled. Played by
// writing the state as the window manager writes it; the window manager's own state of
// the window stays as it was. Returns once the program has handled both.
void TwoStateNoticesCloseTogether(const fw::Window& window);

}  // namespace xdisplay
