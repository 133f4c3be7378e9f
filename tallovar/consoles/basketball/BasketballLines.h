#pragma once
// The texts the basketball console builds for the air, from plain values.
#include <QString>

namespace basketball {

// "1st" .. "4th" for the first four timeouts a team takes, "Final" for any other.
QString TimeoutOrdinal(int taken);
// "Marrowfield Comets: 2nd Timeout".
QString TeamTimeoutText(const QString& team, int taken);

}  // namespace basketball
