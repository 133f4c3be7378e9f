/*
 * Makes the Qt application, then the Rostavel instance, its menu handlers and its default view, in
 * that order, and runs it.
 */
#include "companion/Rostavel.h"
#include "framework/app/QtApp.h"

int main(int argc, char** argv) {
  fw::QtApp qt(argc, argv);
  qt.setApplicationName("Rostavel");
  qt.setApplicationVersion(ROSTAVEL_VERSION);
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  rostavel::_MakeDefaultView();
  return app.Run();
}
