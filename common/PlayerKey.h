#pragma once

#include <QString>
#include <vector>

namespace fw {
class ComboBox;
}

namespace common {

// The name part of a player's key, as shown in the player lists (unescaped).
struct PlayerKey {
  QString first;
  QString last;
  QString Shown() const { return first + " " + last; }  // as the lists show him
};

// Takes the key back from a list entry: the first name is the text before the first
// blank, the last name the text after it up to the next blank or the end.
PlayerKey SplitPlayerName(const QString& listText);

// The player a player box shows: a row of its list stands for the names it was
// built from (`listed`, one key per row, in the rows' order), the chosen row
// first where two rows read alike; only text typed over the rows is split at
// the blank.
PlayerKey ChosenPlayerKey(const fw::ComboBox& box, const std::vector<PlayerKey>& listed);

// The list entry for a stored (escaped) first and last name.
QString PlayerListText(const QString& storedFirst, const QString& storedLast);

}  // namespace common
