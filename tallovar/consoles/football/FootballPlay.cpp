// Downs and distance in the yardage box beside the strip. The console keeps
// the box's state in five play captions: btn_ShowPlay ("Hide" while the box
// is out) and btn_downrefresh ("Next Down" when the next press advances the
// down) above all; the down is popm_down's row and the distance cbx_distance's
// text. NextDown also moves the ball by the yards gained since it last ran.
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/Slides.h"
#include "tallovar/consoles/football/FootballRules.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"

void wdw_ScoreControl_Football::BindPlay() {
  using W = wdw_ScoreControl_Football;
  Bind(&fw::PopupMenu::Change, "popm_down", this, &W::popm_down_Change);
  Bind(&fw::PopupMenu::MouseDown, "popm_down", this, &W::popm_down_MouseDown);
  Bind(&fw::Arrow::MouseDown, "arw_downdown", this, &W::arw_downdown_MouseDown);
  Bind(&fw::Arrow::MouseDown, "arw_downup", this, &W::arw_downup_MouseDown);
  Bind(&fw::Arrow::MouseDown, "arw_distdown", this, &W::arw_distdown_MouseDown);
  Bind(&fw::Arrow::MouseDown, "arw_distup", this, &W::arw_distup_MouseDown);
  Bind(&fw::ComboBox::Change, "cbx_distance", this, &W::cbx_distance_Change);
  Bind(&fw::ComboBox::KeyDown, "cbx_distance", this, &W::cbx_distance_KeyDown);
  Bind(&fw::PushButton::Action, "btn_downrefresh", this, &W::NextDown);
  Bind(&fw::PushButton::Action, "btn_firstdown", this, &W::FirstDown);
  Bind(&fw::PushButton::Action, "btn_ShowPlay", this, &W::DropDown);
  Bind(&fw::PushButton::Action, "btn_Refreshyardline", this, &W::btn_Refreshyardline_Action);
  Bind(&fw::Arrow::MouseDown, "arw_yardlinedown", this, &W::arw_yardlinedown_MouseDown);
  Bind(&fw::Arrow::MouseDown, "arw_yardlineup", this, &W::arw_yardlineup_MouseDown);
  Bind(&fw::ComboBox::KeyDown, "cbx_yardline", this, &W::cbx_yardline_KeyDown);
  Bind(&fw::Shape::MouseDown, "homepossession", this, &W::homepossession_MouseDown);
  Bind(&fw::Shape::MouseDown, "awaypossession", this, &W::awaypossession_MouseDown);
  Bind(&fw::PushButton::Action, "btn_turnover", this, &W::btn_turnover_Action);
  Bind(&fw::PushButton::Action, "btn_flag", this, &W::Flag);
  Bind(&fw::PushButton::Action, "btn_challenge", this, &W::Challenge);
}

QString wdw_ScoreControl_Football::DownDistanceText() const {
  return football::DownAndDistance(Get<fw::PopupMenu>("popm_down").Text(), Get<fw::ComboBox>("cbx_distance").Text());
}

// While the box is in, the on-air text shows what the box will carry.
void wdw_ScoreControl_Football::PreviewDownDistance() {
  if (!BoxOut()) OnAir().Get<fw::Label>("txt_yardage").SetText(DownDistanceText());
}

// A choice made by hand while the box is out shows at the next press, without an advance.
bool wdw_ScoreControl_Football::popm_down_MouseDown(int, int) {
  if (BoxOut())
    SetCaption("btn_downrefresh", caption::Refresh);
  else
    PreviewDownDistance();
  return false;
}

namespace {
// Steps a list one row, never past either end; the list's Change follows.
void StepRow(fw::PopupMenu& list, int rows) {
  const int target = list.ListIndex() + rows;
  if (target >= 0 && target < list.ListCount()) list.SetListIndex(target);
}
}  // namespace

bool wdw_ScoreControl_Football::arw_downdown_MouseDown(int, int) {
  StepRow(Get<fw::PopupMenu>("popm_down"), 1);
  SetCaption("btn_downrefresh", caption::Refresh);
  return false;
}

bool wdw_ScoreControl_Football::arw_downup_MouseDown(int, int) {
  StepRow(Get<fw::PopupMenu>("popm_down"), -1);
  SetCaption("btn_downrefresh", caption::Refresh);
  return false;
}

bool wdw_ScoreControl_Football::arw_distdown_MouseDown(int, int) {
  auto& box = Get<fw::ComboBox>("cbx_distance");
  const QString fewer = football::OneYardLess(box.Text());
  if (!fewer.isNull()) box.SetText(fewer);
  return false;
}

bool wdw_ScoreControl_Football::arw_distup_MouseDown(int, int) {
  auto& box = Get<fw::ComboBox>("cbx_distance");
  box.SetText(QString::number(football::WholeYards(box.Text()) + 1));
  return false;
}

// Goal to go starts from first down.
void wdw_ScoreControl_Football::cbx_distance_Change() {
  if (fw::SameText(Get<fw::ComboBox>("cbx_distance").Text(), "GOAL")) {
    Get<fw::PopupMenu>("popm_down").SetListIndex(0);
    SetCaption("btn_downrefresh", caption::Refresh);
  }
  PreviewDownDistance();
}

bool wdw_ScoreControl_Football::cbx_distance_KeyDown(const QString& key) {
  return football::RefusesKey(Get<fw::ComboBox>("cbx_distance").Text(), key, fw::AsyncKeyDown(fw::vk::Delete));
}

void wdw_ScoreControl_Football::DropDown() {
  if (slides::Running("timer_dropdown")) return;  // never reverse the box half way
  if (BoxOut()) {
    TakeInBox();
    return;
  }
  if (!BoxMayDrop()) return;
  OnAir().swipetext = DownDistanceText();
  PutInBox();
  SetCaption("btn_ShowPlay", caption::Hide);
  SetCaption("btn_downrefresh", caption::NextDown);
  SetCaption("btn_Refreshyardline", caption::Refresh);
}

// Drops the box, advances the down, or shows the down as it stands; then the
// ball moves by the yards gained since the last run.
void wdw_ScoreControl_Football::NextDown() {
  if (!BoxOut() && !BoxMayDrop()) return;
  auto& distanceBox = Get<fw::ComboBox>("cbx_distance");
  distanceBox.SetEnabled(false);  // ends any typing in it
  distanceBox.SetEnabled(true);
  const int toGo = football::WholeYards(distanceBox.Text());
  bool newSeries = false;
  if (!BoxOut()) {
    DropDown();
  } else {
    if (Reads("btn_downrefresh", caption::NextDown)) {
      auto& downs = Get<fw::PopupMenu>("popm_down");
      newSeries = downs.ListIndex() >= downs.ListCount() - 1;
      if (newSeries) {
        downs.SetListIndex(0);
        distanceBox.SetText("10");
      } else {
        downs.SetListIndex(downs.ListIndex() + 1);
      }
    } else {
      SetCaption("btn_downrefresh", caption::NextDown);
    }
    OnAir().swipetext = DownDistanceText();
    slides::Start("timer_swipe");
    SetCaption("btn_challenge", caption::ChallengeOn);
    SetCaption("btn_flag", caption::FlagOn);
  }
  // A distance of none ("GOAL", "inches") measures no gain until a new series.
  if (distance != 0) MoveBall(distance - toGo);
  if (newSeries)
    distance = 10;
  else if (distance != 0)
    distance = toGo;
}

void wdw_ScoreControl_Football::MoveBall(int gain) {
  auto& own = Get<fw::RadioButton>("rbtn_ownyardline");
  auto& yardLine = Get<fw::ComboBox>("cbx_yardline");
  const football::Spot spot = football::Advance({football::WholeYards(yardLine.Text()), own.Value()}, gain);
  yardLine.SetText(QString::number(spot.yardLine));
  Get<fw::RadioButton>(spot.ownHalf ? "rbtn_ownyardline" : "rbtn_oppyardline").SetValue(true);
}

void wdw_ScoreControl_Football::FirstDown() {
  Get<fw::PopupMenu>("popm_down").SetListIndex(0);
  Get<fw::ComboBox>("cbx_distance").SetText("10");
  // The lists' Change handlers write the preview only for a value that changed;
  // first and ten chosen already must show all the same.
  PreviewDownDistance();
  OnAir().swipetext = DownDistanceText();
  if (BoxOut()) slides::Start("timer_swipe");
  distance = 10;
}
