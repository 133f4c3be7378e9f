#pragma once
// What one click on a statistics editor's arrow does to the figures it shows:
// the steps, their floors and ceilings, the figures that move together, and
// which figures the click stores. Pure data and arithmetic, so each arrow's
// rule can be checked on its own.
#include <QString>
#include <map>
#include <span>
#include <vector>

namespace stats_editors {

enum class Rule {
  Up,           // v + n, no ceiling
  UpBelowFive,  // v + 1 while v < 5, else unchanged (the fouls)
  Down,         // v - n while v > 0, else unchanged
  DownToZero,   // v - n while v > n, else 0 (the larger yards steps)
};

// One step on one value text. A made shot also moves the points text by its
// worth, in the same direction and only when the step itself moved.
struct Step {
  const char* text;
  Rule rule;
  int by = 1;
  const char* points = nullptr;
  int worth = 0;
};

// One arrow event: its control and direction, its steps in order, and the
// value texts whose columns the click stores, in order.
struct ArrowRule {
  const char* control;
  bool up;
  std::vector<Step> steps;
  std::vector<const char*> stored;
};

// The rules most arrows follow: one figure up without a ceiling or down to a
// floor of 0, stored in its column.
ArrowRule Single(const char* control, const char* text, bool up);
// A made figure with its attempts: up counts both (and the points by their
// worth), down takes each above 0 down on its own (the points with the made).
ArrowRule Paired(const char* control, const char* made, const char* attempted, bool up, const char* points = nullptr,
                 int worth = 0);

// The figures by value text.
using Figures = std::map<QString, int>;

// The figures after the click. Texts the rule does not name stay as they are;
// a figure never leaves the 32-bit range.
Figures Count(Figures figures, const ArrowRule& rule);

// One change an operator makes to a player's figures: an arrow's click, or the
// reset (none), which takes every figure to 0.
using Change = const ArrowRule*;

// The figures after the changes, each made in turn on what the one before left.
Figures Apply(Figures figures, std::span<const Change> changes);

// The event's name as the window lists its handlers ("arw_s3_2_Down").
QString HandlerName(const ArrowRule& rule);

}  // namespace stats_editors
