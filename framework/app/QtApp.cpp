#include "framework/app/QtApp.h"

#include <QKeyEvent>
#include <QWindow>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "framework/app/QtPlatform.h"
#include "framework/app/SessionBus.h"
#include "framework/input/Keyboard.h"
#include "framework/input/OperatorAction.h"

namespace fw {

// On X, windows are drawn into the server through the connection, not through
// memory shared with it: with shared memory every repaint first waits for the
// server to let go of the last one (a round trip, at times several milliseconds
// while the server is busy), and a click's new score reached the screen in up to
// 17-22 ms at p99 against 5 ms this way; the repaints here are small, and the
// copy costs less than the wait. A setting made outside the program stands.
//
// A platform that cannot start is said in one line and the program ends, before
// Qt would abort in the application's constructor.
//
// The session bus is asked meanwhile: a program without one goes on as such
// (SessionBus.h).
detail::DisplaySettings::DisplaySettings(int argc, char** argv) {
  SessionBus bus;
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  if (const auto lacking = ChooseQtPlatform(argc, argv)) {
    std::fprintf(stderr, "%s\n", lacking->c_str());
    std::exit(EXIT_FAILURE);
  }
  bus.Settle();
}

// The heap keeps up to 16 MiB that it frees at its top instead of handing it back to
// the system at once: a line edit lays its whole text out again at every key, taking
// and freeing some hundred kilobytes for a long text, and giving them back each time
// (with the page faults and the flush of every core's address cache that follow)
// cost more than the layout: a key in a field of 4,000 characters took 3.6 ms at the
// median, 1.1 ms this way.
QtApp::QtApp(int& argc, char** argv) : DisplaySettings(argc, argv), QApplication(argc, argv) {
  constexpr int kKeptAtTop = 16 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
}

bool QtApp::notify(QObject* receiver, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::Timer || type == QEvent::MetaCall) {
    // A timer or a queued call runs on its own, also while an action waits on a box.
    const NoOperatorAction onItsOwn;
    return Deliver(receiver, event);
  }
  if (type == QEvent::KeyPress && event->spontaneous()) receiver = KeyReceiver(receiver);
  const bool input = event->spontaneous() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                                              type == QEvent::KeyPress);
  if (!input) return Deliver(receiver, event);
  // A click, or a key that reaches a widget other than a field, is an action of
  // the operator; a key typed into a field is not: the look-ups that follow typing
  // run on their own.
  std::optional<OperatorAction> action;
  const auto* widget = qobject_cast<const QWidget*>(receiver);
  if (type != QEvent::KeyPress || (widget && !widget->testAttribute(Qt::WA_InputMethodEnabled)))
    action.emplace(widget ? widget->window() : TopLevelOf(receiver));
  // The window system hands an input event to a window, which passes it on to
  // its widget: once the outer delivery is done, the operator's action has run.
  ++inputDepth_;
  const bool result = Deliver(receiver, event);
  if (--inputDepth_ == 0) PaintFirstWindows();
  return result;
}

// The program's top-level widget a window of the window system's stands for.
const QWidget* QtApp::TopLevelOf(const QObject* window) {
  for (const QWidget* top : topLevelWidgets())
    if (top->windowHandle() == window) return top;
  return nullptr;
}

void QtApp::PassKeysOn(QWidget* from, QWidget* to) {
  keysFrom_ = from;
  keysTo_ = to;
}

// The window system hands a key to the window that has the keyboard, and Qt passes
// it on to that window's focused widget. Only presses act here; the keys' state is the
// program's whichever window a release reaches.
QObject* QtApp::KeyReceiver(QObject* receiver) const {
  if (!keysFrom_ || !keysTo_ || !keysTo_->isVisible() || receiver != keysFrom_->windowHandle()) return receiver;
  return keysTo_->windowHandle();
}

void QtApp::PaintFirstWindows() {
  std::erase_if(paintFirst_, [](const QPointer<QWidget>& window) { return window.isNull(); });
  for (const QPointer<QWidget>& window : paintFirst_)
    if (window) sendPostedEvents(window, QEvent::UpdateRequest);
}

bool QtApp::Deliver(QObject* receiver, QEvent* event) {
  const auto type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && event != inFlight_) {
    // A window forwards the same event to its widget: only the outer call acts.
    QEvent* outer = inFlight_;
    inFlight_ = event;
    auto* key = static_cast<QKeyEvent*>(event);
    keyboard::Track(*key);
    // A key pressed while another program had the keyboard reaches no shortcut,
    // handler or field.
    bool handled = keyboard::ActsOnNothing() || HeldIntoQuestion();
    if (!handled && type == QEvent::KeyPress && keyWatcher_) handled = keyWatcher_(*key);
    const bool result = handled || QApplication::notify(receiver, event);
    keyboard::Done();
    inFlight_ = outer;
    return result;
  }
  // The keys are known again from their next event once the keyboard has been away:
  // with another program, with a question that blocks the window they went to (Qt
  // hands a blocked window no key event, so a key that came up meanwhile, behind the
  // press that asked, would otherwise stay down), or on its way from one window to
  // another (a key that comes up as a question closes may reach no window at all).
  const auto* widget = receiver->isWidgetType() ? static_cast<const QWidget*>(receiver) : nullptr;
  if (widget && widget->isWindow() && widget->isModal()) {
    if (type == QEvent::Show) QuestionShown(*widget);
    if (type == QEvent::Hide && !event->spontaneous()) QuestionGone(*widget);  // not minimised
  }
  if (type == QEvent::WindowDeactivate && widget == keysFrom_) keysFrom_ = nullptr;
  if (type == QEvent::ApplicationDeactivate || type == QEvent::WindowBlocked ||
      (type == QEvent::WindowActivate && widget && widget->isWindow()))
    keyboard::LoseKeyboard();
  return QApplication::notify(receiver, event);
}

// A question answers only keys pressed while it is up: a key held down as it came
// (the Return that asked it, say) would otherwise answer it with its repeats, before
// the operator has read it.
void QtApp::QuestionShown(const QWidget& question) {
  std::erase_if(questions_, [](const Question& shown) { return shown.window.isNull(); });
  questions_.push_back({const_cast<QWidget*>(&question), keyboard::PressesSoFar(), activeWindow()});
}

// An answered question hands the keyboard back to the window it was asked from. The
// window manager would give it to the window of the program it last gave it to: that
// may be another, the air above all, given the keyboard by a busy window manager
// mapping it late while the question was up, and the console then took no key.
// Nothing is taken from another program, nor from a window the answer opens next.
void QtApp::QuestionGone(const QWidget& question) {
  const auto asked = std::find_if(questions_.begin(), questions_.end(),
                                  [&](const Question& shown) { return shown.window == &question; });
  if (asked == questions_.end()) return;
  const QPointer<QWidget> from = asked->askedFrom;
  questions_.erase(asked);  // shown again, it is a question of its own
  if (from && from->isVisible() && focusWindow() && focusWindow() != from->windowHandle()) from->activateWindow();
}

bool QtApp::HeldIntoQuestion() const {
  const QWidget* question = activeModalWidget();
  if (!question) return false;  // a question gone leaves its mark behind as a null
  for (const Question& shown : questions_)
    if (shown.window == question) return keyboard::RepeatsPressBefore(shown.pressesBefore);
  return false;
}

}  // namespace fw
