#include "tallovar/consoles/basketball/BasketballLines.h"

namespace basketball {

QString TimeoutOrdinal(int taken) {
  switch (taken) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    case 4:
      return "4th";
    default:
      return "Final";
  }
}

QString TeamTimeoutText(const QString& team, int taken) { return team + ": " + TimeoutOrdinal(taken) + " Timeout"; }

}  // namespace basketball
