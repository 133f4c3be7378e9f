// Tallovar on a database file that is missing, empty, not a database, short of a
// table, read-only, locked by another program or deleted while it runs: each action
// tells it, the program stays usable and the file is left as it was.
#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {

wdw_SelectSport& SetUp() { return fw::Single<wdw_SelectSport>(); }
wdw_SetFavorites& Editor() { return fw::Single<wdw_SetFavorites>(); }


// A game start of the sport, from the set-up window.
filefault::Action GameStart(const char* name, const char* sport) {
  return {name, false, [sport](ScriptedDialogs&) { ui::Pick(SetUp().Find("pop_selectsport"), sport); },
          [] { ui::Click(SetUp().Find("btn_selectsport")); }};
}

// The away team's players listed on a football console (a game started first).
filefault::Action FootballPlayerList() {
  return {"a football player list", false,
          [](ScriptedDialogs& dialogs) {
            GameStart("", "Football").prepare(dialogs);
            ui::Click(SetUp().Find("btn_selectsport"));
          },
          [] {
            auto* console = fw::IfOpen<wdw_ScoreControl_Football>();
            ASSERT_NE(console, nullptr) << "the football game did not start";
            ui::Click(console->Find("rbtn_statsaway"));
          },
          "Football"};
}

const filefault::Action kActions[] = {
    GameStart("a football game start", "Football"),
    GameStart("a basketball game start", "Basketball"),
    FootballPlayerList(),
    {"a new network in the team editor", true, [](ScriptedDialogs&) { Editor(); },
     [] {
       Editor().Get<fw::ComboBox>("cbx_networkname").SetText("Apex");
       ui::Click(Editor().Find("btn_removenetwork12"));
     },
     "Network"},
};

class DatabaseFileFaults : public ::testing::TestWithParam<filefault::Case> {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_P(DatabaseFileFaults, EachActionTellsItAndTheProgramGoesOn) {
  for (const filefault::Action& action : kActions) filefault::Check(folder, dialogs, GetParam(), action);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, DatabaseFileFaults, ::testing::ValuesIn(filefault::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
