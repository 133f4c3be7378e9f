#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace fw {

// The Qt application every program and test binary runs on. It sees each key
// event exactly once, before any widget, whatever route the event takes.
class QtApp : public QApplication {
 public:
  QtApp(int& argc, char** argv);

  // Returns true to swallow the key event.
  using KeyWatcher = std::function<bool(QKeyEvent&)>;
  void SetKeyWatcher(KeyWatcher watcher) { keyWatcher_ = std::move(watcher); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  KeyWatcher keyWatcher_;
  QEvent* inFlight_ = nullptr;
};

}  // namespace fw
