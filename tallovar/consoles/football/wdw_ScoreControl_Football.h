#pragma once
#include <cstdint>

#include "tallovar/base/MainMenu.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/consoles/football/FootballLines.h"

// The football console ("Football"): the shared console core plus the
// yardage box beside the strip (downs and distance, the ball's spot, the flag
// and the review notice), the timeouts bar, and player statistics on air.
class wdw_ScoreControl_Football : public ScoreConsole, public MenuItemAccessors<wdw_ScoreControl_Football> {
 public:
  // The distance to go when the play last advanced: NextDown measures the gain from it.
  int32_t distance = 10;
  // The chosen player's position code as the lower thirds last copied it; it
  // picks their columns.
  QString position;

  void Stats() override;
  void ShowPositionIn(fw::PopupMenu& list) const override;
  void FollowPosition(const fw::PopupMenu& list) override;
  void DropDown();
  void NextDown();
  void FirstDown();
  void Flag();
  void Challenge();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool OnKeyDown(const QString& key) override;
  void OnEnableMenuItems() override;

  std::span<const LabelCopy> PreviewCopies() const override;
  bool NudgeTakesBar(bool) const override { return true; }
  bool StripMayMove() const override { return true; }
  bool StripMayGoToBottom() const override { return !bar_.InUse(); }
  void StripSeated() override;
  bool SponsorMayAct() const override { return !bar_.Moving(); }
  bool ClearRoomForBar() override;
  int TimeoutsPerTeam() const override { return 3; }
  QString TimeoutsText() const override;

 private:
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void BindPlay();

  // The yardage box: "Hide" on btn_ShowPlay while it is out.
  bool BoxOut() const;
  static bool AtBottom();
  // Whether the box can drop out now: not while it still moves, nor while a
  // bar it must take in first still moves.
  bool BoxMayDrop() const;
  // Drops the box out with the on-air swipetext, or wipes the text in when
  // it is out already; at the bottom the bar goes in first.
  void PutInBox();
  void TakeInBox();
  void RestPlayCaptions();
  void ShowsOwnText();
  void GiveBall(bool home);
  QString DownDistanceText() const;
  QString BallOnText() const;
  void MoveBall(int gain);
  void PreviewDownDistance();

  void popm_down_Change() { PreviewDownDistance(); }
  bool popm_down_MouseDown(int x, int y);
  bool arw_downdown_MouseDown(int x, int y);
  bool arw_downup_MouseDown(int x, int y);
  bool arw_distdown_MouseDown(int x, int y);
  bool arw_distup_MouseDown(int x, int y);
  void cbx_distance_Change();
  bool cbx_distance_KeyDown(const QString& key);
  void btn_Refreshyardline_Action();
  bool arw_yardlinedown_MouseDown(int x, int y);
  bool arw_yardlineup_MouseDown(int x, int y);
  bool cbx_yardline_KeyDown(const QString& key);
  bool homepossession_MouseDown(int x, int y);
  bool awaypossession_MouseDown(int x, int y);
  void btn_turnover_Action();

  // Player statistics on air.
  void BindStatistics();
  // The stored position codes the position list stands for.
  QStringList ListedPositions() const;
  void ListPlayersOfPosition();
  void rbtn_statshome_Action();
  void cbx_statsplayer_TextChanged();
  void RerunOption();
  void popm_position_Change();
  void rbtn_lowerthird_Action();
  void rbtn_dropdown_Action();
  void rbtn_manual_Action();
  void LowerThirdLineChosen();
  bool NoPlayerLine();  // empties the preview when no player is chosen
  void rbtn_game_Action() { FiguresPreview(false); }
  void rbtn_season_Action() { FiguresPreview(true); }
  void rbtn_bio_Action();
  struct Figures {
    QString line;
    football::Columns columns;
  };
  static QStringList FigureColumns(bool season);
  Figures FiguresOf(bool season, const std::optional<QStringList>& row) const;
  void FiguresPreview(bool season);
  void BarOption(int option);
  bool TookStatisticBarIn();
  void LowerThirdStats();
  void BarStats();
  void ShowColumns(const QStringList& headings, const QStringList& values);
};
