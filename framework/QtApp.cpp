#include "framework/QtApp.h"

#include <QKeyEvent>

#include "framework/Keyboard.h"

namespace fw {

QtApp::QtApp(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApp::notify(QObject* receiver, QEvent* event) {
  const auto type = event->type();
  const bool input = event->spontaneous() && (type == QEvent::MouseButtonPress ||
                                              type == QEvent::MouseButtonRelease || type == QEvent::KeyPress);
  if (!input) return Deliver(receiver, event);
  // The window system hands an input event to a window, which passes it on to
  // its widget: once the outer delivery is done, the operator's action has run.
  ++inputDepth_;
  const bool result = Deliver(receiver, event);
  if (--inputDepth_ == 0) PaintFirstWindows();
  return result;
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
    bool handled = false;
    if (type == QEvent::KeyPress && keyWatcher_) handled = keyWatcher_(*key);
    const bool result = handled || QApplication::notify(receiver, event);
    keyboard::Done();
    inFlight_ = outer;
    return result;
  }
  if (type == QEvent::ApplicationDeactivate) keyboard::Release();
  return QApplication::notify(receiver, event);
}

}  // namespace fw
