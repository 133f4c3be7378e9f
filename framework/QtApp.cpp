#include "framework/QtApp.h"

#include <QKeyEvent>

#include "framework/Keyboard.h"

namespace fw {

QtApp::QtApp(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApp::notify(QObject* receiver, QEvent* event) {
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
