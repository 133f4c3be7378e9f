#pragma once
// Fits a label's text into the label's width.
#include <cstdint>

namespace fw {
class Label;
}

namespace Scripts {

// Gives the label the largest text size, not above the one asked for and never
// below 1 pixel, at which its text (measured plain, without bold) is no wider
// than the label.
void ResizeText(fw::Label& label, int32_t size);

}  // namespace Scripts
