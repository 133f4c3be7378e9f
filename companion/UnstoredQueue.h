#pragma once
// An export that failed once its window had gone (Quit, the session's end, the window
// closed): nobody can try it again, so it waits its turn for the file once more, and
// failing that its players are written out as a roster file that "Import CSV" reads
// as it stands, beside the database file, else in the home folder. The operator is
// told where it is: in a box, or on standard error once the session has ended.
#include "companion/QueueExport.h"

namespace rostavel {

// On the event loop: the last try is made off it, and what was not stored is told.
void StoreOrWriteOut(const common::Sport& sport, QueuedPlayers players);

}  // namespace rostavel
