#pragma once
#include <QTimer>
#include <functional>

#include "framework/windows/Window.h"

namespace rostavel {

// What every Rostavel window does: it becomes the application's current window as it
// opens, and what it reads from the database never holds the event loop while another
// program holds the file.
class RosterWindow : public fw::Window {
 protected:
  virtual void Event_Open() {}

  // A look-up that meets the database file held by another program is tried again every
  // tenth of a second, the window answering and painting meanwhile, for as long as a
  // statement waits for a held file; the last try tells what it meets. `attempt` is told
  // whether it is the last try, and returns whether it met the held file. The pointer
  // shows the window waiting. A look-up started anew replaces the one still trying.
  void RetryWhileHeld(std::function<bool(bool last)> attempt);
  // Whether a look-up is waiting for its next try.
  bool Retrying() const { return again_.isActive(); }
  // The pointer shows the window at work while it works (`working`) or waits for a try.
  void ShowPointer(bool working);

 private:
  void OnOpen() final;
  void TryAgain();

  QTimer again_;
  std::function<bool(bool last)> attempt_;
  int triesLeft_ = 0;
  int lookups_ = 0;  // look-ups started: one started by another's try replaces it
  bool working_ = false;
};

}  // namespace rostavel
