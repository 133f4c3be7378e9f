// Where the ball lies and who has it: the yard line is cbx_yardline's text,
// the half the pair of "Own"/"Opp." radios, possession the fill of two ovals
// in the preview. The ball-on text goes into the yardage box.
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/football/FootballRules.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {
const QColor kPossession(0x78, 0x41, 0x0F);
const QColor kNoPossession(0xF0, 0xF0, 0xF0);
}  // namespace

// The name is always that of the team whose half the ball is on.
QString wdw_ScoreControl_Football::BallOnText() const {
  const bool homeHasBall = Get<fw::Shape>("homepossession").FillColor() == kPossession;
  const bool ownHalf = Get<fw::RadioButton>("rbtn_ownyardline").Value();
  const bool homeHalf = ownHalf == homeHasBall;
  const QString team = Get<fw::RadioButton>(homeHalf ? "rbtn_tohome" : "rbtn_toaway").Caption();
  return football::BallOn(team, Get<fw::ComboBox>("cbx_yardline").Text());
}

void wdw_ScoreControl_Football::btn_Refreshyardline_Action() {
  if (!BoxOut() && !BoxMayDrop()) return;
  auto& yardLine = Get<fw::ComboBox>("cbx_yardline");
  yardLine.SetEnabled(false);  // ends any typing in it
  yardLine.SetEnabled(true);
  if (Reads("btn_downrefresh", caption::Show)) SetCaption("btn_downrefresh", caption::NextDown);
  OnAir().swipetext = BallOnText();
  const bool dropping = !BoxOut();
  PutInBox();
  SetCaption("btn_challenge", caption::ChallengeOn);
  SetCaption("btn_flag", caption::FlagOn);
  if (dropping) ShowsOwnText();
}

bool wdw_ScoreControl_Football::arw_yardlinedown_MouseDown(int, int) {
  auto& yardLine = Get<fw::ComboBox>("cbx_yardline");
  const int yards = football::WholeYards(yardLine.Text());
  if (yards > 1) yardLine.SetText(QString::number(yards - 1));
  return false;
}

bool wdw_ScoreControl_Football::arw_yardlineup_MouseDown(int, int) {
  auto& yardLine = Get<fw::ComboBox>("cbx_yardline");
  const int yards = football::WholeYards(yardLine.Text());
  if (yards != 50) yardLine.SetText(QString::number(yards + 1));
  return false;
}

bool wdw_ScoreControl_Football::cbx_yardline_KeyDown(const QString& key) {
  return football::RefusesKey(Get<fw::ComboBox>("cbx_yardline").Text(), key, fw::AsyncKeyDown(fw::vk::Delete));
}

void wdw_ScoreControl_Football::GiveBall(bool home) {
  Get<fw::Shape>("homepossession").SetFillColor(home ? kPossession : kNoPossession);
  Get<fw::Shape>("awaypossession").SetFillColor(home ? kNoPossession : kPossession);
}

bool wdw_ScoreControl_Football::homepossession_MouseDown(int, int) {
  GiveBall(true);
  return false;
}

bool wdw_ScoreControl_Football::awaypossession_MouseDown(int, int) {
  GiveBall(false);
  return false;
}

// The other team starts a new series: first and ten on its 20.
void wdw_ScoreControl_Football::btn_turnover_Action() {
  GiveBall(Get<fw::Shape>("homepossession").FillColor() != kPossession);
  Get<fw::PopupMenu>("popm_down").SetListIndex(0);
  Get<fw::ComboBox>("cbx_distance").SetText("10");
  Get<fw::ComboBox>("cbx_yardline").SetText("20");
  distance = 10;
  if (BoxOut()) DropDown();
}
