#include "tools/random_operator/Programs.h"

#include "companion/Rostavel.h"
#include "companion/wdw_selectsport.h"
#include "framework/Controls.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/Ui.h"

namespace randomop {
namespace {

// The window of that title when it is shown, else none.
fw::Window* Shown(const QString& title) {
  for (int i = 0; i < fw::WindowCount(); ++i)
    if (fw::Window* window = fw::WindowAt(i); window->Visible() && fw::SameText(window->Title(), title)) return window;
  return nullptr;
}

// The selection window, brought back with Change Sport when it is not shown; none
// when the command cannot be given now.
fw::Window* Selection(const QString& title) {
  if (fw::Window* shown = Shown(title)) return shown;
  RunMenuCommand("ChangeSport");
  return Shown(title);
}

void StartTallovar() {
  Scoreboard& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
  app.SetLastWindowClosed([] { fw::Single<wdw_SelectSport>(); });
  fw::Single<wdw_SelectSport>();
}

// A game start: a sport chosen on the set-up window and Enter clicked, from wherever
// the operator is (Change Sport brings the set-up window).
void GameStart(hostile::Random& random) {
  fw::Window* setUp = Selection("Select Sport");
  if (!setUp) return;
  PickRow(random, setUp->Find("pop_selectsport"));
  if (fw::IfOpen<wdw_SelectSport>() == setUp) ui::Click(setUp->Find("btn_selectsport"));
}

std::vector<ProgramAction> TallovarActions() {
  return {{"game start", 4, GameStart}, {"Change Sport", 2, [](hostile::Random&) { RunMenuCommand("ChangeSport"); }}};
}

void StartRostavel() {
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  app.SetLastWindowClosed([] { rostavel::_MakeDefaultView(); });
  rostavel::_MakeDefaultView();
}

// The entry or search window for a sport, chosen on "Select Options".
void OpenRosterWindow(hostile::Random& random) {
  fw::Window* select = Selection("Select Options");
  if (!select) return;
  PickRow(random, select->Find("popm_selectsport"));
  if (fw::IfOpen<rostavel::wdw_selectsport>() == select)
    ui::Click(select->Find(hostile::Pick(random, 0, 1) ? "btn_addplayerinformation" : "BevelButton1"));
}

std::vector<ProgramAction> RostavelActions() {
  return {{"roster window", 4, OpenRosterWindow},
          {"Change Sport", 1, [](hostile::Random&) { RunMenuCommand("ChangeSport"); }}};
}

const Program kPrograms[] = {{"Tallovar", StartTallovar, TallovarActions},
                             {"Rostavel", StartRostavel, RostavelActions}};

}  // namespace

const Program* FindProgram(const QString& name) {
  for (const Program& program : kPrograms)
    if (fw::SameText(program.name, name)) return &program;
  return nullptr;
}

std::vector<const Program*> Programs() { return {&kPrograms[0], &kPrograms[1]}; }

}  // namespace randomop
