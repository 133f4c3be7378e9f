#include "framework/app/QtApp.h"
#include "framework/windows/Window.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"

int main(int argc, char** argv) {
  fw::QtApp qt(argc, argv);
  qt.setApplicationName("Tallovar");
  qt.setApplicationVersion(TALLOVAR_VERSION);
  Scoreboard& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
  fw::Single<wdw_SelectSport>();
  return app.Run();
}
