#pragma once
#include <optional>

#include "tallovar/base/MainMenu.h"
#include "tallovar/consoles/basketball/BasketballLines.h"
#include "tallovar/consoles/core/ScoreConsole.h"

// The basketball console: the shared console core with timeouts counted to
// five, and players of the roster database put on air as lower thirds or in
// the information bar.
class wdw_ScoreControl_Basketball : public ScoreConsole, public MenuItemAccessors<wdw_ScoreControl_Basketball> {
 public:
  void Stats() override;
  // Builds the chosen option's preview again for the chosen player, as a
  // change of player does; a typed custom text stays.
  void RefreshPreview();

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
  void BindStatistics();
  bool On(const char* radio) const;

  // The console's own ways with the core's controls.
  void btn_hidescoreboard_Action();
  void btn_deadtime_Action();
  void btn_to_Action();
  void btn_edittime_Action();
  void ResetTimeouts(const char* counter);

  // The statistics: team, player, form and option.
  void rbtn_statshome_Action();
  void rbtn_statsaway_Action();
  void cbx_statsplayer_TextChanged();
  void rbtn_lowerthird_Action();
  void rbtn_dropdown_Action();
  void LowerThirdOption_Action();  // Game, Season and Bio
  void rbtn_manual_Action();

  // The preview line of each option.
  // None when no row was read.
  std::optional<basketball::GameCounts> ReadGameCounts();
  std::optional<basketball::SeasonTotals> ReadSeasonTotals();
  void PreviewGame();
  void PreviewSeason();
  void PreviewBio();
  void PreviewBar(basketball::BarStatistic statistic);

  // On air: the form Stats put up stays what "Hide" stands for.
  enum class OnAirForm { None, LowerThird, Bar };
  OnAirForm statistic_ = OnAirForm::None;
  void TakeDownStatistic();
  void PutUpLowerThird();
  void SendStatisticBar();
};
