// Starting a game from the set-up window.
#include "common/DbAction.h"
#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/TeamNames.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/FormPieces.h"
#include "tallovar/shell/Sports.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_loading.h"

void wdw_SelectSport::btn_selectsport_Action() { SubmitSport(); }

bool wdw_SelectSport::pop_selectsport_KeyDown(const QString&) {
  if (fw::AsyncKeyDown(fw::vk::Return)) SubmitSport();
  return false;
}

void wdw_SelectSport::SubmitSport() {
  wdw_SelectSport& setUp = fw::Single<wdw_SelectSport>();
  // A period the clock cannot hold starts no game: the set-up keeps what was typed,
  // and a game still on air goes on.
  const int32_t period = fw::ToInt32(fw::Val(setUp.Get<fw::ComboBox>("cbx_period").Text()));
  if (period < 0 || period > Scripts::MaxMinutes) {
    fw::MsgBox(QString("The period length must be from 0 to %1 minutes.").arg(Scripts::MaxMinutes));
    return;
  }
  fw::Window* previous = Scripts::CurrentWindow.get();
  if (previous && previous != &setUp && fw::WindowCount() > 1) previous->Close();

  const GameTeams teams = setUp.ChosenTeams();
  Scripts::Home = teams.home;
  Scripts::HomeColor = teams.homeColor;
  Scripts::Away = teams.away;
  Scripts::AwayColor = teams.awayColor;
  Scripts::PeriodTime = period;
  Scripts::Venue = teams.venue;
  Scripts::Net = teams.network;

  fw::Single<wdw_loading>().Show();

  if (setUp.Get<fw::CheckBox>("chk_resetstats").Value()) {
    if (Confirm("Are you sure you want to remove all previously stored in-game stats for these teams?",
                "This will not remove any bio information or season statistics!", "OK"))
      setUp.ResetStats();
  }

  const Sport* sport = FindSport(setUp.Get<fw::PopupMenu>("pop_selectsport").Text());
  if (sport && sport->console)
    setUp.OpenGame(*sport, teams);
  else if (auto* loading = fw::IfOpen<wdw_loading>())
    loading->Close();
}

void wdw_SelectSport::OpenGame(const Sport& sport, const GameTeams& teams) {
  Hide();
  registry::SetMaker(registry::Role::StatsEditor, sport.name, sport.statsEditor);
  ScoreConsole* console = nullptr;
  try {
    fw::Single<wdw_Scoreboard>();  // the on-air window first: the console's opening draws on it
    console = &sport.console();
    Scripts::PresentTeamsOnAir(teams);
    console->PresentTeams(teams, sport.teamControls);
  } catch (...) {
    // The operator gets the set-up back rather than a stuck progress window.
    if (auto* loading = fw::IfOpen<wdw_loading>()) loading->Close();
    Show();
    throw;
  }
  if (auto* loading = fw::IfOpen<wdw_loading>()) loading->Close();
  console->Show();
  Close();
}

// Both teams as the set-up shows them, the venue and the network.
GameTeams wdw_SelectSport::ChosenTeams() const {
  return {.home = Get<fw::ComboBox>("edit_home").Text(),
          .away = Get<fw::ComboBox>("edit_away").Text(),
          .homeShort = Get<fw::EditField>("edit_homeshort").Text(),
          .awayShort = Get<fw::EditField>("edit_awayshort").Text(),
          .homeColor = Get<fw::Shape>("btn_homecolor").FillColor(),
          .awayColor = Get<fw::Shape>("btn_awaycolor").FillColor(),
          .venue = Get<fw::ComboBox>("cbx_venue").Text(),
          .network = Get<fw::ComboBox>("cbx_network").Text()};
}

void wdw_SelectSport::ResetStats() {
  const Sport* sport = FindSport(Get<fw::PopupMenu>("pop_selectsport").Text());
  if (!sport || !sport->Facts().KeepsPlayers()) return;  // "Basic" keeps no statistics
  // One statement: the game's counts of both teams go to zero together or not at all.
  QStringList zeroes;
  for (const QString& column : common::GameStatColumns) zeroes << column + "=0";
  common::DbAction action;
  action.Execute(
      QString("UPDATE %1 SET %2 WHERE %3 IN (?, ?)").arg(sport->Facts().table, zeroes.join(','), common::column::Team),
      {Get<fw::ComboBox>("edit_home").Text(), Get<fw::ComboBox>("edit_away").Text()});
  action.Check();
}
