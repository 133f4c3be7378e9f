/*
 * Sixtieths of a second on the steady clock since startup, or a test's own source while one is
 * set.
 */
#include "framework/base/Ticks.h"

#include <chrono>

namespace fw {
namespace {
const auto start = std::chrono::steady_clock::now();
std::function<int64_t()> override;
}  // namespace

int64_t Ticks() {
  if (override) return override();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Microseconds scaled: 1.5 s is 1,500,000 µs, giving 90 ticks.
  return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * 60 / 1000000;
}

void testing::SetTicksSource(std::function<int64_t()> source) { override = std::move(source); }

}  // namespace fw
