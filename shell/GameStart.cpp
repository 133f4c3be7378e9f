// Starting a game from the set-up window.
#include "common/DbAction.h"
#include "common/Schema.h"
#include "consoles/core/wdw_ScoreControl.h"
#include "framework/Controls.h"
#include "framework/Keyboard.h"
#include "framework/Text.h"
#include "graphics/Scripts.h"
#include "graphics/TeamNames.h"
#include "shell/FormPieces.h"
#include "shell/wdw_SelectSport.h"
#include "shell/wdw_loading.h"

namespace {

// The sports a game can be started for: the team presentation and the console.
struct Sport {
  // Compared through fw::SameText with the text of the sport popup.
  const char* word;
  void (*presentTeams)();
  fw::Window& (*console)();
};

// A console opens only through a match in this table.
const Sport kSports[] = {
    {"Basic", Scripts::BasicNames, []() -> fw::Window& { return fw::Single<wdw_ScoreControl>(); }},
};

}  // namespace

void wdw_SelectSport::btn_selectsport_Action() { SubmitSport(); }

bool wdw_SelectSport::pop_selectsport_KeyDown(const QString&) {
  // Only the Return key submits from the popup.
  if (fw::AsyncKeyDown(fw::vk::Return)) SubmitSport();
  return false;
}

void wdw_SelectSport::SubmitSport() {
  wdw_SelectSport& setUp = fw::Single<wdw_SelectSport>();
  fw::Window* previous = Scripts::CurrentWindow.get();
  // The previous window is closed only if it is another window and more than one window is open.
  if (previous && previous != &setUp && fw::WindowCount() > 1) previous->Close();

  // The set-up values are copied into the shared Scripts fields before the sport's presentTeams
  // runs.
  Scripts::Home = setUp.Get<fw::ComboBox>("edit_home").Text();
  Scripts::HomeColor = setUp.Get<fw::Shape>("btn_homecolor").FillColor();
  Scripts::Away = setUp.Get<fw::ComboBox>("edit_away").Text();
  Scripts::AwayColor = setUp.Get<fw::Shape>("btn_awaycolor").FillColor();
  Scripts::PeriodTime = fw::ToInt32(fw::Val(setUp.Get<fw::ComboBox>("cbx_period").Text()));
  Scripts::Venue = setUp.Get<fw::ComboBox>("cbx_venue").Text();
  Scripts::Net = setUp.Get<fw::ComboBox>("cbx_network").Text();

  // The progress window is shown before the stats reset and the team presentation.
  fw::Single<wdw_loading>().Show();

  if (setUp.Get<fw::CheckBox>("chk_resetstats").Value()) {
    // The stats are reset only when the box is ticked and the operator confirms.
    if (Confirm("Are you sure you want to remove all previously stored in-game stats for these teams?",
                "This will not remove any bio information or season statistics!", "OK"))
      setUp.ResetStats();
  }

  const QString sportText = setUp.Get<fw::PopupMenu>("pop_selectsport").Text();
  for (const Sport& sport : kSports) {
    if (!fw::SameText(sportText, sport.word)) continue;
    setUp.Hide();
    // If the presentation throws, the progress window is closed and the set-up shown again before
    // rethrowing, so the caller still sees the failure.
    try {
      sport.presentTeams();
    } catch (...) {
      // The operator gets the set-up back rather than a stuck progress window.
      if (auto* loading = fw::IfOpen<wdw_loading>()) loading->Close();
      setUp.Show();
      throw;
    }
    // The console is shown before the set-up is closed.
    sport.console().Show();
    setUp.Close();
    return;
  }
}

void wdw_SelectSport::ResetStats() {
  // An empty result means the sport has no statistics table, and nothing is reset.
  const std::optional<QString> table = common::SportTable(Get<fw::PopupMenu>("pop_selectsport").Text());
  if (!table) return;  // "Basic" keeps no statistics
  // One statement: the game's counts of both teams go to zero together or not at all.
  QStringList zeroes;
  for (const QString& column : common::GameStatColumns) zeroes << column + "=0";
  common::DbAction action;
  // The team names are bound to the two placeholders, while the table and column names are put
  // into the text with arg; Check runs after Execute.
  action.Execute(QString("UPDATE %1 SET %2 WHERE %3 IN (?, ?)").arg(*table, zeroes.join(','), common::column::Team),
                 {Get<fw::ComboBox>("edit_home").Text(), Get<fw::ComboBox>("edit_away").Text()});
  action.Check();
}
