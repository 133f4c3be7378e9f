#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace fw {

namespace detail {
// What the display connection is told before the application makes it, the
// platform it is made on (QtPlatform.h), and whether there is a session bus
// (SessionBus.h).
struct DisplaySettings {
  DisplaySettings(int argc, char** argv);
};
}  // namespace detail

// The Qt application every program and test binary runs on. It sees each key
// event exactly once, before any widget, whatever route the event takes.
class QtApp : private detail::DisplaySettings, public QApplication {
 public:
  QtApp(int& argc, char** argv);

  // Returns true to swallow the key event.
  using KeyWatcher = std::function<bool(QKeyEvent&)>;
  void SetKeyWatcher(KeyWatcher watcher) { keyWatcher_ = std::move(watcher); }

  // The window's repaints go out as soon as an operator's press, release or key
  // has been handled, ahead of every other window's: what goes on air does not
  // wait behind the repaint of the button that was clicked.
  void PaintFirst(QWidget* window) { paintFirst_.emplace_back(window); }

  // The window manager gave `from` the keyboard, which the program hands back to `to`:
  // until `from` loses it, a key that reaches `from` was typed for `to` and goes there.
  void PassKeysOn(QWidget* from, QWidget* to);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  bool Deliver(QObject* receiver, QEvent* event);
  void PaintFirstWindows();
  void QuestionShown(const QWidget& question);
  void QuestionGone(const QWidget& question);
  bool HeldIntoQuestion() const;  // the key event repeats a key held down as its question came
  QObject* KeyReceiver(QObject* receiver) const;
  static const QWidget* TopLevelOf(const QObject* window);

  std::vector<QPointer<QWidget>> paintFirst_;
  int inputDepth_ = 0;  // input events being delivered, one inside the other
  KeyWatcher keyWatcher_;
  QEvent* inFlight_ = nullptr;
  QPointer<QWidget> keysFrom_, keysTo_;  // see PassKeysOn
  // The questions up, each with the keys pressed before it came and the window that
  // had the keyboard as it came.
  struct Question {
    QPointer<QWidget> window;
    int pressesBefore;
    QPointer<QWidget> askedFrom;
  };
  std::vector<Question> questions_;
};

}  // namespace fw
