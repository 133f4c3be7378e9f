#pragma once

namespace fw {
class Window;
}

namespace Scripts {

// What a sport's console offers the team presentation.
struct ConsoleTeamControls {
  bool timeoutRadios;    // rbtn_tohome / rbtn_toaway
  bool sixPointButtons;  // btn_homep6 and its twins
};

// Puts a new game's teams on air and on the sport's console, then closes the
// progress window. `console` reaches (and on first use creates) the console.
void PresentTeams(fw::Window& (*console)(), const ConsoleTeamControls& controls);

void BasicNames();

}  // namespace Scripts
