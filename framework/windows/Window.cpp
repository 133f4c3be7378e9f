/*
 * Builds a window's frame and content widget, applies its record to them, creates its controls and
 * indexes them by case-folded name, then opens and closes it. The constructor makes the frame and
 * content, ApplyRecord shapes them from the record, and Build runs Layout and CreateControls
 * before sizing, placing, opening and presenting. Close runs OnClose only once Build has set
 * built_, and defers the window's deletion. A shared counter records each time code gives the
 * focus.
 */
#include "framework/windows/Window.h"

#include <QLayout>
#include <QMainWindow>

#include "framework/app/Application.h"
#include "framework/app/QtApp.h"
#include "framework/controls/Controls.h"
#include "framework/windows/CompositorCatchUp.h"
#include "framework/windows/MenuBarView.h"
#include "framework/windows/UnscaledView.h"
#include "framework/windows/WindowSystem.h"
#include "framework/windows/WindowWidgets.h"

namespace fw {
namespace {
// Shared by every window; callers compare it before and after a handler to tell whether that
// handler placed the focus.
int focusGiven = 0;
}  // namespace

Window::Window() {
  detail::Opened(*this);
  frame_ = detail::MakeFrame(*this);
  content_ = detail::MakeContent(*this);
  frame_->setCentralWidget(content_);
}

Window::~Window() {
  detail::Closed(*this);
  // byName_ holds raw pointers into controls_, so it is emptied before the controls are destroyed.
  byName_.clear();
  controls_.clear();
  // frame_ is a QPointer, so a frame Qt has already destroyed gives null here and the delete does
  // nothing.
  delete frame_.data();
}

void Window::Build() {
  try {
    Layout();
    if (!menuBar_ && Application::Current()) menuBar_ = Application::Current()->menuBar();
    // An unscaled window never gets a menu bar view, whatever hasMenuBar says.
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
  // Sized only after the controls and menu bar exist, so the fixed size includes them.
  FixSize();
  if (auto* app = dynamic_cast<QtApp*>(QCoreApplication::instance()); app && record_.paintsFirst)
    app->PaintFirst(frame_);
  // winId creates the native window, which the window-system watch, the compositor request and the
  // unscaled view's Follow all need.
  frame_->winId();  // the window system's frame is known from here on
  windowSystemWatch_ = detail::WatchWindowSystem(*this);
  if (record_.bypassCompositor) detail::AskCompositorToBypass(*frame_);
  compositorCatchUp_ = detail::KeepCompositorCurrent(*frame_);
  if (record_.backColor) detail::FillUnpainted(*frame_, *record_.backColor);
  if (unscaled_) unscaled_->Follow();
  Place();
  // Set before OnOpen so that a Close from inside it still runs OnClose.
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

void Window::ApplyRecord(const WindowRecord& record) {
  record_ = record;
  Qt::WindowFlags flags = Qt::Window;
  // Frames 0 and 9 keep plain Qt::Window.
  if (record.frame == 2) flags = Qt::Dialog;
  if (record.frame == 3) flags = Qt::Tool;
  // CustomizeWindowHint makes only the buttons asked for below appear.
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
  // The layout is activated first so that sizeHint counts the menu bar; a hint of 280x320 against
  // a record of 300x300 gives 300x320.
  frame_->resize(frame_->sizeHint().expandedTo(QSize(record.width, record.height)));
  if (record.unscaled)
    unscaled_ = std::make_unique<detail::UnscaledView>(*frame_, *content_, record.backColor.value_or(Qt::white));
}

void Window::AddControls(std::span<const ControlSpec> table) {
  for (const ControlSpec& row : table) {
    // Checked before the row is added, so "Btn" after "btn" fails and leaves only the earlier rows
    // built.
    if (FindOrNull(row.name))
      throw Failure("Window " + Title() + " has two controls named " + row.name + " (letter case is not told apart)");
    controls_.push_back(MakeControl(*this, row));
    byName_.insert(row.name.toCaseFolded(), controls_.back().get());
  }
}

void Window::SetTabOrder(std::initializer_list<QString> names) {
  QWidget* previous = nullptr;
  for (const QString& name : names) {
    // Find throws on an unknown name; the first name only becomes the previous widget.
    QWidget* widget = Find(name).widget();
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

QString Window::Title() const { return frame_->windowTitle(); }
void Window::SetTitle(const QString& title) { frame_->setWindowTitle(title); }

void Window::Close() {
  // A second Close, including one made from inside OnClose, returns at once.
  if (closing_) return;
  closing_ = true;
  StopTimers();
  struct Finish {
    Window* window;
    // This destructor runs when Close leaves, whether OnClose returned or threw.
    ~Finish() {
      // Open until the close handler has returned, whether or not it failed.
      detail::Closed(*window);
      window->life_.reset();
      if (window->frame_) window->Hide();
      window->deleteLater();
      // NoWindowLeft is sent only for the last window and not during a close of all windows.
      if (WindowCount() == 0 && !detail::ClosingAll() && Application::Current())
        Application::Current()->NoWindowLeft(typeid(*window));
    }
  } finish{this};
  // A Close from a failed Build skips OnClose, since built_ is still false.
  if (built_) OnClose();
}

void Window::CloseBoxPressed() {
  if (!CancelClose()) Close();
}

void Window::StopTimers() {
  for (auto& control : controls_) control->WindowClosing();
}

bool Window::MenuBarVisible() const {
  const QWidget* bar = frame_->menuWidget();
  // isVisibleTo answers for the bar itself, even while the frame is hidden.
  return bar && bar->isVisibleTo(frame_);
}

void Window::SetMenuBarVisible(bool visible) {
  QWidget* bar = frame_->menuWidget();
  if (!bar || visible == bar->isVisibleTo(frame_)) return;
  bar->setVisible(visible);
  // Refits the fixed size to the bar's new presence.
  FixSize();
}

void Window::SetMenuBar(MenuBar* bar) { menuBar_ = bar; }

QWidget* Window::Handle() const { return frame_; }
QWidget* Window::Content() const { return content_; }

void Window::SetFocus() {
  NoteFocusGiven();
  content_->setFocus(Qt::OtherFocusReason);
}

int Window::FocusGiven() { return focusGiven; }
void Window::NoteFocusGiven() { ++focusGiven; }

void Window::KeysToMap() {
  QWidget* focus = frame_->focusWidget();
  // Moves the focus from a control to the content without calling NoteFocusGiven, so it is not
  // counted.
  if (focus && content_->isAncestorOf(focus)) content_->setFocus(Qt::OtherFocusReason);
}

Control* Window::FindOrNull(const QString& name) const { return byName_.value(name.toCaseFolded()); }

Control& Window::Find(const QString& name) const {
  if (Control* control = FindOrNull(name)) return *control;
  throw NilObjectException(("No control named " + name + " on window " + Title()).toStdString());
}

}  // namespace fw
