#pragma once
// What the on-air window shows at the top level: the score strip, nothing of
// it, the commercial board (faded in and out) or the dead-time board, and
// whether it fills its screen. The captions of btn_hidescoreboard,
// btn_fadescore, btn_deadtime and btn_FullScreen record the states, and each
// change first undoes the states that conflict with its own.
#include "tallovar/consoles/core/ConsolePart.h"

class ConsoleBoards : ConsolePart {
 public:
  // The on-air pages, and the strip with the information bar and the yardage
  // box that ride behind it, for a console's own board buttons.
  enum Page { kStripPage = 0, kDeadTimePage = 1, kCommercialPage = 2 };

  explicit ConsoleBoards(fw::Window& console) : ConsolePart(console) {}

  // The board toggles.
  void ShowScoreboard();
  void FadeScore();
  void DeadTime();
  void ToggleFullScreen();
  // The caption tells the air's full-screen state as it stands (with one
  // monitor the air opens as a window).
  void ShowFullScreenState();

  static void ShowPage(int page);
  static void ShowStrip(bool visible);
  // The score strip with its bar and box off air; the caption records it.
  void HideStrip();
  // Before a statistic goes up or down: the commercial and dead-time boards end and
  // the strip's page is on air.
  void EndForStatistic();

 private:
  void StartCommercialFade(int direction);
};
