#pragma once
#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/base/MainMenu.h"

// The about box: name, version line, notices and the logo.
class wdw_about : public AsyncDragWindow, public MenuItemAccessors<wdw_about> {
 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
};
