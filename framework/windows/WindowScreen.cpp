// Where a window lies and how it shows: its place and size, shown and hidden, and its
// activation (its full screen, as window managers make it, in WindowFullScreen.cpp).
#include <QApplication>
#include <QCursor>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "framework/app/QtApp.h"
#include "framework/input/OperatorAction.h"
#include "framework/windows/CompositorCatchUp.h"
#include "framework/windows/UnscaledView.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowSystem.h"

namespace fw {

namespace {
// The window the program last gave the keyboard. A window manager may give it to a
// window as it maps it, and a busy desktop may map a window after one the program
// showed later (the air, shown before its console as a game starts): a window on its
// way to the screen takes the keyboard as it gets there only while no other has been
// given it since.
QPointer<QWidget> givenKeyboard;

// A click's retake of the keyboard, waiting for the hand-back before it (see Clicked).
struct Retake {
  QPointer<QWidget> window, after;
  int action = 0;
} retake;

// A monitor's area in device pixels: on a scaled desktop Qt keeps its corner where its
// device pixels put it.
QRect DeviceArea(const QScreen& screen) {
  return {screen.geometry().topLeft(), screen.geometry().size() * screen.devicePixelRatio()};
}
}  // namespace

// A question holds the keyboard until it is answered: a window that the program or
// the window manager would give it meanwhile (the progress window, coming to the
// screen behind the question about the statistics) could take no key, and the keys
// typed to answer would be lost.
bool detail::GiveKeyboard(QWidget* window) {
  const QWidget* question = QApplication::activeModalWidget();
  if (question && question != window) return false;
  window->activateWindow();
  return true;
}

void Window::FixSize() {
  if (record_.resizable || FullScreen()) return;
  if (unscaled_ && unscaled_->Staged()) {
    unscaled_->FixFrameSize();
    return;
  }
  frame_->setMinimumSize(0, 0);
  frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  frame_->layout()->invalidate();
  frame_->layout()->activate();
  frame_->setFixedSize(frame_->sizeHint().expandedTo(QSize(record_.width, record_.height)));
}

void Window::Place() {
  // The place is fixed before the opening, so showing the window does not move it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  if (record_.placement == 2) {
    QRect box = frame_->frameGeometry();
    box.moveCenter(screen.center());
    frame_->move(box.topLeft());
  } else {
    const int step = record_.placement == 4 ? 22 * (WindowCount() - 1) : 0;
    frame_->move(screen.left() + 40 + step, screen.top() + 40 + step);
  }
}

int Window::Left() const { return frame_->geometry().x(); }
int Window::Top() const { return frame_->geometry().y(); }
void Window::SetLeft(int left) { MoveFrame({frame_->x() + left - Window::Left(), frame_->y()}); }
void Window::SetTop(int top) { MoveFrame({frame_->x(), frame_->y() + top - Window::Top()}); }

// A window manager's notices of where it put a window may reach the program out of
// order (leaving full screen, it tells where it restored the window after telling
// where the program's move put it), so Qt may believe a shown window already stands
// where it is asked to go and ask the window system for nothing: the air, sent back
// to the second monitor with "f", then went full screen on the main one. The move is
// asked for all the same, by way of a pixel beside it.
void Window::MoveFrame(const QPoint& to) {
  screen_.placed = to;
  if (to == frame_->pos() && frame_->isVisible() && !FullScreen()) frame_->move(to + QPoint(1, 0));
  frame_->move(to);
}
int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }

void Window::Present() {
  if (closing_) return;
  if (record_.fullScreen) SetFullScreen(true);
  if (record_.visible) Show();
}

bool Window::Visible() const { return frame_->isVisible(); }

void Window::Show() {
  if (closing_) return;
  const QWindow* shown = frame_->windowHandle();
  const bool onScreen = shown && shown->isExposed();
  if (!onScreen && !FullScreen()) screen_.shownAt = frame_->pos();
  // Shown in its state, full screen or not. QWidget::showFullScreen would also have Qt
  // ask the window manager to activate it as it maps it, whichever window the program
  // gave the keyboard since: the air, mapped after its console on a busy desktop, took
  // the keyboard back from the console (GNOME Shell and mutter on a busy machine).
  frame_->show();
  frame_->raise();
  // A floating window is a palette: shown, it leaves the keyboard with the
  // program's window that has it.
  QWidget* active = QApplication::activeWindow();
  if (record_.frame != 3 || !active || active == frame_) {
    givenKeyboard = frame_;
    screen_.keepsKeyboard = nullptr;
    if (onScreen) {
      detail::GiveKeyboard(frame_);
    } else {
      screen_.activateOnExpose = true;
      screen_.shownAction = OperatorAction::Latest();
    }
  }
  detail::ToFront(*this);
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != frame_)
    content_->setFocus(Qt::OtherFocusReason);
}

void Window::Hide() {
  screen_.aboveHold.reset();
  PassKeyboardOn();
  frame_->hide();
}

// Going while it has the keyboard, a window hands it to the program's window in front
// of the others: a window manager may give it to none of them, and i3 keeps it on the
// monitor of the window gone, where the next window then opens (the air's, once the
// operator had clicked the air).
void Window::PassKeyboardOn() {
  if (QApplication::activeWindow() != frame_) return;
  for (int i = 0; i < WindowCount(); ++i)
    if (Window* next = WindowAt(i); next != this && next->Visible() && !next->FullScreen() && next->Frame() != 3) {
      givenKeyboard = next->frame_;
      detail::GiveKeyboard(next->frame_);
      return;
    }
}

void Window::Activated() {
  detail::ToFront(*this);
  const Retake late = std::exchange(retake, {});
  if (late.after == frame_ && late.window && !OperatorAction::TurnedFrom(late.window, late.action))
    detail::GiveKeyboard(late.window);
  // Put full screen from another window, as the air from its console, or shown
  // before it: the keyboard stays with that window, unless the operator has turned to
  // another since (a click the window manager activated this one for takes it again
  // as it comes, see Clicked).
  QWidget* keeps = std::exchange(screen_.keepsKeyboard, nullptr);
  if (!keeps || !keeps->isVisible() || screen_.pointedAt || OperatorAction::TurnedFrom(keeps, screen_.keyboardAction))
    return;
  // Asked before the keyboard goes, so the window manager never stacks that window
  // over this one. A question up keeps the keyboard, and shows over this one.
  if (FullScreen() && keeps->screen() == frame_->screen() && !QApplication::activeModalWidget())
    screen_.aboveHold = detail::HoldAboveWhileFocused(*frame_, *keeps);
  // A key the operator types before the window manager has done so is for that window too.
  if (detail::GiveKeyboard(keeps))
    if (auto* app = dynamic_cast<QtApp*>(QCoreApplication::instance())) app->PassKeysOn(frame_, keeps);
  screen_.handedBackTo = keeps;
}

// A window manager gives the window the keyboard as it makes it full screen and passes
// on a later click without giving it again (metacity, mutter, KWin, Cinnamon), or gives
// it only as the click comes, before passing it on (xfwm4; GNOME Shell most times, the
// other way at times). Either way the keyboard was handed back, and the click takes it
// again once that has landed: xfwm4 ignores a retake while it counts the window as the
// one that has the keyboard.
void Window::Clicked() {
  QWidget* handedTo = std::exchange(screen_.handedBackTo, nullptr);
  if (handedTo && handedTo->isVisible() && QApplication::activeWindow() != handedTo)
    retake = {frame_.data(), handedTo, OperatorAction::Latest()};
  else if (handedTo)
    detail::GiveKeyboard(frame_);
}

// The click's release is an action of its own, and leaves its retake waiting.
void Window::ClickEnded() {
  if (retake.window == frame_) retake.action = OperatorAction::Latest();
}

void Window::KeepKeyboardWith(QWidget* window) {
  screen_.keepsKeyboard = window;
  screen_.handedBackTo = nullptr;
  screen_.keyboardAction = OperatorAction::Latest();
  screen_.pointerThen = QCursor::pos();
  screen_.pointedAt = false;
}

// The pointer came into the window. Mapped under a pointer that stays where it was,
// a window sees it come in as well: only a move of the operator's counts.
void Window::PointerEntered() {
  if (QCursor::pos() != screen_.pointerThen) screen_.pointedAt = true;
}

// On the screen, shown on one monitor and mapped on another by the window manager (i3
// opens a window on the monitor in use, the air's once the operator clicked the air):
// it goes back to where it was shown. i3 moves the keyboard there with it.
void Window::KeepOnMonitor(const QPoint& shownAt) {
  const QRect lies = detail::PlaceOnScreen(*frame_);
  const QScreen* shownOn = QGuiApplication::screenAt(QRect(shownAt, frame_->frameGeometry().size()).center());
  if (lies.isEmpty() || !shownOn || DeviceArea(*shownOn).contains(lies.center())) return;
  MoveFrame(shownAt);
}

// On the screen, asked for full screen before: it may fill it at any size from
// now on. Where the window manager has not made it fill the monitor it was placed
// on (one refuses full screen to a window of fixed size, a tiling one fills the
// monitor in use), it is asked for that monitor, and the window is moved there and
// asked again. What it was told of its state meanwhile is told again then: a window
// manager may have taken it out of full screen before it showed it (sway, sending it
// to another monitor by the operator's rule), and grant the full screen asked now
// without a word that reaches the program (the console's caption read "Full Screen"
// over the full-screen air, 3 starts in 10).
void Window::Exposed() {
  if (compositorCatchUp_) compositorCatchUp_->Exposed();
  if (std::exchange(screen_.activateOnExpose, false)) {
    QWidget* active = QApplication::activeWindow();
    if (givenKeyboard != frame_)
      KeepKeyboardWith(givenKeyboard);  // a window manager may activate it as it maps it all the same
    else if (!OperatorAction::TurnedFrom(frame_, screen_.shownAction))
      detail::GiveKeyboard(frame_);
    else  // the operator has given the keyboard to another window since (clicked the air, say)
      KeepKeyboardWith(active != frame_ ? active : nullptr);
  }
  if (const auto shownAt = std::exchange(screen_.shownAt, std::nullopt); shownAt && !FullScreen())
    KeepOnMonitor(*shownAt);
  if (!std::exchange(screen_.fullScreenOnExpose, false)) return;
  frame_->setMinimumSize(0, 0);
  frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QRect lies = detail::PlaceOnScreen(*frame_);
  // The monitor that holds the middle of the window where it was placed: in its frame,
  // the corner may lie above every monitor.
  const QRect placedAt(screen_.placed.value_or(frame_->pos()), frame_->frameGeometry().size());
  const QScreen* asked = QGuiApplication::screenAt(placedAt.center());
  if (lies.isEmpty() || !asked || lies == DeviceArea(*asked)) return;
  detail::AskFullScreenOn(*frame_, int(QGuiApplication::screens().indexOf(asked)));
  frame_->setWindowState(frame_->windowState() & ~Qt::WindowFullScreen);
  if (screen_.placed) MoveFrame(*screen_.placed);
  frame_->setWindowState(frame_->windowState() | Qt::WindowFullScreen);
  OnFullScreenChanged();
}

}  // namespace fw
