#pragma once
#include <QString>
#include <QStringList>

#include "framework/controls/RowTexts.h"

namespace common {
struct Sport;
}

namespace rostavel {

// A queue's players as its lists hold them: each player the cells of the first list's
// row, then those of the second's (the CSV queue's two halves), in list order.
struct QueuedPlayers {
  fw::RowTexts first, second;
  int inFirst = 0;  // how many of a player's fields the first list holds

  qsizetype Count() const { return first.Count(); }
  // The player's fields, as many as given: missing ones empty.
  QStringList Player(qsizetype row, int fields) const;
};

// Writes a queue into the sport's table. Every player is checked first and the first
// problem is told with the player's place in the queue and name; then all players go
// in, in one transaction, or none does. Tells nothing itself, so it runs off the event
// loop: what the operator is to be told, empty when every player was stored.
QString StoreQueue(const common::Sport& sport, const QueuedPlayers& players);

// Why a queue was not stored, told once its window has gone: without the advice that
// only the window could follow (to try again, that the queue is kept).
QString WhyNotStored(const QString& failure);

// The players as lines of a roster file that Rostavel reads back into the same sport:
// the sport's heading line first, which settles the sport whatever the positions, then
// each player's fields in the order of the queue, a field holding a comma, a quote or
// a line end in quotes.
QStringList RosterLines(const common::Sport& sport, const QueuedPlayers& players);

}  // namespace rostavel
