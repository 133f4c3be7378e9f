#pragma once
#include <QColor>
#include <QString>
#include <cstdint>

#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/base/MainMenu.h"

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

  // The base colour moved toward the key green by the amount (1: pure key green).
  static QColor FadeTextColor(const QColor& base, double amount);
  // Full screen on the second screen where there is one (100 px into it: it lies
  // right of the main one), else on the main one.
  void GoFullScreen();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool OnKeyDown(const QString& key) override;
  bool CancelClose() override;
  void OnFullScreenChanged() override;

 private:
  void _CreateControls0();
  void _CreateControls1();

  void CommercialTimer_Action();
  void timer_swipe_Action();
  void SecondsTimer_Action();
  void timer_bar_Action();
  void timer_dropdown_Action();

  void SetConsoleFullScreenCaption(const QString& caption);
  // One state of the commercial board: its backdrops at the opacity, its texts
  // moved toward the key green by the amount.
  void ShowCommercial(double opacity, double amount);
  // Does once, just after the window's first picture, what the commercial board's
  // first fade would do on its first step: compose its pictures, fit its texts and
  // draw their letters (the fonts loaded), so that the first fade is on time.
  void PrepareCommercialSoon();
};
