#pragma once
#include "framework/Window.h"

namespace rostavel {

// What every Rostavel window does: it becomes the application's current window as it
// opens, and the program ends once the last window has closed.
class RosterWindow : public fw::Window {
 protected:
  virtual void Event_Open() {}

 private:
  void OnOpen() final;
  void OnClose() final;
};

}  // namespace rostavel
