#pragma once

// The Change Sport command: back to the set-up window, ending the running game
// once the operator confirms.
void RunChangeSport();
