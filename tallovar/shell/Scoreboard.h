#pragma once
#include "framework/app/Application.h"

// The main program's application object: it owns the three application-wide
// menu commands, whichever window is in front.
class Scoreboard : public fw::Application {
 public:
  bool _ChangeSport_Action();
  bool _AboutTallovar_Action();
  bool _SetFavorites_Action();

  // The program never runs without a window (on Linux it could then only be
  // killed): when the last one closes the set-up window comes back, unless it
  // was the set-up window itself, which ends the program.
  void NoWindowOpen();
};

// Creates the application object and gives it the menu bar.
Scoreboard& _NewAppInstance();
// Binds the menu handlers by item name.
void _ApplicationAddMenuHandlers(Scoreboard& app);
// Opens the first window, the set-up window, as the operator starts the program.
void _MakeDefaultView();
