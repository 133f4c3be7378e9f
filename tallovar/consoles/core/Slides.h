#pragma once
// The on-air slides and wipes (timer_bar, timer_dropdown, timer_swipe): the
// first step goes on air with the press, the rest follow once a frame.

namespace slides {

// Starts the slide; one under way runs on as it goes.
void Start(const char* timer);
bool Running(const char* timer);

}  // namespace slides
