#pragma once

#include "platform/OSStatus.h"

// The operating system's main-event-loop timer, on the Qt main loop.
// A timer fires first after its delay and then every interval, on average exactly:
// each firing is due at start + delay + n * interval, and when the loop was held up
// the callback runs once for every interval that was missed, at the next chance.
// All calls belong to the main thread.

using EventLoopRef = void*;
struct OpaqueEventLoopTimer;
using EventLoopTimerRef = OpaqueEventLoopTimer*;
using EventLoopTimerProcPtr = void (*)(EventLoopTimerRef timer, void* userData);
using EventLoopTimerUPP = EventLoopTimerProcPtr;

EventLoopRef GetMainEventLoop();
EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc);

// An interval of 0 fires once; the timer then stays installed, silent, until removed.
// On failure *outTimer is nullptr and nothing is installed.
OSStatus InstallEventLoopTimer(EventLoopRef loop, double fireDelaySeconds, double intervalSeconds,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer);

// Safe with nullptr and with a timer already removed (both answer paramErr). A timer removed
// from inside any callback, its own included, is never called again.
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);

namespace platform::testing {

// The next InstallEventLoopTimer answers this status and installs nothing.
void FailNextTimerInstall(OSStatus status);

}  // namespace platform::testing
