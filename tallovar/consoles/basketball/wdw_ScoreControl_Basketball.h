#pragma once
#include "tallovar/base/MainMenu.h"
#include "tallovar/consoles/core/ScoreConsole.h"

// The basketball console: the shared console core with timeouts counted to
// five, and players of the roster database put on air as lower thirds or in
// the information bar.
class wdw_ScoreControl_Basketball : public ScoreConsole, public MenuItemAccessors<wdw_ScoreControl_Basketball> {
 public:
  void Stats() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool OnKeyDown(const QString& key) override;
  void OnEnableMenuItems() override;

  // Where basketball differs from the core.
  bool NudgeTakesBar(bool) const override { return false; }
  bool StripMayMove() const override;
  bool SponsorMayAct() const override { return true; }
  bool ClearRoomForBar() override;
  int TimeoutsPerTeam() const override { return 5; }
  QString TimeoutsText() const override;

 private:
  void _CreateControls0();
  void _CreateControls1();
  void BindOwnBoards();

  // The console's own ways with the core's controls.
  void btn_hidescoreboard_Action();
  void btn_deadtime_Action();
  void btn_to_Action();
  void btn_edittime_Action();
  void ResetTimeouts(const char* counter);
};
