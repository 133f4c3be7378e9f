// Every database action of the set-up window, the team editor and the console,
// with each of its statements in turn made to fail: the operator is told once,
// and the database holds either what it held before or the whole result.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "framework/controls/Controls.h"
#include "framework/database/Database.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/StatementSweep.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {


// Each action reaches the set-up window and the team editor only through these, so the "set-up
// opening" and "team editor opening" actions are just a call to one of them.
wdw_SelectSport& SetUp() { return fw::Single<wdw_SelectSport>(); }
wdw_SetFavorites& Editor() { return fw::Single<wdw_SetFavorites>(); }
void Press(fw::Window& window, const char* button) { ui::Click(window.Find(button)); }

using sweep::Action;

// A game of the sport started from the set-up window with the demo teams; its console.
fw::Window& Game(const QString& sport) {
  // A console is reused when one is current and Scripts::wdw_control names this sport. For
  // example, "player choice" prepares with Game and then calls Game again in ChooseAPlayer. The
  // second call returns the same console instead of starting a second game and repeating the game
  // start's statements.
  if (fw::Window* console = Scripts::CurrentWindow.get(); console && Scripts::wdw_control == sport) return *console;
  ui::Pick(SetUp().Find("pop_selectsport"), sport);
  Press(SetUp(), "btn_selectsport");
  // This relies on pressing btn_selectsport to have set Scripts::CurrentWindow; the pointer is
  // dereferenced unchecked.
  return *Scripts::CurrentWindow.get();
}

// The second player of the list, chosen as the mouse chooses.
void ChooseAPlayer(const QString& sport) {
  // The index is clamped to the list. With three players it is 1, and with one player it is 0.
  auto* box = static_cast<QComboBox*>(Game(sport).Find("cbx_statsplayer").widget());
  // Emitting activated runs the slots a mouse choice runs. QComboBox::setCurrentIndex would not
  // emit this signal.
  emit box->activated(std::min(1, box->count() - 1));
}

// A name that lives as long as the test program.
const char* Named(const QString& name) {
  // A std::list keeps each element in place as more are added, so every pointer handed out earlier
  // stays valid. The static gives the strings the program's lifetime.
  static std::list<std::string> names;
  return names.emplace_back(name.toStdString()).c_str();
}

// What the football and basketball consoles read of a player, each from the game the
// console runs; the statistics line they preview never shows what is not stored.
std::vector<Action> StatisticsActions(const QString& sport) {
  // It reads the console's statistics preview label. It is given as the last member of the actions
  // that change what that label shows.
  const auto preview = [sport] { return Game(sport).Get<fw::Label>("txt_stats").Text(); };
  // Each control name is a string literal, so capturing the pointer in the returned lambda is
  // enough.
  const auto click = [sport](const char* control) {
    return [sport, control] { ui::Click(Game(sport).Find(control)); };
  };
  // It is used as the preparing step, so the console exists before the step whose statements are
  // swept.
  const auto game = [sport](ScriptedDialogs&) { Game(sport); };
  // The lower-cased sport prefixes each name. For example, "Football" gives "football player
  // list", which the suite name turns into football_player_list.
  const QString of = sport.toLower() + " ";
  return {
      {Named(of + "game start"), [sport](ScriptedDialogs&) { ui::Pick(SetUp().Find("pop_selectsport"), sport); },
       [] { Press(SetUp(), "btn_selectsport"); }},
      {Named(of + "player list"), game, click("rbtn_statsaway")},
      {Named(of + "player choice"), game, [sport] { ChooseAPlayer(sport); }, {}, preview},
      {Named(of + "season line"), game, click("rbtn_season"), {}, preview},
      {Named(of + "biography line"), game, click("rbtn_bio"), {}, preview},
      {Named(of + "statistics bar line"),
       [sport](ScriptedDialogs&) { ui::Click(Game(sport).Find("rbtn_dropdown")); },
       click("rbtn_s3"),
       {},
       preview},
      {Named(of + "statistics on air"), [sport](ScriptedDialogs&) { ChooseAPlayer(sport); }, click("btn_stats")},
  };
}

const Action kShellActions[] = {
    {"set-up opening", [](ScriptedDialogs&) {}, [] { SetUp(); }},
    {"home team choice", [](ScriptedDialogs&) { SetUp(); }, [] { ui::Pick(SetUp().Find("edit_home"), "Kestwood Pines"); }},
    {"away team choice", [](ScriptedDialogs&) { SetUp(); },
     [] { ui::Pick(SetUp().Find("edit_away"), "St. Orlan's Harriers"); }},
    {"statistics reset",
     [](ScriptedDialogs& dialogs) {
       // Basketball is chosen and the reset box ticked, and the confirmation is answered with the
       // Alternate button ("OK"). That way, SubmitSport runs the reset statements instead of
       // stopping at the question.
       ui::Pick(SetUp().Find("pop_selectsport"), "Basketball");
       ui::Click(SetUp().Find("chk_resetstats"));
       dialogs.answerAlert(fw::AlertButton::Alternate);
     },
     [] { SetUp().SubmitSport(); }},
    {"team editor opening", [](ScriptedDialogs&) {}, [] { Editor(); }},
    {"team choice in the editor", [](ScriptedDialogs&) { Editor(); },
     [] { ui::Pick(Editor().Find("cbx_teamname"), "Kestwood Pines"); }},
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
       ui::Pick(Editor().Find("cbx_teamname"), "Marrowfield Comets");
       // Alternate confirms the removal, so the act step reaches the delete statements.
       dialogs.answerAlert(fw::AlertButton::Alternate);
     },
     [] { Press(Editor(), "btn_removenetwork2"); }},
    {"adding a network", [](ScriptedDialogs&) { Editor().Get<fw::ComboBox>("cbx_networkname").SetText("Apex"); },
     [] { Press(Editor(), "btn_removenetwork12"); }},
    {"removing a sponsor",
     [](ScriptedDialogs& dialogs) {
       auto& box = Editor().Get<fw::ComboBox>("cbx_sponsorname");
       // Index 1 picks the list's second sponsor.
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
    {"basketball console opening", [](ScriptedDialogs&) { fw::Single<wdw_Scoreboard>(); },
     [] { fw::Single<wdw_ScoreControl_Basketball>(); }},
};

std::vector<Action> AllActions() {
  // The shell actions come first, then the football and then the basketball statistics actions, in
  // the order each list gives them.
  std::vector<Action> all(std::begin(kShellActions), std::end(kShellActions));
  for (const char* sport : {"Football", "Basketball"})
    for (Action& action : StatisticsActions(sport)) all.push_back(std::move(action));
  return all;
}

class DatabaseFaults : public ::testing::TestWithParam<Action> {
 protected:
  void SetUp() override {
    // The Scripts globals are cleared before the application object is made, so no console or
    // sport from an earlier test carries over.
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override {
    // Statement failing is switched off before the windows close, so closing runs with no
    // statement made to fail.
    fw::testing::FailNthStatement(0);
    ui::CloseAllWindows();
  }

  // Both members are built with the fixture, before SetUp runs.
  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_P(DatabaseFaults, EachRefusedStatementIsToldOnceAndLosesNothing) {
  sweep::EveryStatement(folder, dialogs, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryAction, DatabaseFaults, ::testing::ValuesIn(AllActions()), [](const auto& info) {
  QString name = info.param.name;
  // Parameter names may hold only letters, digits and underscores. For example, "set-up opening"
  // becomes set_up_opening.
  return name.replace(' ', '_').replace('-', '_').toStdString();
});

}  // namespace
