#pragma once
#include <cstdint>
#include <functional>

namespace fw {

// Ticks of 1/60 s since the program started.
int64_t Ticks();

namespace testing {
// Replaces the tick source (nullptr restores the real clock).
void SetTicksSource(std::function<int64_t()> source);
}  // namespace testing

}  // namespace fw
