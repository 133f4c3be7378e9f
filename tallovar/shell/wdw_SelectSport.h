#pragma once
#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/base/GameTeams.h"
#include "tallovar/base/MainMenu.h"

#include "common/DbAction.h"

struct Sport;

// The set-up window: sport, teams with short names and colours, period,
// venue and network of the next game.
class wdw_SelectSport : public AsyncDragWindow, public MenuItemAccessors<wdw_SelectSport> {
 public:
  bool FinishedAddingTeam = false;

  void SubmitSport();  // the game start
  GameTeams ChosenTeams() const;
  // Puts the teams on air and on the sport's console, shows the console and
  // closes the set-up; a failure on the way gives the set-up back.
  void OpenGame(const Sport& sport, const GameTeams& teams);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void OnEnableMenuItems() override;

 private:
  void pop_selectsport_Change();
  void edit_home_Change();
  void edit_away_Change();
  bool cbx_period_KeyDown(const QString& key);
  bool btn_homecolor_MouseDown(int x, int y);
  bool btn_awaycolor_MouseDown(int x, int y);

  // Fills a side's short name and colour from its team row; false on a database error.
  bool LookUpTeam(common::DbAction& action, const QString& team, const QString& colourColumn, const char* shortField,
                  const char* swatch);

  common::LookupOutage lookups_;  // the team look-ups run at every keystroke

  void btn_selectsport_Action();
  bool pop_selectsport_KeyDown(const QString& key);
  void ResetStats();
};
