#pragma once

#include "platform/OSStatus.h"

#include <cstdint>

class QWidget;

// The operating system's window-event service, fed from Qt. A burst of moves (or
// resizes) coming from the window system is one drag (or resize): "started" at its
// first event, "completed" once the window has been still for a quarter second.
// Moves and resizes made by the program itself deliver nothing. Handlers run on the
// main thread; a handler whose window is gone is never called, but stays installed
// until it is removed.

using WindowRef = QWidget*;
struct OpaqueEventTargetRef;
using EventTargetRef = OpaqueEventTargetRef*;
struct OpaqueEventHandlerRef;
using EventHandlerRef = OpaqueEventHandlerRef*;
struct OpaqueEventRef;
using EventRef = OpaqueEventRef*;
struct OpaqueEventHandlerCallRef;
using EventHandlerCallRef = OpaqueEventHandlerCallRef*;

struct EventTypeSpec {
  uint32_t eventClass;
  uint32_t eventKind;
};

using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef callRef, EventRef event, void* userData);
using EventHandlerUPP = EventHandlerProcPtr;

constexpr uint32_t kEventClassWindow = 0x77696E64;  // 'wind'
constexpr uint32_t kEventWindowResizeStarted = 28;
constexpr uint32_t kEventWindowResizeCompleted = 29;
constexpr uint32_t kEventWindowDragStarted = 30;
constexpr uint32_t kEventWindowDragCompleted = 31;

constexpr OSStatus eventNotHandledErr = -9874;

constexpr uint32_t kWindowAsyncDragAttribute = 1u << 23;
constexpr uint32_t kWindowGlobalPortRgn = 40;

struct Rect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
};

// The same window always has the same target; nullptr for no window.
EventTargetRef GetWindowEventTarget(WindowRef window);

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc);
void DisposeEventHandlerUPP(EventHandlerUPP upp);

// Handlers of one target are offered an event newest first, until one answers
// anything but eventNotHandledErr. On failure *outRef is nullptr.
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, uint32_t numTypes,
                             const EventTypeSpec* list, void* userData, EventHandlerRef* outRef);
// Safe with nullptr and with a handler already removed (both answer paramErr).
OSStatus RemoveEventHandler(EventHandlerRef handlerRef);

uint32_t GetEventClass(EventRef event);
uint32_t GetEventKind(EventRef event);

OSStatus ChangeWindowAttributes(WindowRef window, uint32_t setAttributes, uint32_t clearAttributes);

// kWindowGlobalPortRgn: the window's content area in global screen coordinates
// (bottom and right just outside it).
OSStatus GetWindowBounds(WindowRef window, uint32_t regionCode, Rect* out);

namespace platform::testing {

// Delivers synchronously to the handlers on the window's target; the answering
// handler's status, or eventNotHandledErr when none takes it.
OSStatus SendWindowEvent(WindowRef window, uint32_t eventClass, uint32_t eventKind);
// The next InstallEventHandler answers this status and installs nothing.
void FailNextHandlerInstall(OSStatus status);
// While set, GetWindowBounds fails.
void FailWindowBounds(bool fail);
uint32_t WindowAttributes(WindowRef window);
int LiveHandlerCount();
int LiveUPPCount();

}  // namespace platform::testing
