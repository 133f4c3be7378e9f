#pragma once
// The game clock's repeating timer on the main event loop.
#include <cstdint>

namespace CarbonEventTimerModule {

using Callback = void (*)();

// Calls the routine after one interval (seconds) and then every interval, each
// call guarded like any handler. Returns the timer's reference, or 0 after
// showing "AttachTimer error " and the status when the timer cannot be installed.
int32_t AttachTimer(double interval, Callback callback);

// Removes the timer; a reference already removed, or 0, is harmless.
void RemoveTimer(int32_t reference);

}  // namespace CarbonEventTimerModule
