#pragma once
// Arranges the on-air lower third for the layout its backdrop names.
namespace fw {
class Canvas;
}

namespace Scripts {

// The canvas's backdrop, compared by identity with the catalogue's lt_4, lt_3
// and lt_basic, chooses which labels show and where the statistic columns
// stand. Writes no text; fits the four headings from size 18.
void Lowerthird(fw::Canvas& canvas);

}  // namespace Scripts
