#include "tallovar/onair/Animations.h"

#include "framework/base/Text.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/OnAir.h"
#include "tallovar/onair/TextFitting.h"

namespace Scripts {

using detail::OnAir;

namespace {

constexpr int kSlideStep = 2;
constexpr int kBarOut = 27;  // above the strip's top
constexpr int kBarIn = 4;    // the bar is in from here below the strip's top
constexpr int kBoxOut = 36;  // from the strip's top
constexpr int kWipeStep = 6;
constexpr int kWipeOpen = 198;

// While an animation steps, the window's clock timer runs at the animation's pace.
void PaceSecondsTimer(wdw_Scoreboard& window, int period) { window.Get<fw::Timer>("SecondsTimer").SetPeriod(period); }

void Arrived(wdw_Scoreboard& window, const char* timer) {
  window.Get<fw::Timer>("SecondsTimer").SetPeriod(100);
  window.Get<fw::Timer>(timer).SetMode(0);
}

int StripTop(const wdw_Scoreboard& window) { return window.Get<fw::Canvas>("cvs_scoreboard").Top(); }

// "FLAG" puts the box on the flag picture with black text, anything else on
// the yardage picture with white text.
void DressYardageBox(wdw_Scoreboard& window, const QString& text) {
  const bool flag = fw::SameText(window.swipetext, "FLAG");
  window.Get<fw::Canvas>("cvs_yardage").SetBackdrop(flag ? Pictures::flag() : Pictures::yardage());
  auto& label = window.Get<fw::Label>("txt_yardage");
  label.SetTextColor(flag ? QColor(0x00, 0x00, 0x00) : QColor(0xFF, 0xFF, 0xFF));
  label.SetText(text);
  ResizeText(label, 18);
}

}  // namespace

void Bar() {
  wdw_Scoreboard& window = OnAir();
  PaceSecondsTimer(window, 90);
  auto& bar = window.Get<fw::Canvas>("cvs_bar");
  const int strip = StripTop(window);
  if (!window.BarOn) {
    auto& label = window.Get<fw::Label>("txt_bar");
    label.SetText(window.bartext);
    ResizeText(label, 24);
    if (strip - kBarOut < bar.Top()) {
      bar.SetTop(bar.Top() - kSlideStep);
    } else {
      window.BarOn = true;
      Arrived(window, "timer_bar");
    }
  } else if (bar.Top() < strip + kBarIn) {
    bar.SetTop(bar.Top() + kSlideStep);
  } else {
    window.BarOn = false;
    Arrived(window, "timer_bar");
  }
}

void DropDown() {
  wdw_Scoreboard& window = OnAir();
  PaceSecondsTimer(window, 80);
  auto& box = window.Get<fw::Canvas>("cvs_yardage");
  const int strip = StripTop(window);
  const bool below = window.ScoreboardPosition == 0;  // strip at the top: the box drops below it
  if (!window.DropDownOn) {
    DressYardageBox(window, window.swipetext);
    const bool canMove = below ? box.Top() < strip + kBoxOut : strip - kBoxOut < box.Top();
    if (canMove) {
      box.SetTop(box.Top() + (below ? kSlideStep : -kSlideStep));
    } else {
      window.DropDownOn = true;
      Arrived(window, "timer_dropdown");
    }
    return;
  }
  // Coming in ends at the strip's top, or past it should the box ever stand an
  // odd distance away, so the slide always ends.
  const bool home = below ? box.Top() <= strip : box.Top() >= strip;
  if (home) {
    YardageBoxIn();
    Arrived(window, "timer_dropdown");
  } else {
    box.SetTop(box.Top() + (below ? -kSlideStep : kSlideStep));
  }
}

void YardageBoxIn() {
  wdw_Scoreboard& window = OnAir();
  window.DropDownOn = false;
  if (window.Get<fw::Timer>("timer_swipe").Mode() != 0) {
    refresh = 0;
    window.Get<fw::Canvas>("cvs_yardageswipe").SetWidth(0);
    Arrived(window, "timer_swipe");
  }
  window.Get<fw::Label>("txt_yardage").SetText("");
}

void Swipe(const QString& text) {
  wdw_Scoreboard& window = OnAir();
  PaceSecondsTimer(window, 90);
  auto& wipe = window.Get<fw::Canvas>("cvs_yardageswipe");
  if (refresh == 0 && wipe.Width() < kWipeOpen) {
    wipe.SetWidth(wipe.Width() + kWipeStep);
    return;
  }
  refresh = 1;
  DressYardageBox(window, text);
  if (wipe.Width() > 0) {
    wipe.SetWidth(wipe.Width() - kWipeStep);
  } else {
    refresh = 0;
    wipe.SetWidth(0);
    Arrived(window, "timer_swipe");
  }
}

}  // namespace Scripts
