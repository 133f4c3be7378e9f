#include "framework/windows/WindowWidgets.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "framework/base/Guard.h"
#include "framework/controls/Controls.h"
#include "framework/input/KeyFilter.h"
#include "framework/input/Keyboard.h"
#include "framework/windows/Window.h"

namespace fw::detail {
namespace {

// Return and keypad Enter press the window's default button, unless held down, while
// the operator can see it and press it: not on a hidden page, not disabled.
void PressDefaultButton(Window& window, const QKeyEvent& event) {
  if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) || IsAutoRepeat()) return;
  for (const auto& control : window.Controls())
    if (auto* button = dynamic_cast<PushButton*>(control.get());
        button && button->IsDefault() && button->widget()->isEnabled() && button->widget()->isVisibleTo(window.Content())) {
      Guard([button] { button->Push(); });
      return;
    }
}

// A key while no control holds the focus: the window's handler sees it first,
// and Return it leaves alone goes to the default button.
void WindowKey(Window& window, const QKeyEvent& event) {
  if (!IsTypedKey(event)) return;
  const QString key = KeyText(event);
  if (!Offer([&] { return window.KeyDown(key); })) PressDefaultButton(window, event);
}

// The top-level frame: routes the window system's close, activation and move.
class FrameWidget : public QMainWindow {
 public:
  explicit FrameWidget(Window& window) : window_(window) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    Guard([this] { window_.CloseBoxPressed(); });
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) window_.Activated();
    if (event->type() != QEvent::UpdateRequest) return QMainWindow::event(event);
    // Qt paints what it was asked to update and sends it to the screen.
    window_.PaintBegins();
    const bool result = QMainWindow::event(event);
    window_.PaintEnds();
    return result;
  }
  void moveEvent(QMoveEvent* event) override {
    if (event->spontaneous()) Guard([this] { window_.MovedByWindowSystem(); });
    QMainWindow::moveEvent(event);
  }
  void changeEvent(QEvent* event) override {
    // Each state the window system tells is followed, whatever the event's old state
    // says: that is the state as the program had it when the window manager's notice
    // came, and two notices queued close together (mutter takes the air out and puts
    // it back as it is moved) give the second one the state it sets as its old state.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous())
      Guard([this] { window_.FullScreenChangedByWindowSystem(); });
    QMainWindow::changeEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Reached only while nothing inside the window holds the focus.
    WindowKey(window_, *event);
  }

 private:
  Window& window_;
};

// Tells the window each time the window system shows it on the screen, each time
// the window manager sets its state (the one asked for, or one of its own), of each
// click in it and its release, and of the pointer coming into it.
class WindowSystemWatch : public QObject {
 public:
  explicit WindowSystemWatch(Window& window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) window_.Exposed();
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) window_.StateSetByWindowManager();
    if (event->type() == QEvent::MouseButtonPress && event->spontaneous()) window_.Clicked();
    if (event->type() == QEvent::MouseButtonRelease && event->spontaneous()) window_.ClickEnded();
    if (event->type() == QEvent::Enter && event->spontaneous()) window_.PointerEntered();
    return false;
  }

 private:
  Window& window_;
};

// The content area: the window's own key and mouse handlers.
class ContentWidget : public QWidget {
 public:
  // The window takes the focus only from code (SetFocus, and after a button
  // press): a click on the background leaves the focus where it was, and Tab
  // passes it by.
  explicit ContentWidget(Window& window) : window_(window) { setFocusPolicy(Qt::NoFocus); }

 protected:
  bool event(QEvent* event) override {
    // Alt is the control key of the windows' key handlers: a menu title's
    // access key must not take Alt with a letter from them.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) {
      event->accept();
      return true;
    }
    return QWidget::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    event->accept();
    // Its window's focused widget, whether or not that window has the keyboard yet: a
    // key typed as the keyboard comes back to it is passed on to it (QtApp::PassKeysOn).
    if (window()->focusWidget() == this)
      WindowKey(window_, *event);
    else
      PressDefaultButton(window_, *event);  // a key the focused control did not use
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    Guard([&] { window_.MouseDown(at.x(), at.y()); });
  }

 private:
  Window& window_;
};

}  // namespace

QMainWindow* MakeFrame(Window& window) { return new FrameWidget(window); }

QWidget* MakeContent(Window& window) { return new ContentWidget(window); }

std::unique_ptr<QObject> WatchWindowSystem(Window& window) {
  auto watch = std::make_unique<WindowSystemWatch>(window);
  window.Handle()->windowHandle()->installEventFilter(watch.get());
  return watch;
}

}  // namespace fw::detail
