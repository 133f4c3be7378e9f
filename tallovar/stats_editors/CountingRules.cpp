/*
 * Carries out arrow rules. Stepped moves one value, Count runs a rule's steps in order and shifts
 * the points when a made figure moved, and Apply replays changes in turn, where a null change
 * zeroes every figure.
 */
#include "tallovar/stats_editors/CountingRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace stats_editors {
namespace {

int Clamped(int64_t value) {
  return int(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The step's new value, or the old one where the rule holds it back.
int Stepped(int v, const Step& step) {
  switch (step.rule) {
    case Rule::Up:
      return Clamped(int64_t(v) + step.by);
    case Rule::UpBelowFive:
      return v < 5 ? v + 1 : v;
    case Rule::Down:
      return v > 0 ? v - step.by : v;
    case Rule::DownToZero:
      // With by 5, a value of 10 becomes 5, and a value of 3 becomes 0 rather than -2.
      return v > step.by ? v - step.by : 0;
  }
  return v;
}

}  // namespace

Figures Count(Figures figures, const ArrowRule& rule) {
  for (const Step& step : rule.steps) {
    // A text missing from the map is inserted at 0 before the step.
    int& value = figures[step.text];
    const int before = value;
    value = Stepped(before, step);
    // A Down step on a made figure already at 0 leaves the figure alone, so the points do not move
    // either.
    if (step.points && value != before) {
      int& points = figures[step.points];
      points = Clamped(int64_t(points) + (value > before ? step.worth : -step.worth));
    }
  }
  return figures;
}

Figures Apply(Figures figures, std::span<const Change> changes) {
  for (const Change change : changes) {
    if (change) {
      figures = Count(std::move(figures), *change);
      continue;
    }
    // Only texts already in the map are reset.
    for (auto& [text, value] : figures) value = 0;
  }
  return figures;
}

ArrowRule Single(const char* control, const char* text, bool up) {
  return {control, up, {{text, up ? Rule::Up : Rule::Down}}, {text}};
}

ArrowRule Paired(const char* control, const char* made, const char* attempted, bool up, const char* points, int worth) {
  const Rule rule = up ? Rule::Up : Rule::Down;
  return {control, up, {{made, rule, 1, points, worth}, {attempted, rule}}, {made, attempted}};
}

QString HandlerName(const ArrowRule& rule) { return QString::fromLatin1(rule.control) + (rule.up ? "_Up" : "_Down"); }

}  // namespace stats_editors
