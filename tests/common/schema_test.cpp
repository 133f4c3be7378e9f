/*
 * SportTable maps exactly two sport names, in any case, to their tables, and gives nullopt for
 * anything else. The stat columns are numbered from s1 and sn1.
 */
#include "common/Schema.h"
#include "common/Sports.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Schema, OnlyTheTwoSportsNameATable) {
  struct Case {
    QString sport;
    std::optional<QString> table;
  };
  const Case cases[] = {
      {"Basketball", "Basketball"}, {"football", "Football"},    {"BASKETBALL", "Basketball"},
      {"Basic", std::nullopt},      {"Teams", std::nullopt},     {"Basketball; drop", std::nullopt},
      {"", std::nullopt},           {" Football", std::nullopt},
  };
  // Only the whole name matches: a leading blank or any added text gives no table.
  for (const Case& c : cases) EXPECT_EQ(SportTable(c.sport), c.table) << c.sport.toStdString();
}

TEST(Schema, StatisticColumnsAreNumberedInOrder) {
  for (std::size_t i = 0; i < GameStatColumns.size(); ++i) EXPECT_EQ(GameStatColumns[i], QString("s%1").arg(i + 1));
  for (std::size_t i = 0; i < SeasonColumns.size(); ++i) EXPECT_EQ(SeasonColumns[i], QString("sn%1").arg(i + 1));
  EXPECT_EQ(DatabaseFileName, "Tallovar.rsd");
}
