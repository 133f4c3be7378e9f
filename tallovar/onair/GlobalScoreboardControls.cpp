#include "tallovar/onair/GlobalScoreboardControls.h"

#include "tallovar/onair/Clock.h"
#include "tallovar/onair/OnAir.h"

namespace GlobalScoreboardControls {

using Scripts::detail::OnAir;

namespace {

// One team's score and its three copies on air; the strip label is the master.
struct ScoreSide {
  int32_t wdw_Scoreboard::*score;
  const char* strip;
  const char* fullScreen;
  const char* commercial;
};

const ScoreSide kHome{&wdw_Scoreboard::HomeScore, "txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"};
const ScoreSide kAway{&wdw_Scoreboard::AwayScore, "txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"};

// Stores the score and writes it to the strip, then the strip's text to the boards.
void ShowScore(const ScoreSide& side, int32_t score) {
  wdw_Scoreboard& window = OnAir();
  window.*side.score = score;
  auto& strip = window.Get<fw::Label>(side.strip);
  strip.SetText(QString::number(score));
  window.Get<fw::Label>(side.fullScreen).SetText(strip.Text());
  window.Get<fw::Label>(side.commercial).SetText(strip.Text());
}

int32_t Lowered(int32_t score, int32_t points) { return score < points ? 0 : score - points; }

void ShowTime(const wdw_Scoreboard& window) { Scripts::ShowClock(Scripts::ClockText(window.Minutes, window.Seconds)); }

}  // namespace

void HomeP(int32_t points) { ShowScore(kHome, OnAir().HomeScore + points); }
void AwayP(int32_t points) { ShowScore(kAway, OnAir().AwayScore + points); }
void HomeM(int32_t points) { ShowScore(kHome, Lowered(OnAir().HomeScore, points)); }
void AwayM(int32_t points) { ShowScore(kAway, Lowered(OnAir().AwayScore, points)); }

void Timeup() {
  wdw_Scoreboard& window = OnAir();
  if (window.Seconds < 59) {
    window.Seconds = Scripts::OnTenth(window.Seconds + 1);
  } else if (window.Minutes < Scripts::MaxMinutes) {
    window.Minutes += 1;
    window.Seconds = 0;
  }  // at the clock's last second it stays there
  ShowTime(window);
}

void TimeDown() {
  wdw_Scoreboard& window = OnAir();
  if (window.Seconds < 1) {
    if (window.Minutes > 0) {
      window.Minutes -= 1;
      window.Seconds = 59;
    } else {
      window.Seconds = 0;
    }
  } else {
    window.Seconds = Scripts::OnTenth(window.Seconds - 1);
  }
  ShowTime(window);
}

}  // namespace GlobalScoreboardControls
