#pragma once

#include <QString>

namespace common {

// The name part of a player's key, as shown in the player lists (unescaped).
struct PlayerKey {
  QString first;
  QString last;
};

// Takes the key back from a list entry: the first name is the text before the first
// blank, the last name the text after it up to the next blank or the end.
PlayerKey SplitPlayerName(const QString& listText);

// The list entry for a stored (escaped) first and last name.
QString PlayerListText(const QString& storedFirst, const QString& storedLast);

}  // namespace common
