/*
 * The same start-up for Tallovar: Qt application, then Scoreboard instance, menu handlers, default
 * view, then Run.
 */
#include "framework/app/QtApp.h"
#include "tallovar/shell/Scoreboard.h"

int main(int argc, char** argv) {
  fw::QtApp qt(argc, argv);
  qt.setApplicationName("Tallovar");
  qt.setApplicationVersion(TALLOVAR_VERSION);
  Scoreboard& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
  _MakeDefaultView();
  return app.Run();
}
