#include "framework/windows/Window.h"

#include <QApplication>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

#include "framework/app/Application.h"
#include "framework/app/QtApp.h"
#include "framework/base/Guard.h"
#include "framework/controls/Controls.h"
#include "framework/input/KeyFilter.h"
#include "framework/input/Keyboard.h"
#include "framework/input/OperatorAction.h"
#include "framework/windows/MenuBarView.h"
#include "framework/windows/UnscaledView.h"
#include "framework/windows/WindowSystem.h"

namespace fw {
namespace {

std::vector<Window*> openWindows;  // front to back
bool closingAll = false;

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

void BringToFront(Window* window) {
  auto at = std::find(openWindows.begin(), openWindows.end(), window);
  if (at == openWindows.end() || at == openWindows.begin()) return;
  openWindows.erase(at);
  openWindows.insert(openWindows.begin(), window);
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
    return QMainWindow::event(event);
  }
  void moveEvent(QMoveEvent* event) override {
    if (event->spontaneous()) Guard([this] { window_.MovedByWindowSystem(); });
    QMainWindow::moveEvent(event);
  }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() ^ windowState()) & Qt::WindowFullScreen)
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

// Tells the window each time the window system shows it on the screen, and each
// time the window manager sets its state (the one asked for, or one of its own).
class WindowSystemWatch : public QObject {
 public:
  explicit WindowSystemWatch(Window& window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) window_.Exposed();
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) window_.StateSetByWindowManager();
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
    if (hasFocus())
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

Window::Window() {
  openWindows.insert(openWindows.begin(), this);
  frame_ = new FrameWidget(*this);
  content_ = new ContentWidget(*this);
  frame_->setCentralWidget(content_);
}

Window::~Window() {
  std::erase(openWindows, this);
  byName_.clear();
  controls_.clear();
  delete frame_.data();
}

void Window::Build() {
  try {
    Layout();
    if (!menuBar_ && Application::Current()) menuBar_ = Application::Current()->menuBar();
    if (menuBar_ && record_.hasMenuBar && !record_.unscaled) {
      frame_->setMenuBar(MakeMenuBarView(*menuBar_, frame_));
      frame_->menuWidget()->setVisible(record_.menuBarVisible);
    }
    CreateControls();
  } catch (...) {
    // A wrong control table or binding: no half-built window stays open unseen.
    Close();
    throw;
  }
  FixSize();
  if (auto* app = dynamic_cast<QtApp*>(QCoreApplication::instance()); app && record_.paintsFirst)
    app->PaintFirst(frame_);
  frame_->winId();  // the window system's frame is known from here on
  windowSystemWatch_ = std::make_unique<WindowSystemWatch>(*this);
  frame_->windowHandle()->installEventFilter(windowSystemWatch_.get());
  if (record_.bypassCompositor) detail::AskCompositorToBypass(*frame_);
  if (unscaled_) unscaled_->Follow();
  Place();
  built_ = true;
  try {
    OnOpen();
  } catch (...) {
    // The failure goes on to the caller's boundary; the window still opens,
    // else it would stay open unseen and no later lookup would show it.
    Present();
    throw;
  }
  Present();
}

void Window::Present() {
  if (closing_) return;
  if (record_.fullScreen) SetFullScreen(true);
  if (record_.visible) Show();
}

void Window::ApplyRecord(const WindowRecord& record) {
  record_ = record;
  Qt::WindowFlags flags = Qt::Window;
  if (record.frame == 2) flags = Qt::Dialog;
  if (record.frame == 3) flags = Qt::Tool;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (record.closeButton) flags |= Qt::WindowCloseButtonHint;
  if (record.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (record.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  frame_->setWindowFlags(flags);
  frame_->setWindowTitle(record.title);
  content_->setMinimumSize(record.width, record.height);
  if (record.backColor) {
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, *record.backColor);
    content_->setPalette(palette);
    content_->setAutoFillBackground(true);
    frame_->setPalette(palette);
  }
  frame_->layout()->activate();
  frame_->resize(frame_->sizeHint().expandedTo(QSize(record.width, record.height)));
  if (record.unscaled)
    unscaled_ = std::make_unique<detail::UnscaledView>(*frame_, *content_, record.backColor.value_or(Qt::white));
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

void Window::AddControls(std::span<const ControlSpec> table) {
  for (const ControlSpec& row : table) {
    if (FindOrNull(row.name))
      throw Failure("Window " + Title() + " has two controls named " + row.name + " (letter case is not told apart)");
    controls_.push_back(MakeControl(*this, row));
    byName_.insert(row.name.toCaseFolded(), controls_.back().get());
  }
}

void Window::SetTabOrder(std::initializer_list<QString> names) {
  QWidget* previous = nullptr;
  for (const QString& name : names) {
    QWidget* widget = Find(name).widget();
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void Window::Place() {
  // The place is fixed before the opening, so showing the window does not move it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  if (record_.placement == 2) {
    QRect box = frame_->frameGeometry();
    box.moveCenter(screen.center());
    frame_->move(box.topLeft());
  } else {
    const int step = record_.placement == 4 ? 22 * int(openWindows.size() - 1) : 0;
    frame_->move(screen.left() + 40 + step, screen.top() + 40 + step);
  }
}

QString Window::Title() const { return frame_->windowTitle(); }
void Window::SetTitle(const QString& title) { frame_->setWindowTitle(title); }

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
  placed_ = to;
  if (to == frame_->pos() && frame_->isVisible() && !FullScreen()) frame_->move(to + QPoint(1, 0));
  frame_->move(to);
}
int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }

bool Window::Visible() const { return frame_->isVisible(); }

void Window::Show() {
  if (closing_) return;
  if (FullScreen())
    frame_->showFullScreen();
  else
    frame_->show();
  frame_->raise();
  // A floating window is a palette: shown, it leaves the keyboard with the
  // program's window that has it.
  QWidget* active = QApplication::activeWindow();
  if (record_.frame != 3 || !active || active == frame_) frame_->activateWindow();
  BringToFront(this);
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != frame_)
    content_->setFocus(Qt::OtherFocusReason);
}

void Window::Hide() { frame_->hide(); }

void Window::Activated() {
  BringToFront(this);
  // Put full screen from another window, as the air from its console: the keyboard
  // stays with that window, unless the operator has done something since.
  const QPointer<QWidget> keeps = std::exchange(keepsKeyboard_, nullptr);
  if (keeps && keeps->isVisible() && OperatorAction::Latest() == fullScreenAction_) keeps->activateWindow();
}

void Window::Close() {
  if (closing_) return;
  closing_ = true;
  StopTimers();
  struct Finish {
    Window* window;
    ~Finish() {
      // Open until the close handler has returned, whether or not it failed.
      std::erase(openWindows, window);
      window->life_.reset();
      if (window->frame_) window->frame_->hide();
      window->deleteLater();
      if (openWindows.empty() && !closingAll && Application::Current())
        Application::Current()->NoWindowLeft(typeid(*window));
    }
  } finish{this};
  if (built_) OnClose();
}

void Window::CloseBoxPressed() {
  if (!CancelClose()) Close();
}

void Window::StopTimers() {
  for (auto& control : controls_) control->WindowClosing();
}

bool Window::FullScreen() const { return frame_->windowState().testFlag(Qt::WindowFullScreen); }

void Window::SetFullScreen(bool on) {
  if (on == FullScreen()) return;
  QWidget* active = QApplication::activeWindow();
  fullScreenAction_ = OperatorAction::Latest();
  staysInFront_ = nullptr;
  reframeWatch_.reset();
  if (on) {
    keepsKeyboard_ = active != frame_ ? active : nullptr;
    // A window manager makes a window full screen on the monitor it lies on, most
    // as they map it; a tiling one makes it full screen on the monitor in use, and
    // lets it float (and so move) only while its size is fixed as it maps it. So a
    // window not on the screen yet keeps its size fixed until it is (see Exposed).
    const QWindow* shown = frame_->windowHandle();
    fullScreenOnExpose_ = !shown || !shown->isExposed();
    if (!fullScreenOnExpose_) {
      frame_->setMinimumSize(0, 0);
      frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    frame_->setWindowState(frame_->windowState() | Qt::WindowFullScreen);
    return;
  }
  fullScreenOnExpose_ = false;
  if (active && active != frame_) {
    staysInFront_ = active;
    frontOnStateChange_ = true;
    reframeWatch_ = detail::WatchReframing(*frame_, [this] { KeepOtherInFront(); });
  }
  frame_->setWindowState(frame_->windowState() & ~Qt::WindowFullScreen);
  FixSize();
}

void Window::StateSetByWindowManager() {
  if (std::exchange(frontOnStateChange_, false)) KeepOtherInFront();
}

// Taken out of full screen by another window, as the air by its console: that window
// stays in front and keeps the keyboard (unless the operator has done something
// since), raised once the window manager has taken this one out, as it may stack this
// one above it then. metacity does so with the frame it gives this one back (after it
// has told the new state), while it holds it below the other, and restacks nothing on
// a raise of the window it holds on top already: the other is raised again once this
// one is in its frame, and put above all windows for a moment.
void Window::KeepOtherInFront() {
  QWidget* front = staysInFront_;
  if (!front || !front->isVisible() || FullScreen() || OperatorAction::Latest() != fullScreenAction_) return;
  front->raise();
  detail::AskToRestackAbove(*front);
  front->activateWindow();
}

// On the screen, asked for full screen before: it may fill it at any size from
// now on. Where the window manager has not made it fill the monitor it was placed
// on (one refuses full screen to a window of fixed size, a tiling one fills the
// monitor in use), it is asked for that monitor, and the window is moved there and
// asked again.
void Window::Exposed() {
  if (!std::exchange(fullScreenOnExpose_, false)) return;
  frame_->setMinimumSize(0, 0);
  frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QRect lies = detail::PlaceOnScreen(*frame_);
  const QScreen* asked = QGuiApplication::screenAt(placed_.value_or(frame_->pos()));
  if (lies.isEmpty() || !asked) return;
  const QRect monitor(asked->geometry().topLeft(), asked->geometry().size() * asked->devicePixelRatio());
  if (lies == monitor) return;
  detail::AskFullScreenOn(*frame_, int(QGuiApplication::screens().indexOf(asked)));
  frame_->setWindowState(frame_->windowState() & ~Qt::WindowFullScreen);
  if (placed_) MoveFrame(*placed_);
  frame_->setWindowState(frame_->windowState() | Qt::WindowFullScreen);
}

bool Window::MenuBarVisible() const {
  const QWidget* bar = frame_->menuWidget();
  return bar && bar->isVisibleTo(frame_);
}

void Window::SetMenuBarVisible(bool visible) {
  QWidget* bar = frame_->menuWidget();
  if (!bar || visible == bar->isVisibleTo(frame_)) return;
  bar->setVisible(visible);
  FixSize();
}

void Window::SetMenuBar(MenuBar* bar) { menuBar_ = bar; }

QWidget* Window::Handle() const { return frame_; }
QWidget* Window::Content() const { return content_; }
namespace {
int focusGiven = 0;
}  // namespace

void Window::SetFocus() {
  NoteFocusGiven();
  content_->setFocus(Qt::OtherFocusReason);
}

int Window::FocusGiven() { return focusGiven; }
void Window::NoteFocusGiven() { ++focusGiven; }

void Window::KeysToMap() {
  QWidget* focus = frame_->focusWidget();
  if (focus && content_->isAncestorOf(focus)) content_->setFocus(Qt::OtherFocusReason);
}

Control* Window::FindOrNull(const QString& name) const { return byName_.value(name.toCaseFolded()); }

Control& Window::Find(const QString& name) const {
  if (Control* control = FindOrNull(name)) return *control;
  throw NilObjectException(("No control named " + name + " on window " + Title()).toStdString());
}

int WindowCount() { return int(openWindows.size()); }

Window* WindowAt(int index) {
  if (index < 0 || index >= WindowCount()) throw Failure("Window index out of range");
  return openWindows[size_t(index)];
}
Window* FrontWindow() { return openWindows.empty() ? nullptr : openWindows.front(); }

Window* ActiveWindow() {
  if (const QWidget* active = QApplication::activeWindow())
    for (Window* window : openWindows)
      if (window->Handle() == active) return window;
  for (Window* window : openWindows)
    if (window->Visible()) return window;
  return FrontWindow();
}

void CloseAllWindows() {
  const bool outer = std::exchange(closingAll, true);
  while (!openWindows.empty()) {
    Window* window = openWindows.front();
    Guard([window] { window->Close(); });
    if (!openWindows.empty() && openWindows.front() == window) break;  // refused to close
  }
  closingAll = outer;
}

}  // namespace fw
