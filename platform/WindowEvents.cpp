/*
 * Implements event-handler registration and delivery for window targets whose serials come from
 * PlatformWindow. Handlers live in one registry keyed by a rising serial, so map order is
 * installation order and reverse order is newest first. Gestures and test sends both go through
 * dispatchWindowEvent. UPPs are only counted, and the test hooks read or set the registry's
 * counters and failure flags.
 */
#include "platform/WindowEvents.h"

#include "platform/PlatformWindow.h"

#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

using platform::detail::dispatchWindowEvent;
using platform::detail::handleFor;
using platform::detail::PlatformWindow;
using platform::detail::Serial;
using platform::detail::serialOf;
using platform::detail::takeInjectedFailure;

struct OpaqueEventRef {
  uint32_t eventClass;
  uint32_t eventKind;
};

struct OpaqueEventHandlerCallRef {
  Serial handler;
};

namespace {

struct InstalledHandler {
  Serial target;
  EventHandlerUPP proc;
  std::vector<EventTypeSpec> types;
  void* userData;

  // A handler takes an event only on an exact class and kind match; one installed with no types
  // takes nothing.
  bool takes(uint32_t eventClass, uint32_t eventKind) const {
    return std::any_of(types.begin(), types.end(), [&](const EventTypeSpec& type) {
      return type.eventClass == eventClass && type.eventKind == eventKind;
    });
  }
};

struct HandlerRegistry {
  std::map<Serial, InstalledHandler> live;
  Serial lastSerial = 0;
  // Holds a use count per procedure, raised by NewEventHandlerUPP and lowered by
  // DisposeEventHandlerUPP.
  std::map<EventHandlerProcPtr, int> liveUPPs;
  std::optional<OSStatus> failNextInstall;
  bool failBounds = false;
};

HandlerRegistry& registry() {
  static HandlerRegistry handlers;
  return handlers;
}

// Clamps into the 16-bit range of Rect: 40000 becomes 32767 and -40000 becomes -32768.
int16_t toCoordinate(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

OSStatus platform::detail::dispatchWindowEvent(Serial target, uint32_t eventClass, uint32_t eventKind) {
  const auto& live = registry().live;
  // Takers are fixed before any call, so a handler installed during delivery waits for the next
  // event.
  std::vector<Serial> takers;
  for (auto it = live.rbegin(); it != live.rend(); ++it)
    if (it->second.target == target && it->second.takes(eventClass, eventKind)) takers.push_back(it->first);

  OpaqueEventRef event{eventClass, eventKind};
  for (const Serial serial : takers) {
    // A handler may remove handlers, or close the window, before the next one's turn.
    if (PlatformWindow::withSerial(target) == nullptr) break;
    const auto found = live.find(serial);
    if (found == live.end()) continue;
    OpaqueEventHandlerCallRef call{serial};
    const OSStatus status = found->second.proc(&call, &event, found->second.userData);
    // The first answer other than eventNotHandledErr ends the delivery, so older handlers never
    // see the event.
    if (status != eventNotHandledErr) return status;
  }
  return eventNotHandledErr;
}

EventTargetRef GetWindowEventTarget(WindowRef window) {
  if (window == nullptr) return nullptr;
  // obtain creates the window's record on first use, and the target is that record's serial in
  // pointer form.
  return handleFor<EventTargetRef>(PlatformWindow::obtain(window)->serial());
}

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc) {
  if (proc != nullptr) ++registry().liveUPPs[proc];
  return proc;
}

void DisposeEventHandlerUPP(EventHandlerUPP upp) {
  auto& liveUPPs = registry().liveUPPs;
  const auto found = liveUPPs.find(upp);
  // A procedure that was never counted is ignored; its entry goes once the count falls to zero.
  if (found != liveUPPs.end() && --found->second == 0) liveUPPs.erase(found);
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, uint32_t numTypes,
                             const EventTypeSpec* list, void* userData, EventHandlerRef* outRef) {
  if (outRef == nullptr) return paramErr;
  *outRef = nullptr;
  HandlerRegistry& handlers = registry();
  // An injected failure is taken before the arguments are checked, so even a call with a bad
  // target uses it up.
  if (const auto failure = takeInjectedFailure(handlers.failNextInstall)) return *failure;
  const Serial targetSerial = serialOf(target);
  if (PlatformWindow::withSerial(targetSerial) == nullptr || handler == nullptr || (numTypes > 0 && list == nullptr))
    return paramErr;

  const Serial serial = ++handlers.lastSerial;
  // The type list is copied, so the caller's array need not outlive the call.
  handlers.live[serial] = {targetSerial, handler, std::vector<EventTypeSpec>(list, list + numTypes), userData};
  *outRef = handleFor<EventHandlerRef>(serial);
  return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef handlerRef) {
  // erase returns the number removed, which is 1 only for a live handler.
  return registry().live.erase(serialOf(handlerRef)) == 1 ? noErr : paramErr;
}

uint32_t GetEventClass(EventRef event) { return event == nullptr ? 0 : event->eventClass; }

uint32_t GetEventKind(EventRef event) { return event == nullptr ? 0 : event->eventKind; }

OSStatus ChangeWindowAttributes(WindowRef window, uint32_t setAttributes, uint32_t clearAttributes) {
  if (window == nullptr) return paramErr;
  PlatformWindow::obtain(window)->changeAttributes(setAttributes, clearAttributes);
  return noErr;
}

OSStatus GetWindowBounds(WindowRef window, uint32_t regionCode, Rect* out) {
  if (registry().failBounds || window == nullptr || regionCode != kWindowGlobalPortRgn || out == nullptr)
    return paramErr;
  const QPoint topLeft = window->mapToGlobal(QPoint(0, 0));
  out->top = toCoordinate(topLeft.y());
  out->left = toCoordinate(topLeft.x());
  // Bottom and right add the full height and width: a window 100 pixels high at y 50 gives top 50
  // and bottom 150.
  out->bottom = toCoordinate(topLeft.y() + window->height());
  out->right = toCoordinate(topLeft.x() + window->width());
  return noErr;
}

namespace platform::testing {

OSStatus SendWindowEvent(WindowRef window, uint32_t eventClass, uint32_t eventKind) {
  const PlatformWindow* platformWindow = PlatformWindow::find(window);
  if (platformWindow == nullptr) return eventNotHandledErr;
  return dispatchWindowEvent(platformWindow->serial(), eventClass, eventKind);
}

void FailNextHandlerInstall(OSStatus status) { registry().failNextInstall = status; }

void FailWindowBounds(bool fail) { registry().failBounds = fail; }

uint32_t WindowAttributes(WindowRef window) {
  const PlatformWindow* platformWindow = PlatformWindow::find(window);
  return platformWindow == nullptr ? 0 : platformWindow->attributes();
}

int LiveHandlerCount() { return static_cast<int>(registry().live.size()); }

int LiveUPPCount() {
  int count = 0;
  for (const auto& [proc, uses] : registry().liveUPPs) count += uses;
  return count;
}

}  // namespace platform::testing
