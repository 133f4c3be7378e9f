// Every database action of the set-up window, the team editor and the console,
// with each of its statements in turn made to fail: the operator is told once,
// and the database holds either what it held before or the whole result.
#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/StatementSweep.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {

void Pick(fw::Control& list, const QString& row) {
  auto* box = static_cast<QComboBox*>(list.widget());
  emit box->activated(box->findText(row));
}

wdw_SelectSport& SetUp() { return fw::Single<wdw_SelectSport>(); }
wdw_SetFavorites& Editor() { return fw::Single<wdw_SetFavorites>(); }
void Press(fw::Window& window, const char* button) { ui::Click(window.Find(button)); }

using sweep::Action;

// A football game started from the set-up window with the demo teams, its console.
wdw_ScoreControl_Football& FootballGame() {
  if (auto* open = fw::IfOpen<wdw_ScoreControl_Football>()) return *open;
  Pick(SetUp().Find("pop_selectsport"), "Football");
  Press(SetUp(), "btn_selectsport");
  return *fw::IfOpen<wdw_ScoreControl_Football>();
}

// The statistics line the console previews.
QString Preview() { return FootballGame().Get<fw::Label>("txt_stats").Text(); }

const Action kActions[] = {
    {"set-up opening", [](ScriptedDialogs&) {}, [] { SetUp(); }},
    {"home team choice", [](ScriptedDialogs&) { SetUp(); }, [] { Pick(SetUp().Find("edit_home"), "Kestwood Pines"); }},
    {"away team choice", [](ScriptedDialogs&) { SetUp(); },
     [] { Pick(SetUp().Find("edit_away"), "St. Orlan's Harriers"); }},
    {"statistics reset",
     [](ScriptedDialogs& dialogs) {
       Pick(SetUp().Find("pop_selectsport"), "Basketball");
       ui::Click(SetUp().Find("chk_resetstats"));
       dialogs.answerAlert(fw::AlertButton::Alternate);
     },
     [] { SetUp().SubmitSport(); }},
    {"team editor opening", [](ScriptedDialogs&) {}, [] { Editor(); }},
    {"team choice in the editor", [](ScriptedDialogs&) { Editor(); },
     [] { Pick(Editor().Find("cbx_teamname"), "Kestwood Pines"); }},
    {"adding a default team with venues",
     [](ScriptedDialogs&) {
       Editor().Get<fw::ComboBox>("cbx_teamname").SetText("Alder Hollow Owls");
       Editor().Get<fw::EditField>("edit_shortnamefavorite").SetText("ALDER");
       Editor().Get<fw::ListBox>("lbox_venuefavorites").SetCell(0, 0, "Owl Hall");
       Editor().Get<fw::ListBox>("lbox_venuefavorites").SetCell(1, 0, "Alder Field");
       Editor().Get<fw::CheckBox>("ch_defaultteam").SetValue(true);
     },
     [] { Press(Editor(), "btn_addfavorite"); }},
    {"removing a team with its venues",
     [](ScriptedDialogs& dialogs) {
       Pick(Editor().Find("cbx_teamname"), "Marrowfield Comets");
       dialogs.answerAlert(fw::AlertButton::Alternate);
     },
     [] { Press(Editor(), "btn_removenetwork2"); }},
    {"adding a network", [](ScriptedDialogs&) { Editor().Get<fw::ComboBox>("cbx_networkname").SetText("Apex"); },
     [] { Press(Editor(), "btn_removenetwork12"); }},
    {"removing a sponsor",
     [](ScriptedDialogs& dialogs) {
       auto& box = Editor().Get<fw::ComboBox>("cbx_sponsorname");
       box.SetListIndex(1);
       dialogs.answerAlert(fw::AlertButton::Alternate);
     },
     [] { Press(Editor(), "btn_removenetwork1"); }},
    {"adding a sponsor", [](ScriptedDialogs&) { Editor().Get<fw::ComboBox>("cbx_sponsorname").SetText("Brightwell"); },
     [] { Press(Editor(), "btn_removenetwork11"); }},
    {"removing a network",
     [](ScriptedDialogs& dialogs) {
       Editor().Get<fw::ComboBox>("cbx_networkname").SetListIndex(1);
       dialogs.answerAlert(fw::AlertButton::Alternate);
     },
     [] { Press(Editor(), "btn_removenetwork"); }},
    {"console opening", [](ScriptedDialogs&) { fw::Single<wdw_Scoreboard>(); }, [] { fw::Single<wdw_ScoreControl>(); }},
    {"football player list", [](ScriptedDialogs&) { FootballGame(); },
     [] { ui::Click(FootballGame().Find("rbtn_statsaway")); }},
    {"football player choice",
     [](ScriptedDialogs&) { FootballGame(); },
     [] { Pick(FootballGame().Find("cbx_statsplayer"), "Dante Whitacre"); },
     {},
     Preview},
    {"football season line",
     [](ScriptedDialogs&) { FootballGame(); },
     [] { ui::Click(FootballGame().Find("rbtn_season")); },
     {},
     Preview},
    {"football biography line",
     [](ScriptedDialogs&) { FootballGame(); },
     [] { ui::Click(FootballGame().Find("rbtn_bio")); },
     {},
     Preview},
    {"football statistics bar line",
     [](ScriptedDialogs&) { ui::Click(FootballGame().Find("rbtn_dropdown")); },
     [] { ui::Click(FootballGame().Find("rbtn_s3")); },
     {},
     Preview},
    {"football statistics on air",
     [](ScriptedDialogs&) { Pick(FootballGame().Find("cbx_statsplayer"), "Dante Whitacre"); },
     [] { ui::Click(FootballGame().Find("btn_stats")); }},
    {"basketball console opening", [](ScriptedDialogs&) { fw::Single<wdw_Scoreboard>(); },
     [] { fw::Single<wdw_ScoreControl_Basketball>(); }},
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

class DatabaseFaults : public ::testing::TestWithParam<Action> {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override {
    fw::testing::FailNthStatement(0);
    ui::CloseAllWindows();
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_P(DatabaseFaults, EachRefusedStatementIsToldOnceAndLosesNothing) {
  sweep::EveryStatement(folder, dialogs, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryAction, DatabaseFaults, ::testing::ValuesIn(kActions), [](const auto& info) {
  QString name = info.param.name;
  return name.replace(' ', '_').replace('-', '_').toStdString();
});

}  // namespace
