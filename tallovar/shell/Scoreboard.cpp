#include "tallovar/shell/Scoreboard.h"

#include "framework/input/OperatorAction.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/shell/ChangeSport.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tallovar/shell/wdw_about.h"

bool Scoreboard::_ChangeSport_Action() {
  RunChangeSport();
  return false;
}

bool Scoreboard::_AboutTallovar_Action() {
  fw::Single<wdw_about>().Show();
  return false;
}

bool Scoreboard::_SetFavorites_Action() {
  fw::Single<wdw_SetFavorites>().Show();
  return false;
}

void Scoreboard::NoWindowOpen() {
  if (LastClosed() == typeid(wdw_SelectSport))
    Quit();
  else
    fw::Single<wdw_SelectSport>().Show();
}

Scoreboard& _NewAppInstance() {
  auto* app = new Scoreboard();  // lives for the run
  app->SetMenuBar(&MainMenu::Instance());
  app->SetLastWindowClosed([app] { app->NoWindowOpen(); });
  return *app;
}

void _ApplicationAddMenuHandlers(Scoreboard& app) {
  app.AddMenuHandler("ChangeSport", [&app] { return app._ChangeSport_Action(); });
  app.AddMenuHandler("AboutTallovar", [&app] { return app._AboutTallovar_Action(); });
  app.AddMenuHandler("SetFavorites", [&app] { return app._SetFavorites_Action(); });
}

void _MakeDefaultView() {
  // Starting the program is the operator's action: a file its first window cannot read
  // is told in a box before the window, not in a notice the window would cover.
  const fw::OperatorAction start;
  fw::Single<wdw_SelectSport>();
}
