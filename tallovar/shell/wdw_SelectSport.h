#pragma once
#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/base/GameTeams.h"
#include "tallovar/base/MainMenu.h"

#include "common/DbAction.h"

#include <QTimer>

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
  void Event_Close() override;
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

  // The teams and networks listed, and the first of each chosen where the operator
  // has not typed one; while the file cannot be read (another program holding it,
  // say) they are read again on their own until they are.
  void ListNames();
  bool ReadNames();

  common::LookupOutage lookups_;  // the team look-ups run at every keystroke
  // The lists are read with a short wait and told once: the window comes back as
  // a console closes, and an operator who waits for the file is told so at once.
  common::LookupOutage names_{.onAir = true};
  QTimer namesAgain_{this};

  void btn_selectsport_Action();
  bool pop_selectsport_KeyDown(const QString& key);
  void ResetStats();
};
