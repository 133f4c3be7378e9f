// A window's full screen as window managers make it, and the window that had the
// keyboard when another took it out of full screen.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "framework/input/OperatorAction.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowSystem.h"

namespace fw {

bool Window::FullScreen() const { return frame_->windowState().testFlag(Qt::WindowFullScreen); }

void Window::SetFullScreen(bool on) {
  if (on == FullScreen()) return;
  QWidget* active = QApplication::activeWindow();
  screen_.fullScreenAction = OperatorAction::Latest();
  screen_.staysInFront = nullptr;
  screen_.reframeWatch.reset();
  if (on) {
    KeepKeyboardWith(active != frame_ ? active : nullptr);
    // A window manager makes a window full screen on the monitor it lies on, most
    // as they map it; a tiling one makes it full screen on the monitor in use, and
    // lets it float (and so move) only while its size is fixed as it maps it. So a
    // window not on the screen yet keeps its size fixed until it is (see Exposed).
    const QWindow* shown = frame_->windowHandle();
    screen_.fullScreenOnExpose = !shown || !shown->isExposed();
    if (!screen_.fullScreenOnExpose) {
      frame_->setMinimumSize(0, 0);
      frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    frame_->setWindowState(frame_->windowState() | Qt::WindowFullScreen);
    return;
  }
  screen_.fullScreenOnExpose = false;
  screen_.aboveHold.reset();  // a window kept above out of full screen would cover others
  if (active && active != frame_) {
    screen_.staysInFront = active;
    screen_.frontOnStateChange = true;
    screen_.reframeWatch = detail::WatchReframing(*frame_, [this] { KeepOtherInFront(); });
  }
  frame_->setWindowState(frame_->windowState() & ~Qt::WindowFullScreen);
  FixSize();
}

// Moved there in its frame first, a shown window would show that frame on the monitor
// for a moment before the window manager made it full screen (the air's, keyed over
// video, under every window manager here). On an X server whose window manager takes a
// monitor to fill, it is asked for it, and the window stays where it is until then: it
// stays on the screen, as a compositor may stop compositing while the air, which asks
// to be left alone, is shown, and start again as it leaves, blacking every monitor for
// as long as it is away (KWin). Under XWayland the compositor shows a window made full
// screen there at its old size, at its new place, until the program has painted it
// anew (KWin on Wayland, 170 to 350 ms at every return), and some window managers take
// no such request (openbox, i3): the window leaves the screen and comes back full
// screen there, as it first came, once the window manager has let go of it. Shown again
// as soon as it was out of its frame, its full screen could still be erased by the
// window manager letting go of it, and it came back windowed where it was moved
// (openbox, 1 return in 89 on a busy machine).
void Window::SetFullScreenAt(int left, int top) {
  const QPoint to(frame_->x() + left - Window::Left(), frame_->y() + top - Window::Top());
  const QWindow* shown = frame_->windowHandle();
  const QScreen* monitor = QGuiApplication::screenAt({left, top});
  const bool framed = monitor && shown && shown->isExposed() && !FullScreen() && detail::InFrame(*frame_);
  if (framed && detail::CanAskFullScreenOn() && !detail::OnXWayland()) {
    screen_.placed = to;
    detail::AskFullScreenOn(*frame_, int(QGuiApplication::screens().indexOf(monitor)));
    SetFullScreen(true);
  } else if (framed) {
    const bool keyboard = QApplication::activeWindow() == frame_;
    screen_.letGo = detail::WatchLettingGo(*frame_, [this, to, keyboard] { ComeBackFullScreen(to, keyboard); });
    frame_->hide();
  } else {
    MoveFrame(to);
    SetFullScreen(true);
  }
}

// Off the screen: shown full screen at `to`, with the keyboard if it had it.
void Window::ComeBackFullScreen(const QPoint& to, bool keyboard) {
  MoveFrame(to);
  SetFullScreen(true);
  if (keyboard) {
    Show();
    return;
  }
  frame_->show();
  frame_->raise();
}

void Window::FullScreenChangedByWindowSystem() {
  if (!FullScreen()) screen_.aboveHold.reset();
  OnFullScreenChanged();
}

void Window::StateSetByWindowManager() {
  if (std::exchange(screen_.frontOnStateChange, false)) KeepOtherInFront();
}

// Taken out of full screen by another window, as the air by its console: that window
// stays in front and keeps the keyboard (unless the operator has turned to another
// since), raised once the window manager has taken this one out, as it may stack this
// one above it then. metacity does so with the frame it gives this one back (after it
// has told the new state), while it holds it below the other, and restacks nothing on
// a raise of the window it holds on top already: the other is raised again once this
// one is in its frame, and put above all windows for a moment.
void Window::KeepOtherInFront() {
  QWidget* front = screen_.staysInFront;
  if (!front || !front->isVisible() || FullScreen() || OperatorAction::TurnedFrom(front, screen_.fullScreenAction))
    return;
  front->raise();
  detail::AskToRestackAbove(*front);
  detail::GiveKeyboard(front);
}

}  // namespace fw
