#pragma once
#include "tallovar/base/MainMenu.h"
#include "tallovar/stats_editors/StatsEditor.h"

// The basketball statistics editor ("Basketball Stats Editor"): one player's
// field goals, three-pointers, free throws, assists, rebounds and fouls, with
// the points they make.
class wdw_Stats_Basketball : public StatsEditor, public MenuItemAccessors<wdw_Stats_Basketball> {
 public:
  wdw_Stats_Basketball();
  // What each arrow event counts and stores.
  static std::span<const stats_editors::ArrowRule> Arrows();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void ShowDerived() override;

 private:
  void _CreateControls0();
};
