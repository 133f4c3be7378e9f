#pragma once
// How a window reaches another window of the running game without creating it:
// the on-air window finds the console of the sport being played, a console
// finds its statistics editor. Each window enrols itself under its role and
// sport when it opens and drops out when it closes. A console also shows its
// editor, which lives in a layer above it: the layer that knows both records
// how the editor is made.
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

// Reaches the window of that role and sport, creating it when none is open
// (nullptr: the sport has none).
using Maker = fw::Window& (*)();
void SetMaker(Role role, const QString& sport, Maker maker);

// The open window of that role and sport, else a new one from its maker;
// none where no maker is recorded.
fw::Window* Reach(Role role, const QString& sport);

}  // namespace registry
