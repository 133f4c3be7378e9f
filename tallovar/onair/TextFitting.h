#pragma once
// Fits a label's text into the label's width.
#include <cstdint>

namespace fw {
class Label;
}

namespace Scripts {

// The smallest text size on air: a size of 0 would be drawn at the platform's
// default size, larger than any fit.
constexpr int32_t kSmallestOnAirSize = 1;

// Gives the label the largest text size, not above the one asked for and never
// below 1 pixel, at which its text (measured plain, without bold) is no wider
// than the label.
void ResizeText(fw::Label& label, int32_t size);

}  // namespace Scripts
