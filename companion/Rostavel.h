#pragma once
#include <QString>

#include "framework/app/Application.h"
#include "framework/windows/Window.h"

namespace rostavel {

// Rostavel's application object: the sport chosen in "Select Options" and the window
// that opened last.
class Rostavel : public fw::Application {
 public:
  QString Sport;
  fw::WeakWindow CurrentWindow;

  bool _ChangeSport_Action();
  bool _AboutRostavel_Action();
};

// The application object; a failure before it exists.
Rostavel& App();

// Start-up: the application object with its menu bar, its menu handlers, then the
// sport selection window, and a database file that cannot be opened told.
Rostavel& _NewAppInstance();
void _ApplicationAddMenuHandlers(Rostavel& app);
void _MakeDefaultView();

}  // namespace rostavel
