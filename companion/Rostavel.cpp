#include "companion/Rostavel.h"

#include "common/DbAction.h"
#include "companion/MenuBar1.h"
#include "companion/wdw_about.h"
#include "companion/wdw_selectsport.h"
#include "framework/app/EditCommands.h"
#include "framework/base/Failure.h"

namespace rostavel {

// Every window closes, so no window stays at work on the sport being left.
bool Rostavel::_ChangeSport_Action() {
  while (fw::WindowCount() > 0) fw::WindowAt(0)->Close();
  fw::Single<wdw_selectsport>().Show();
  return false;
}

bool Rostavel::_AboutRostavel_Action() {
  fw::Single<wdw_about>().Show();
  return false;
}

Rostavel& App() {
  auto* app = dynamic_cast<Rostavel*>(fw::Application::Current());
  if (!app) throw fw::NilObjectException("Rostavel's application object does not exist");
  return *app;
}

Rostavel& _NewAppInstance() {
  auto* app = new Rostavel();  // lives for the run
  app->SetMenuBar(&MenuBar1::Instance());
  // Without a window there is no menu bar to go on from: the framework ends the program
  // once the last window has closed.
  return *app;
}

void _ApplicationAddMenuHandlers(Rostavel& app) {
  app.AddMenuHandler("AboutRostavel", [&app] { return app._AboutRostavel_Action(); });
  app.AddMenuHandler("ChangeSport", [&app] { return app._ChangeSport_Action(); });
  fw::AddEditMenuHandlers(app);
}

void _MakeDefaultView() {
  fw::Single<wdw_selectsport>();
  // The selection reads nothing: a file that cannot be opened is told now, before a
  // roster is typed for it.
  common::DbAction::TellIfNotConnected();
}

}  // namespace rostavel
