/*
 * Creates the application object with the shared menu bar and routes the About item's menu action
 * to a handler that shows the single about window.
 */
#include "shell/Scoreboard.h"

#include "shell/MainMenu.h"
#include "shell/wdw_about.h"

bool Scoreboard::_AboutTallovar_Action() {
  fw::Single<wdw_about>().Show();
  return false;
}

Scoreboard& _NewAppInstance() {
  auto* app = new Scoreboard();  // lives for the run
  app->SetMenuBar(&MainMenu::Instance());
  return *app;
}

void _ApplicationAddMenuHandlers(Scoreboard& app) {
  app.AddMenuHandler("AboutTallovar", [&app] { return app._AboutTallovar_Action(); });
}
