// The statistics every sport's console shares, tried on each console with
// statistics.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/consoles/ConsoleFixture.h"

namespace {

using StatsTest = ConsoleTest;

// Opens a console as a game start does, with the demo teams presented.
template <class Console>
ScoreConsole& OpenWithTeams() {
  fw::Single<wdw_Scoreboard>();
  auto& console = fw::Single<Console>();
  ui::Settle();
  GameTeams teams;
  teams.homeShort = "marr";
  teams.awayShort = "sto";
  console.PresentTeams(teams, {.timeoutRadios = true, .sixPointButtons = false});
  return console;
}

struct Sport {
  const char* name;
  ScoreConsole& (*open)();
  const char* firstPlayer;
};
constexpr Sport kSports[] = {
    {"Football", &OpenWithTeams<wdw_ScoreControl_Football>, "Brody Keswick"},
    {"Basketball", &OpenWithTeams<wdw_ScoreControl_Basketball>, "Desmond Achterberg"},
};

// Leaving the Stats Bar radio, pressed by the operator, puts the custom field
// away; the typed line stays the preview.
TEST_F(StatsTest, LeavingTheStatsBarRadioPutsTheCustomFieldAway) {
  Scripts::Home = "Marrowfield Comets";
  Scripts::Away = "St. Orlan's Harriers";
  for (const Sport& sport : kSports) {
    SCOPED_TRACE(sport.name);
    ScoreConsole& console = sport.open();
    const auto click = [&console](const char* name) { ui::Click(console.Find(name)); };
    click("rbtn_dropdown");
    click("rbtn_custom");
    ui::Type(console.Find("edit_custom"), "Career high");
    click("rbtn_dropdown");  // on already: nothing changes yet
    EXPECT_TRUE(console.Find("edit_custom").Visible());
    click("txt_time");
    EXPECT_FALSE(console.Find("edit_custom").Visible());
    EXPECT_EQ(console.Get<fw::Label>("txt_stats").Text(), QString(sport.firstPlayer) + ": Career high");
    ui::CloseAllWindows();
  }
}

}  // namespace
