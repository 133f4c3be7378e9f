#pragma once
#include <QStringList>
#include <vector>

namespace common {
struct Sport;
}

namespace rostavel {

// Writes a queue of players (each in list order: the twelve fields, then the season
// figures) into the sport's table. Every player is checked first and the first problem
// is told with its row; then all players go in, in one transaction, or none does, and
// a failure is told once, after the transaction has ended. True when all were stored.
bool ExportQueue(const common::Sport& sport, const std::vector<QStringList>& players);

}  // namespace rostavel
