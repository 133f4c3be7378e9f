// Each arrow event of both editors, as a table: the figures before, the
// figures after, and the value texts whose columns the click stores.
#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

#include "tallovar/stats_editors/CountingRules.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tallovar/stats_editors/wdw_Stats_Football.h"

namespace {

using stats_editors::ArrowRule;
using stats_editors::Figures;

// Searches the rules in order and returns the first whose handler name matches; a name no rule has
// throws, so a misspelled handler fails the test instead of passing unchecked.
const ArrowRule& Find(std::span<const ArrowRule> rules, const QString& handler) {
  for (const ArrowRule& rule : rules)
    if (stats_editors::HandlerName(rule) == handler) return rule;
  throw std::runtime_error("no arrow event " + handler.toStdString());
}

// One arrow event of one editor: the figures it starts from, what it should change, and the value
// texts whose columns the click stores.
struct Case {
  const char* handler;
  Figures before;
  Figures after;  // only the figures that change
  // Compared as an ordered list, so the rule must name its texts in this order: made figure first,
  // then attempts.
  QStringList stored;
};

// Applies the rule once and checks both the counted figures and the texts the rule stores.
void Check(std::span<const ArrowRule> rules, const Case& c) {
  // The same handler appears in several cases, so failures carry its name to tell them apart.
  SCOPED_TRACE(c.handler);
  const ArrowRule& rule = Find(rules, c.handler);
  // Expected figures are the starting ones overlaid with the changes, so an empty change list
  // demands that Count return the starting figures untouched.
  Figures expected = c.before;
  // For example, before {txt_s1 4, txt_s2 7} with after {txt_s1 5, txt_s2 8} expects both raised,
  // while a text absent from after must keep its starting figure.
  for (const auto& [text, value] : c.after) expected[text] = value;
  // Whole-map equality, so Count adding or dropping a text fails as surely as a wrong figure.
  EXPECT_EQ(stats_editors::Count(c.before, rule), expected);
  QStringList stored;
  // The rule holds its stored texts as C strings; they are gathered into a QStringList so the
  // order-sensitive comparison below works.
  for (const char* text : rule.stored) stored << text;
  EXPECT_EQ(stored, c.stored);
}

TEST(FootballArrows, CountByTheirRules) {
  const Case cases[] = {
      // Completions count as attempts too; down takes each above 0 on its own.
      {"arw_s1_Up", {{"txt_s1", 4}, {"txt_s2", 7}}, {{"txt_s1", 5}, {"txt_s2", 8}}, {"txt_s1", "txt_s2"}},
      {"arw_s1_Down", {{"txt_s1", 0}, {"txt_s2", 3}}, {{"txt_s2", 2}}, {"txt_s1", "txt_s2"}},
      {"arw_s1_Down", {{"txt_s1", 2}, {"txt_s2", 0}}, {{"txt_s1", 1}}, {"txt_s1", "txt_s2"}},
      {"arw_s1_Down", {{"txt_s1", 0}, {"txt_s2", 0}}, {}, {"txt_s1", "txt_s2"}},
      {"arw_s2_Up", {{"txt_s1", 3}, {"txt_s2", 3}}, {{"txt_s2", 4}}, {"txt_s2"}},
      {"arw_s2_Down", {{"txt_s2", 0}}, {}, {"txt_s2"}},
      {"arw_s4_Up", {{"txt_s4", 99}}, {{"txt_s4", 100}}, {"txt_s4"}},
      {"arw_s4_Down", {{"txt_s4", 1}}, {{"txt_s4", 0}}, {"txt_s4"}},
      {"arw_s5_Up", {{"txt_s5", 0}}, {{"txt_s5", 1}}, {"txt_s5"}},
      {"arw_s5_Down", {{"txt_s5", 0}}, {}, {"txt_s5"}},
      {"arw_s6_Up", {{"txt_s6", 2}}, {{"txt_s6", 3}}, {"txt_s6"}},
      {"arw_s6_Down", {{"txt_s6", 2}}, {{"txt_s6", 1}}, {"txt_s6"}},
      {"arw_s7_Up", {{"txt_s7", 4}}, {{"txt_s7", 5}}, {"txt_s7"}},
      {"arw_s7_Down", {{"txt_s7", 0}}, {}, {"txt_s7"}},
      // Yards: steps of 1, 5 and 10 up without a ceiling; down by 1 stops at
      // 0, down by 5 or 10 lands on 0 from a figure no larger than the step.
      {"arw_s3_1_Up", {{"txt_s3", 15}}, {{"txt_s3", 16}}, {"txt_s3"}},
      {"arw_s3_2_Up", {{"txt_s3", 15}}, {{"txt_s3", 20}}, {"txt_s3"}},
      {"arw_s3_3_Up", {{"txt_s3", 15}}, {{"txt_s3", 25}}, {"txt_s3"}},
      {"arw_s3_3_Up", {{"txt_s3", 95}}, {{"txt_s3", 105}}, {"txt_s3"}},
      {"arw_s3_3_Down", {{"txt_s3", 12}}, {{"txt_s3", 2}}, {"txt_s3"}},
      {"arw_s3_3_Down", {{"txt_s3", 10}}, {{"txt_s3", 0}}, {"txt_s3"}},
      {"arw_s3_3_Down", {{"txt_s3", 7}}, {{"txt_s3", 0}}, {"txt_s3"}},
      {"arw_s3_2_Down", {{"txt_s3", 6}}, {{"txt_s3", 1}}, {"txt_s3"}},
      {"arw_s3_2_Down", {{"txt_s3", 5}}, {{"txt_s3", 0}}, {"txt_s3"}},
      {"arw_s3_2_Down", {{"txt_s3", 3}}, {{"txt_s3", 0}}, {"txt_s3"}},
      {"arw_s3_2_Down", {{"txt_s3", 0}}, {}, {"txt_s3"}},
      {"arw_s3_1_Down", {{"txt_s3", 1}}, {{"txt_s3", 0}}, {"txt_s3"}},
      {"arw_s3_1_Down", {{"txt_s3", 0}}, {}, {"txt_s3"}},
  };
  // Every case is looked up and checked against the football editor's own rule list.
  for (const Case& c : cases) Check(wdw_Stats_Football::Arrows(), c);
}

// Feeds each result into the next event, so a step works on the previous figure rather than the
// starting one.
TEST(FootballArrows, YardsFromTheScenario) {
  // +10, +10, -5, -10, -10 from 0: 10, 20, 15, 5, 0.
  Figures figures{{"txt_s3", 0}};
  QList<int> seen;
  // From 0: +10 gives 10 and 20; -5 gives 15; -10 gives 5; the last -10 meets a figure below its
  // step and lands on 0 instead of -5.
  for (const char* handler : {"arw_s3_3_Up", "arw_s3_3_Up", "arw_s3_2_Down", "arw_s3_3_Down", "arw_s3_3_Down"}) {
    figures = stats_editors::Count(figures, Find(wdw_Stats_Football::Arrows(), handler));
    seen << figures["txt_s3"];
  }
  // The whole sequence is compared, so one wrong intermediate figure fails even if the final 0 is
  // right.
  EXPECT_EQ(seen, QList<int>({10, 20, 15, 5, 0}));
}

TEST(BasketballArrows, CountByTheirRules) {
  const Case cases[] = {
      // Made shots count the attempt and their points; down moves the points
      // only with the made figure, the attempts under their own floor.
      {"UpDownArrows1_Up",
       {{"txt_FGM", 4}, {"txt_FGA", 7}, {"txt_points", 11}},
       {{"txt_FGM", 5}, {"txt_FGA", 8}, {"txt_points", 13}},
       {"txt_FGM", "txt_FGA"}},
      {"UpDownArrows1_Down",
       {{"txt_FGM", 0}, {"txt_FGA", 3}, {"txt_points", 5}},
       {{"txt_FGA", 2}},
       {"txt_FGM", "txt_FGA"}},
      {"UpDownArrows1_Down",
       {{"txt_FGM", 1}, {"txt_FGA", 0}, {"txt_points", 5}},
       {{"txt_FGM", 0}, {"txt_points", 3}},
       {"txt_FGM", "txt_FGA"}},
      {"UpDownArrows2_Up", {{"txt_FGA", 0}, {"txt_points", 0}}, {{"txt_FGA", 1}}, {"txt_FGA"}},
      {"UpDownArrows2_Down", {{"txt_FGA", 0}}, {}, {"txt_FGA"}},
      {"UpDownArrows3_Up",
       {{"txt_3PTM", 0}, {"txt_3PTA", 0}, {"txt_points", 2}},
       {{"txt_3PTM", 1}, {"txt_3PTA", 1}, {"txt_points", 5}},
       {"txt_3PTM", "txt_3PTA"}},
      {"UpDownArrows3_Down",
       {{"txt_3PTM", 2}, {"txt_3PTA", 4}, {"txt_points", 6}},
       {{"txt_3PTM", 1}, {"txt_3PTA", 3}, {"txt_points", 3}},
       {"txt_3PTM", "txt_3PTA"}},
      {"UpDownArrows4_Up", {{"txt_3PTA", 2}}, {{"txt_3PTA", 3}}, {"txt_3PTA"}},
      {"UpDownArrows4_Down", {{"txt_3PTA", 2}}, {{"txt_3PTA", 1}}, {"txt_3PTA"}},
      {"UpDownArrows5_Up", {{"txt_assists", 99}}, {{"txt_assists", 100}}, {"txt_assists"}},
      {"UpDownArrows5_Down", {{"txt_assists", 0}}, {}, {"txt_assists"}},
      {"UpDownArrows6_Up", {{"txt_reb", 6}}, {{"txt_reb", 7}}, {"txt_reb"}},
      {"UpDownArrows6_Down", {{"txt_reb", 6}}, {{"txt_reb", 5}}, {"txt_reb"}},
      {"UpDownArrows7_Up",
       {{"txt_FTM", 3}, {"txt_FTA", 5}, {"txt_points", 20}},
       {{"txt_FTM", 4}, {"txt_FTA", 6}, {"txt_points", 21}},
       {"txt_FTM", "txt_FTA"}},
      {"UpDownArrows7_Down",
       {{"txt_FTM", 3}, {"txt_FTA", 5}, {"txt_points", 20}},
       {{"txt_FTM", 2}, {"txt_FTA", 4}, {"txt_points", 19}},
       {"txt_FTM", "txt_FTA"}},
      {"UpDownArrows7_Down",
       {{"txt_FTM", 0}, {"txt_FTA", 2}, {"txt_points", 10}},
       {{"txt_FTA", 1}},
       {"txt_FTM", "txt_FTA"}},
      // Attempts may fall below the made figure: no arrow compares two figures.
      {"UpDownArrows8_Down", {{"txt_FTM", 2}, {"txt_FTA", 2}}, {{"txt_FTA", 1}}, {"txt_FTA"}},
      {"UpDownArrows8_Up", {{"txt_FTM", 2}, {"txt_FTA", 2}, {"txt_points", 2}}, {{"txt_FTA", 3}}, {"txt_FTA"}},
      // Fouls stop at 5; a higher stored count only comes down.
      {"UpDownArrows9_Up", {{"txt_foul", 4}}, {{"txt_foul", 5}}, {"txt_foul"}},
      {"UpDownArrows9_Up", {{"txt_foul", 5}}, {}, {"txt_foul"}},
      {"UpDownArrows9_Up", {{"txt_foul", 7}}, {}, {"txt_foul"}},
      {"UpDownArrows9_Down", {{"txt_foul", 7}}, {{"txt_foul", 6}}, {"txt_foul"}},
      {"UpDownArrows9_Down", {{"txt_foul", 0}}, {}, {"txt_foul"}},
  };
  // Same table check, against the basketball editor's rule list.
  for (const Case& c : cases) Check(wdw_Stats_Basketball::Arrows(), c);
}

TEST(CountingRules, EveryEventOfBothEditorsHasOneRule) {
  // Each editor's rule list is checked on its own; the two lists may share no names with each
  // other.
  for (const auto rules : {wdw_Stats_Football::Arrows(), wdw_Stats_Basketball::Arrows()}) {
    QStringList handlers;
    for (const ArrowRule& rule : rules) handlers << stats_editors::HandlerName(rule);
    // Each editor has 18 arrow events, so a rule missing from a list or added to it changes this
    // count.
    EXPECT_EQ(handlers.size(), 18);
    // removeDuplicates returns how many entries it dropped; 0 means no handler has two rules,
    // which is what lets Find trust the first match.
    EXPECT_EQ(handlers.removeDuplicates(), 0);
  }
}

TEST(CountingRules, AFigureStaysInItsColumnsRange) {
  // Three below int's maximum, so the +10 step of arw_s3_3_Up would pass the top of int.
  const Figures most{{"txt_s3", std::numeric_limits<int>::max() - 3}};
  // The figure must stop at int's maximum rather than wrap to a negative value.
  EXPECT_EQ(stats_editors::Count(most, Find(wdw_Stats_Football::Arrows(), "arw_s3_3_Up"))["txt_s3"],
            std::numeric_limits<int>::max());
}

}  // namespace
