/*
 * Arranges the lower third's labels for whichever of three backdrops the canvas shows. A table
 * holds each label's visibility per layout, and one routine applies any layout through a member
 * pointer. The routine then fits the headings and places the name label relative to the lowerthird
 * canvas. For the two layouts other than basic, it spaces the four statistic columns from the
 * given canvas's left edge, with each value under its heading.
 */
#include "tallovar/onair/Lowerthird.h"

#include <array>

#include "tallovar/base/Pictures.h"
#include "tallovar/onair/OnAir.h"
#include "tallovar/onair/TextFitting.h"

namespace Scripts {

using detail::OnAir;

namespace {

// The name label always sits 86 pixels right of the lowerthird canvas's Left and is 370 wide,
// whichever layout is shown.
constexpr int kNameOffset = 86;
constexpr int kNameWidth = 370;
// The first statistic column starts 80 pixels right of the canvas passed in, so a canvas at Left
// 82 puts it at 162.
constexpr int kFirstColumn = 80;
constexpr int kHeadingSize = 18;

// Which labels each layout shows.
struct Shown {
  // The label's name as Get looks it up, then its visibility in each layout.
  const char* label;
  bool lt4, lt3, basic;
};

// For lt_3 a false flag hides the fourth column. For basic, false flags leave only the name,
// bottom line, position and team.
constexpr std::array<Shown, 12> kShown{{
    {"txt_top", true, true, true},
    {"txt_bot", false, false, true},
    {"txt_pos", true, true, true},
    {"txt_team", true, true, true},
    {"txt_h1", true, true, false},
    {"txt_h2", true, true, false},
    {"txt_h3", true, true, false},
    {"txt_h4", true, false, false},
    {"txt_s1", true, true, false},
    {"txt_s2", true, true, false},
    {"txt_s3", true, true, false},
    {"txt_s4", true, false, false},
}};

// Parallel arrays: kValues[i] is the value shown under kHeadings[i].
constexpr std::array<const char*, 4> kHeadings{"txt_h1", "txt_h2", "txt_h3", "txt_h4"};
constexpr std::array<const char*, 4> kValues{"txt_s1", "txt_s2", "txt_s3", "txt_s4"};

// The layout argument picks one flag from every row; for example, &Shown::lt3 hides txt_h4 and
// txt_s4.
void ShowLayout(wdw_Scoreboard& window, bool Shown::*layout) {
  for (const Shown& row : kShown) window.Get<fw::Label>(row.label).SetVisible(row.*layout);
}

}  // namespace

void Lowerthird(fw::Canvas& canvas) {
  wdw_Scoreboard& window = OnAir();
  const fw::PicturePtr backdrop = canvas.Backdrop();
  const bool four = backdrop == Pictures::lt_4();
  const bool three = backdrop == Pictures::lt_3();
  const bool basic = backdrop == Pictures::lt_basic();
  // Each layout that matches applies in turn; without the picture file all three match.
  if (four) ShowLayout(window, &Shown::lt4);
  if (three) ShowLayout(window, &Shown::lt3);
  if (basic) ShowLayout(window, &Shown::basic);

  // Fitted on every call, even in the basic layout, where the headings are hidden.
  for (const char* heading : kHeadings) ResizeText(window.Get<fw::Label>(heading), kHeadingSize);

  auto& name = window.Get<fw::Label>("txt_top");
  name.SetLeft(window.Get<fw::Canvas>("lowerthird").Left() + kNameOffset);
  name.SetWidth(kNameWidth);

  // The basic layout has no statistic columns to place.
  if (basic) return;
  // Columns step 94 pixels for lt_4 and 126 for lt_3. With the canvas at 82 and lt_4, headings
  // stand at 162, 256, 350 and 444. A step of 0 stacks all four.
  const int step = four ? 94 : three ? 126 : 0;
  int left = canvas.Left() + kFirstColumn;
  for (size_t column = 0; column < kHeadings.size(); ++column, left += step) {
    window.Get<fw::Label>(kHeadings[column]).SetLeft(left);
    // Reads the heading's Left after it has moved, so each value stays under its heading.
    window.Get<fw::Label>(kValues[column]).SetLeft(window.Get<fw::Label>(kHeadings[column]).Left());
  }
}

}  // namespace Scripts
