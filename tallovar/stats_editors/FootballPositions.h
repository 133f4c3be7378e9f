#pragma once
// The football editor's positions and where the counter groups stand for
// each (what a text stands for in the player table is the sport's own).
#include <QString>
#include <QStringList>
#include <array>

namespace football_positions {

// The editor's list, in its order.
inline const QStringList kList = {"All Def.", "QB", "RB", "WR", "TE", "K"};

// Where one counter group stands. A top or left of kStays is left as it is;
// a group named in `after` puts the left 5 past that group's right edge.
constexpr int kStays = -1;
struct GroupPlace {
  const char* caption;
  bool shown;
  int top = kStays;
  int left = kStays;
  const char* after = nullptr;
};

// The groups "group_s1" to "group_s7", in that order.
inline const std::array<const char*, 7> kGroups = {"group_s1", "group_s2", "group_s3", "group_s4",
                                                   "group_s5", "group_s6", "group_s7"};
using Arrangement = std::array<GroupPlace, 7>;

// The layout of a position; none for a text the list does not offer.
const Arrangement* ArrangementFor(const QString& position);

}  // namespace football_positions
