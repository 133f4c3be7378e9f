/*
 * Installs repeating timers on the main event loop and keeps a table from each timer's reference
 * to its routine. All timers share one firing function, which looks the routine up by the firing
 * timer's reference and runs it guarded; a timer with no entry does nothing. Removing a timer
 * drops both the loop timer and its table entry.
 */
#include "tallovar/base/CarbonEventTimerModule.h"

#include <map>

#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"
#include "platform/EventLoopTimer.h"

namespace CarbonEventTimerModule {
namespace {

// The platform's timer references are small serial numbers: they fit an
// Int32 and convert back.
int32_t ToReference(EventLoopTimerRef timer) { return static_cast<int32_t>(reinterpret_cast<uintptr_t>(timer)); }

EventLoopTimerRef ToTimer(int32_t reference) {
  // Widening through uint32_t first turns a negative reference back into the original unsigned
  // value instead of sign-extending it.
  return reinterpret_cast<EventLoopTimerRef>(static_cast<uintptr_t>(static_cast<uint32_t>(reference)));
}

// The routine each installed timer calls, by reference.
std::map<int32_t, Callback>& Routines() {
  static std::map<int32_t, Callback> routines;
  return routines;
}

void Fire(EventLoopTimerRef timer, void*) {
  const auto found = Routines().find(ToReference(timer));
  if (found == Routines().end()) return;
  fw::Guard(found->second);
}

}  // namespace

int32_t AttachTimer(double interval, Callback callback) {
  EventLoopTimerRef timer = nullptr;
  const OSStatus status =
      InstallEventLoopTimer(GetMainEventLoop(), interval, interval, NewEventLoopTimerUPP(Fire), nullptr, &timer);
  if (status != noErr) {
    fw::MsgBox("AttachTimer error " + QString::number(status));
    return 0;
  }
  const int32_t reference = ToReference(timer);
  // A reference already in the table has its routine replaced.
  Routines()[reference] = callback;
  return reference;
}

void RemoveTimer(int32_t reference) {
  RemoveEventLoopTimer(ToTimer(reference));
  Routines().erase(reference);
}

}  // namespace CarbonEventTimerModule
