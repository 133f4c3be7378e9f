#pragma once
// How a window reaches another window of the running game without creating it:
// the on-air window finds the console of the sport being played, a console
// finds its statistics editor. Each window enrols itself under its role and
// sport when it opens and drops out when it closes.
#include <QString>

namespace fw {
class Window;
}

namespace registry {

enum class Role { Console, StatsEditor };

// Records the window under its role and sport (letter case ignored), in place
// of any window enrolled there before.
void Enrol(Role role, const QString& sport, fw::Window& window);

// The open window of that role and sport; none when it is closed or was never
// enrolled. Never creates one.
fw::Window* IfOpen(Role role, const QString& sport);

template <class W>
W* IfOpenAs(Role role, const QString& sport) {
  return dynamic_cast<W*>(IfOpen(role, sport));
}

}  // namespace registry
