#include "tallovar/onair/TextFitting.h"

#include <QFontMetrics>
#include <algorithm>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/drawing/Fonts.h"
#include "framework/drawing/TextFit.h"

namespace Scripts {

void ResizeText(fw::Label& label, int32_t size) {
  const int width = label.Width();
  const QString shown = fw::Shown(label.Text());  // an "&" as the label shows it, not as written
  // Measured plain (no bold), and only as far as it takes to pass the label's width:
  // a long name costs what the label holds at each size, not its whole length.
  const auto wider = [&](int32_t at) {
    return fw::AdvanceUpTo(QFontMetrics(fw::MakeFont(label.TextFont(), at)), shown, width) > width;
  };
  int32_t fitted = std::max(size, kSmallestOnAirSize);
  while (fitted > kSmallestOnAirSize && wider(fitted)) --fitted;
  label.SetTextSize(fitted);
}

}  // namespace Scripts
