#include "tallovar/onair/TextFitting.h"

#include <algorithm>

#include "framework/Controls.h"
#include "framework/Picture.h"
#include "framework/Text.h"

namespace Scripts {

namespace {
// A size of 0 would be drawn at the platform's default size, larger than any fit.
constexpr int32_t kSmallest = 1;
}  // namespace

void ResizeText(fw::Label& label, int32_t size) {
  const int width = label.Width();
  const fw::PicturePtr scratch = fw::Picture::New(1, 1);  // a context to measure in
  fw::Graphics& measure = scratch->Graphics();
  measure.TextFont = label.TextFont();
  const QString shown = fw::Shown(label.Text());  // an "&" as the label shows it, not as written
  int32_t fitted = std::max(size, kSmallest);
  measure.TextSize = fitted;
  while (width < measure.StringWidth(shown) && fitted > kSmallest) {
    --fitted;
    measure.TextSize = fitted;
  }
  label.SetTextSize(fitted);
}

}  // namespace Scripts
