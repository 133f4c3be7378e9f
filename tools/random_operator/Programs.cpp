/*
 * Declares the two programs the random operator can run, in a fixed table. Each entry holds a
 * function that makes the application object and its first window, a function that lists the
 * program's own actions, and an optional end-of-run check. FindProgram and Programs both return
 * pointers into that one table.
 */
#include "tools/random_operator/Programs.h"

#include "companion/Rostavel.h"
#include "companion/wdw_selectsport.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/Ui.h"
#include "tools/random_operator/Gestures.h"
#include "tools/random_operator/TallovarActions.h"

namespace randomop {
namespace {

void StartTallovar() {
  Scoreboard& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
  // Closing the last window brings the sport selection window back, so the run never ends by
  // quitting.
  app.SetLastWindowClosed([] { fw::Single<wdw_SelectSport>(); });
  _MakeDefaultView();
}

QString ChangeSportCommand(hostile::Random&, const About&) {
  RunMenuCommand("ChangeSport");
  return {};
}

std::vector<ProgramAction> TallovarActions() {
  return {{"game start", 4, GameStart},
          {"Change Sport", 2, ChangeSportCommand},
          {"count", 8, CountStats},
          {"favourites", 4, EditFavorites}};
}

void StartRostavel() {
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  // The default view is made again whenever the last window closes, as well as once at start.
  app.SetLastWindowClosed([] { rostavel::_MakeDefaultView(); });
  rostavel::_MakeDefaultView();
}

// The entry or search window for a sport, chosen on "Select Options".
QString OpenRosterWindow(hostile::Random& random, const About&) {
  fw::Window* select = Selection("Select Options");
  // A missing window gives a note for the log, not a failure.
  if (!select) return " (no selection window)";
  const QString sport = PickRow(random, select->Find("popm_selectsport"));
  // Picking a row can close or replace the window, so a button is clicked only while that same
  // selection window is still the open one. Either button is chosen with even odds.
  if (fw::IfOpen<rostavel::wdw_selectsport>() == select)
    ui::Click(select->Find(hostile::Pick(random, 0, 1) ? "btn_addplayerinformation" : "BevelButton1"));
  return sport;
}

std::vector<ProgramAction> RostavelActions() {
  return {{"roster window", 4, OpenRosterWindow}, {"Change Sport", 1, ChangeSportCommand}};
}

// Rostavel's windows show what a search or an entry just read or wrote: none of them
// edits stored figures in place.
const Program kPrograms[] = {{"Tallovar", StartTallovar, TallovarActions, CheckTallovarEditors},
                             {"Rostavel", StartRostavel, RostavelActions, nullptr}};

}  // namespace

const Program* FindProgram(const QString& name) {
  for (const Program& program : kPrograms)
    if (fw::SameText(program.name, name)) return &program;
  // No match gives nullptr.
  return nullptr;
}

// Both pointers come in table order.
std::vector<const Program*> Programs() { return {&kPrograms[0], &kPrograms[1]}; }

}  // namespace randomop
