#pragma once
#include "framework/windows/Window.h"

namespace rostavel {

// What every Rostavel window does: it becomes the application's current window as it opens.
class RosterWindow : public fw::Window {
 protected:
  virtual void Event_Open() {}

 private:
  void OnOpen() final;
};

}  // namespace rostavel
