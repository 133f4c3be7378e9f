#pragma once
#include "tallovar/base/MainMenu.h"
#include "tallovar/stats_editors/StatsEditor.h"

// The football statistics editor ("Football Stats Editor"): one player's game
// figures s1 to s7 counted by position, the yards in steps of 1, 5 and 10.
// Its position list brings the console's along.
class wdw_Stats_Football : public StatsEditor, public MenuItemAccessors<wdw_Stats_Football> {
 public:
  wdw_Stats_Football();
  // What each arrow event counts and stores.
  static std::span<const stats_editors::ArrowRule> Arrows();

  // True until the opening has ended: the position list's own settings while
  // it opens lay out nothing and list nobody.
  bool prohibitAction = true;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  QStringList Positions() const override;

 private:
  void _CreateControls0();
  void popm_position_Change();
  // The counter groups' captions, visibility and places for the position.
  void LayOutCounters(const QString& position);
};
