/*
 * Reports which text holds the information bar from the captions of btn_sponsor, btn_stats and
 * btn_to. It sends texts out and takes them back through the one slide timer, timer_bar. Each send
 * writes OnAir().bartext and starts the slide, and each take-in sets its caption back and slides.
 */
#include "tallovar/consoles/core/ConsoleBar.h"

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/consoles/core/Slides.h"
#include "tallovar/onair/wdw_Scoreboard.h"

bool ConsoleBar::Moving() const { return slides::Running("timer_bar"); }

void ConsoleBar::Slide() { slides::Start("timer_bar"); }

bool ConsoleBar::SponsorIn() const { return Reads("btn_sponsor", caption::Show); }

bool ConsoleBar::SponsorOut() const { return Reads("btn_sponsor", caption::Hide); }

// A lower third also reads "Hide" on btn_stats, but it is not in the bar.
bool ConsoleBar::StatisticIn() const {
  return Reads("btn_stats", caption::Hide) && !OnAir().Get<fw::Canvas>("lowerthird").Visible();
}

bool ConsoleBar::TimeoutsIn() const {
  // A console without btn_to never reports timeouts; with it, any caption but TimeoutsOn counts as
  // out.
  return console_.FindOrNull("btn_to") && !Reads("btn_to", caption::TimeoutsOn);
}

bool ConsoleBar::InUse() const { return SponsorOut() || StatisticIn() || TimeoutsIn(); }

void ConsoleBar::TakeIn() {
  CaptionsIn();
  Slide();
}

void ConsoleBar::CaptionsIn() {
  // Checked before any caption changes; a lower third keeps its Hide caption here.
  if (StatisticIn()) SetCaption("btn_stats", caption::Show);
  SetCaption("btn_sponsor", caption::Show);
  if (TimeoutsIn()) SetCaption("btn_to", caption::TimeoutsOn);
}

void ConsoleBar::TakeSponsorIn() {
  SetCaption("btn_sponsor", caption::Show);
  Slide();
}

void ConsoleBar::SendSponsor() {
  // The other text goes back on this press; the sponsor needs the next one.
  if (StatisticIn() || TimeoutsIn()) {
    TakeIn();
    return;
  }
  SetCaption("btn_sponsor", caption::Hide);
  OnAir().bartext = fw::Literal(console_.Get<fw::ComboBox>("cbx_sponsor").Text());
  Slide();
}

void ConsoleBar::TakeTimeoutsIn() {
  SetCaption("btn_to", caption::TimeoutsOn);
  Slide();
}

void ConsoleBar::SendTimeouts(const QString& text) {
  OnAir().bartext = text;
  Slide();
  SetCaption("btn_to", caption::TimeoutsOff);
}
