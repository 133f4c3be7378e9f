// The frame of a lower third every console puts up: the top row, the
// position box and the team box over two bands in the team's colour.
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/ColorItem.h"
#include "tallovar/onair/TextFitting.h"
#include "tallovar/onair/wdw_Scoreboard.h"

void ScoreConsole::DressLowerThird(const QString& position, const QString& topRow) {
  wdw_Scoreboard& onAir = OnAir();
  onAir.Get<fw::Label>("txt_pos").SetText(fw::Literal(position));
  auto& team = onAir.Get<fw::Label>("txt_team");
  team.SetText(fw::Literal(stats_.TeamCaption()));
  Scripts::ResizeText(team, 24);
  const QColor colour = stats_.HomeChosen() ? Scripts::HomeColor : Scripts::AwayColor;
  Scripts::ColorItem(Pictures::mask_lt_top(), colour, onAir.Get<fw::Canvas>("cvs_ltcolor"));
  Scripts::ColorItem(Pictures::mask_lt_bot(), colour, onAir.Get<fw::Canvas>("cvs_ltbotcolor"));
  auto& top = onAir.Get<fw::Label>("txt_top");
  top.SetText(fw::Literal(topRow));
  Scripts::ResizeText(top, 26);
}

void ScoreConsole::PutLowerThirdUp() {
  wdw_Scoreboard& onAir = OnAir();
  // At the bottom the strip would lie over the lower third.
  if (onAir.ScoreboardPosition == 1) boards_.HideStrip();
  onAir.Get<fw::Canvas>("lowerthird").SetVisible(true);
  SetCaption("btn_stats", caption::Hide);
}
