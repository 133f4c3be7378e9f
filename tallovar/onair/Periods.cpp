/*
 * Switches the period text between two layouts, each a PeriodLayout record. A record holds the
 * strip backdrop, the clock visibility, the text colour, and each copy's width, offset and size.
 * Quarter and halftime both apply their layout first and then write the texts. The text is shown
 * three times: on the strip, on the full-screen board and on the commercial board. Each copy is
 * placed relative to its own host canvas.
 */
#include "tallovar/onair/Periods.h"

#include <QColor>
#include <array>

#include "tallovar/base/Pictures.h"
#include "tallovar/onair/OnAir.h"

namespace Scripts {

using detail::OnAir;

namespace {

// The three period copies and the canvases their left edges are measured from.
constexpr std::array<const char*, 3> kLabels{"txt_quarter", "txt_quartercom", "txt_quarterFS"};
// kHosts[i] is the canvas whose Left is added to offsets[i] for kLabels[i].
constexpr std::array<const char*, 3> kHosts{"cvs_scoreboard", "cvs_commercial", "cvs_FS"};

struct PeriodLayout {
  // A function rather than a picture, so the catalogue is asked at each apply.
  fw::PicturePtr (*backdrop)();
  bool clockVisible;
  QColor colour;
  std::array<int, 3> widths;   // in the order of kLabels
  std::array<int, 3> offsets;  // from the host's Left
  std::array<int, 3> sizes;
};

// Period layout: clocks shown, black text. The strip copy is 65 wide at offset 631 with size 26.
const PeriodLayout kPeriod{Pictures::scorebar, true,        QColor(0x00, 0x00, 0x00), {65, 67, 95},
                           {631, 386, 595},    {26, 27, 42}};
// Break layout: clocks hidden, white text. The strip copy widens to 176 and moves left to offset
// 516, over the room the clock leaves.
const PeriodLayout kBreak{Pictures::scorebar_half, false,           QColor(0xFF, 0xFF, 0xFF),
                          {176, 90, 165},          {516, 274, 386}, {27, 27, 42}};

// Everything but the texts. The commercial copy takes the strip's colour only
// while its board is up; otherwise the commercial fade colours it.
void ApplyLayout(wdw_Scoreboard& window, const PeriodLayout& layout) {
  // Only the strip's backdrop changes; the boards keep theirs.
  window.Get<fw::Canvas>("cvs_scoreboard").SetBackdrop(layout.backdrop());
  for (const char* clock : {"txt_time", "txt_timecom", "txt_timeFS"})
    window.Get<fw::Label>(clock).SetVisible(layout.clockVisible);

  auto& strip = window.Get<fw::Label>("txt_quarter");
  strip.SetTextColor(layout.colour);
  // The full-screen copy always follows the strip's colour.
  window.Get<fw::Label>("txt_quarterFS").SetTextColor(strip.TextColor());
  // Only while the commercial canvas is visible with fade at 0; otherwise its colour is left as it
  // is.
  if (window.Get<fw::Canvas>("cvs_commercial").Visible() && window.fade == 0)
    window.Get<fw::Label>("txt_quartercom").SetTextColor(strip.TextColor());

  for (size_t i = 0; i < kLabels.size(); ++i) window.Get<fw::Label>(kLabels[i]).SetWidth(layout.widths[i]);
  for (size_t i = 0; i < kLabels.size(); ++i)
    window.Get<fw::Label>(kLabels[i]).SetLeft(window.Get<fw::Canvas>(kHosts[i]).Left() + layout.offsets[i]);
  for (size_t i = 0; i < kLabels.size(); ++i) window.Get<fw::Label>(kLabels[i]).SetTextSize(layout.sizes[i]);
}

}  // namespace

void Quarter(const QString& text) {
  wdw_Scoreboard& window = OnAir();
  ApplyLayout(window, kPeriod);
  auto& strip = window.Get<fw::Label>("txt_quarter");
  strip.SetText(text);
  // The two board copies take the strip's text as stored, so all three match.
  window.Get<fw::Label>("txt_quarterFS").SetText(strip.Text());
  window.Get<fw::Label>("txt_quartercom").SetText(strip.Text());
}

void halftime(bool half) {
  wdw_Scoreboard& window = OnAir();
  ApplyLayout(window, kBreak);
  auto& strip = window.Get<fw::Label>("txt_quarter");
  auto& fullScreen = window.Get<fw::Label>("txt_quarterFS");
  if (half) {
    strip.SetText("HALFTIME");
    fullScreen.SetText("HALF");
  } else {
    strip.SetText("FINAL");
    fullScreen.SetText(strip.Text());
  }
  // The commercial copy takes the full-screen text: "HALF" at half time, "FINAL" otherwise.
  window.Get<fw::Label>("txt_quartercom").SetText(fullScreen.Text());
}

}  // namespace Scripts
