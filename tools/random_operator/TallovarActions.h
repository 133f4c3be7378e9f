#pragma once
// Tallovar's own actions: a game start, and the actions that store, so that what
// happens to the file from outside (the other program holding it, changing it) meets
// Tallovar's own writes: counting in a statistics editor, and adding and removing
// favourite teams with their venues, networks and sponsors. Each returns what it did,
// for the log.
#include <QString>

#include "tools/random_operator/Operator.h"

namespace randomop {

// On the set-up window (brought back with Change Sport): at times the teams chosen
// from their lists, a sport chosen, and Enter clicked.
QString GameStart(hostile::Random& random, const About& about);

// In the editor of the game on air (shown with its console's button when hidden; a
// game of a sport with an editor started when none is on): a few clicks on arrows,
// at times another player, the other side or the reset.
QString CountStats(hostile::Random& random, const About& about);

// In Set Favorites (opened from the set-up window when it is not shown): a team
// added, or one removed; a network or sponsor added or removed.
QString EditFavorites(hostile::Random& random, const About& about);

}  // namespace randomop
