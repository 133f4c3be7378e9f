#pragma once
// The roster look-ups the consoles and the statistics editors share.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"

namespace roster {

// A team's players of the table, starters first, then by last name (only
// those of the positions, letter case aside, when any are given): their
// stored names, read through `action`; none when the statement failed (the
// action holds why).
std::optional<std::vector<common::PlayerKey>> ReadPlayers(common::DbAction& action, const QString& table,
                                                          const QString& team, const QStringList& positions = {});

}  // namespace roster
