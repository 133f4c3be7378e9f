// The console's half of a new game's team presentation: the short names in
// capitals in the preview, on the team radios and on the score buttons.
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/RunHandlers.h"
#include "tallovar/consoles/core/ScoreConsole.h"

namespace {

// One side's controls on a console.
struct Side {
  const char* preview;
  const char* timeoutRadio;
  const char* statsRadio;
  const char* buttonPrefix;  // "btn_home" / "btn_Away"
};

const Side kHome{"txt_Home", "rbtn_tohome", "rbtn_statshome", "btn_home"};
const Side kAway{"txt_Away", "rbtn_toaway", "rbtn_statsaway", "btn_Away"};

}  // namespace

void ScoreConsole::PresentTeams(const GameTeams& teams, const ConsoleTeamControls& controls) {
  const auto present = [&](const Side& side, const QString& shortName, bool home) {
    const QString name = fw::Literal(fw::Uppercase(shortName));  // shown exactly as typed
    Get<fw::Label>(side.preview).SetText(name);
    if (controls.timeoutRadios) Get<fw::RadioButton>(side.timeoutRadio).SetCaption(name);
    auto& stats = Get<fw::RadioButton>(side.statsRadio);
    stats.SetCaption(name);
    if (home) run_handler::RunOn(stats);
    for (const char* sign : {"p", "m"})
      for (const char* amount : {"1", "2", "3", "6"}) {
        if (QString(amount) == "6" && !controls.sixPointButtons) continue;
        Get<fw::PushButton>(QString(side.buttonPrefix) + sign + amount)
            .SetCaption(name + (QString(sign) == "p" ? "+" : "-") + amount);
      }
  };
  present(kHome, teams.homeShort, true);
  present(kAway, teams.awayShort, false);
}
