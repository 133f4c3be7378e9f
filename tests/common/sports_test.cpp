// What both programs know of a sport: the position groups the lists offer,
// the codes a player may hold, and the season figures with their columns.
#include "common/Sports.h"

#include <gtest/gtest.h>

#include "common/Schema.h"
#include "framework/base/Failure.h"

using namespace common;

namespace {

TEST(Sports, PositionTextsStandForTheirStoredCodes) {
  struct Case {
    QString sport;
    QString text;
    QStringList codes;
  };
  const Case cases[] = {
      {"Football", "All Def.", {"D", "CB", "NT", "DT", "DE", "LB", "S"}},
      {"Football", "all def.", {"D", "CB", "NT", "DT", "DE", "LB", "S"}},
      {"Football", "All Off.", {"QB", "WR", "TE", "RB", "FB", "K", "P", "OT", "C", "RG", "LG", "RT", "LT"}},
      {"Football", "QB", {"QB"}},
      {"Football", "All", {"All"}},
      {"Basketball", "All Def.", {"All Def."}},
      {"Basketball", "PG", {"PG"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SportNamed(c.sport).StoredPositions(c.text), c.codes)
        << c.sport.toStdString() << " " << c.text.toStdString();
}

// A group lists players the entry form can store, and "D", which the form
// does not offer but a stored player may hold.
TEST(Sports, EveryGroupedCodeIsOneAPlayerMayHold) {
  for (const Sport& sport : Sports())
    for (const PositionGroup& group : sport.positionGroups)
      for (const QString& code : group.codes)
        EXPECT_TRUE(code == "D" || sport.positions.contains(code))
            << group.text.toStdString() << " " << code.toStdString();
}

TEST(Sports, EachKeepsItsPlayersInItsOwnTable) {
  struct Case {
    QString sport;
    QString table;
    QString defaultPosition;
    QStringList seasonColumns;
  };
  const Case cases[] = {
      {"Basketball", table::Basketball, "F", {"sn1", "sn2", "sn3", "sn4"}},
      {"Football", table::Football, "QB", {"sn1", "sn2", "sn3", "sn4", "sn5", "sn6", "sn7", "sn8"}},
  };
  for (const Case& c : cases) {
    const Sport& sport = SportNamed(c.sport);
    EXPECT_TRUE(sport.KeepsPlayers());
    EXPECT_EQ(sport.table, c.table);
    EXPECT_EQ(sport.positions.at(sport.defaultPosition), c.defaultPosition);
    EXPECT_EQ(sport.SeasonFigureColumns(), c.seasonColumns);
    EXPECT_EQ(sport.searchHeadings.size(), sport.seasonLabels.size());
  }
  EXPECT_FALSE(SportNamed("basic").KeepsPlayers());
  EXPECT_EQ(FindSport("Teams"), nullptr);  // a table, not a sport
  EXPECT_THROW(SportNamed("Teams"), fw::Failure);
}

}  // namespace
