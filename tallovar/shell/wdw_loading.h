#pragma once
#include "framework/windows/Window.h"

// The progress window shown while a game is being set up. Not a drag window.
class wdw_loading : public fw::Window {
 protected:
  void Layout() override;
  void CreateControls() override;
};
