#pragma once
#include <QString>
#include <cstdint>

#include "shell/AsyncDragWindow.h"
#include "shell/MainMenu.h"

// The on-air window: 800 x 600 on pure green, keyed over video. It holds the
// game state that consoles and on-air routines share, and shows it on three
// pages (score strip, dead-time board, commercial board).
class wdw_Scoreboard : public AsyncDragWindow, public MenuItemAccessors<wdw_Scoreboard> {
 public:
  int32_t HomeScore = 0;
  int32_t AwayScore = 0;
  int32_t Minutes = 20;
  double Seconds = 0.0;
  int32_t ScoreboardPosition = 0;  // 0 top, 1 bottom
  QString bartext;
  bool BarOn = false;
  QString swipetext;
  bool DropDownOn = false;
  int32_t fade = 0;  // 0 fade in, 1 fade out
  int32_t ResetScore = 0;
  QString DropDown;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool OnKeyDown(const QString& key) override;
};
