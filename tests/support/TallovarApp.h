#pragma once
// The main program's application object for tests that need menus, made
// once per binary as the program makes it at start.
#include "tallovar/shell/Scoreboard.h"

inline Scoreboard& TallovarApp() {
  static Scoreboard& app = []() -> Scoreboard& {
    Scoreboard& created = _NewAppInstance();
    _ApplicationAddMenuHandlers(created);
    return created;
  }();
  return app;
}
