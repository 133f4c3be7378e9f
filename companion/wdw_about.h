#pragma once
#include "companion/RosterWindow.h"

namespace rostavel {

// "About Rostavel": the program's name, its version and the logo.
class wdw_about : public RosterWindow {
 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
};

}  // namespace rostavel
