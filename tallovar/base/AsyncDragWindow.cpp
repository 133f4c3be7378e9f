/*
 * Lets the operating system drag windows on its own and turns its drag and resize notifications
 * into events on the window. Opening installs one handler tagged with a fresh id in a registry
 * shared by all open windows; the system calls back with that id, HandleEvents finds the window
 * and RaiseAsyncEvent dispatches by event kind. Closing removes the handler and the entry, and the
 * last window to close frees the shared event list and callback and restarts ids at zero. Position
 * is read fresh from the window's bounds on every call.
 */
#include "tallovar/base/AsyncDragWindow.h"

#include <cstring>
#include <map>
#include <memory>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"
#include "platform/WindowEvents.h"

namespace {

constexpr uint32_t kWindowClass = 0x77696E64;  // 'wind'
constexpr uint32_t kResizeStarted = 28, kResizeCompleted = 29, kDragStarted = 30, kDragCompleted = 31;
constexpr uint32_t kAsyncDrag = 0x800000;
constexpr uint32_t kPortRegion = 40;

// Shared by every window of the class: the event types, the callback handle,
// the last id given out and the registry of open windows by id.
std::unique_ptr<std::vector<EventTypeSpec>> winEventList;
// Counts up by one per install, failed ones included, and returns to 0 only when the registry
// empties, so ids are unique among open windows.
int32_t winID = 0;
EventHandlerUPP carbonEventHandlerUPP = nullptr;
std::unique_ptr<std::map<int32_t, AsyncDragWindow*>> winRefs;

// Plain function with the callback's signature, passing through to the static member that takes
// untyped pointers.
OSStatus CallHandleEvents(EventHandlerCallRef callRef, EventRef event, void* userData) {
  return AsyncDragWindow::HandleEvents(callRef, event, userData);
}

// Copies two bytes at a byte offset into an int16 in host order, with no alignment needed.
int16_t ReadInt16(const std::vector<unsigned char>& bytes, size_t at) {
  int16_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

void AsyncDragWindow::OnOpen() {
  // Runs before any attribute change or handler install, so a rejected window leaves no registry
  // entry.
  if (Frame() == 9 && !Composite()) throw fw::RuntimeException("AsyncDragWindows with metal frames must be composite.");
  ChangeWindowAttributes(Handle(), kAsyncDrag, 0);
  InstallEventHandler(*this);
  // Seeds the reference position so the first completed drag compares against where the window
  // opened.
  lastLeft_ = fw::Window::Left();
  lastTop_ = fw::Window::Top();
  Event_Open();
}

void AsyncDragWindow::OnClose() {
  // The handler goes before CleanUp, so no callback arrives for an id that is about to leave the
  // registry.
  if (carbonEventRef_) {
    RemoveEventHandler(static_cast<EventHandlerRef>(carbonEventRef_));
    carbonEventRef_ = nullptr;
  }
  CleanUp(*this);
  Event_Close();
}

void AsyncDragWindow::InstallEventHandler(AsyncDragWindow& window) {
  const int32_t id = ++winID;
  if (!winEventList) {
    winEventList = std::make_unique<std::vector<EventTypeSpec>>(std::vector<EventTypeSpec>{
        {kWindowClass, kDragStarted},
        {kWindowClass, kDragCompleted},
        {kWindowClass, kResizeStarted},
        {kWindowClass, kResizeCompleted},
    });
  }
  if (!carbonEventHandlerUPP) carbonEventHandlerUPP = NewEventHandlerUPP(&CallHandleEvents);

  EventHandlerRef handler = nullptr;
  const OSStatus status = ::InstallEventHandler(GetWindowEventTarget(window.Handle()), carbonEventHandlerUPP,
                                                uint32_t(winEventList->size()), winEventList->data(),
                                                reinterpret_cast<void*>(intptr_t(id)), &handler);
  // On failure the window is not registered and keeps a null handler and id 0, so it raises no
  // drag or resize events.
  if (status != 0) {
    fw::DebugLog("AsyncDragWindow.InstallEventHandler Failed.");
    return;
  }
  if (!winRefs) winRefs = std::make_unique<std::map<int32_t, AsyncDragWindow*>>();
  (*winRefs)[id] = &window;
  window.carbonEventRef_ = handler;
  window.handlerID_ = id;
}

int32_t AsyncDragWindow::HandleEvents(void*, void* event, void* userData) {
  auto* ref = static_cast<EventRef>(event);
  if (GetEventClass(ref) != kWindowClass) return eventNotHandledErr;
  const auto id = int32_t(reinterpret_cast<intptr_t>(userData));
  if (!winRefs || !winRefs->count(id)) return eventNotHandledErr;
  AsyncDragWindow* window = winRefs->at(id);
  int32_t result = eventNotHandledErr;
  // result keeps eventNotHandledErr unless the guarded dispatch returns a value.
  fw::Guard([&] { result = window->RaiseAsyncEvent(GetEventKind(ref)); });
  return result;
}

int32_t AsyncDragWindow::RaiseAsyncEvent(uint32_t kind) {
  switch (kind) {
    case kDragStarted:
      MoveStarted();
      return 0;
    case kDragCompleted: {
      MoveCompleted();
      const int left = Left();
      const int top = Top();
      // Example: a window at left 100, top 50 dragged to left 100, top 80 differs in top, so Moved
      // fires and 100, 80 becomes the reference; a drag ending where it began raises only
      // MoveCompleted.
      if (top != lastTop_ || left != lastLeft_) {
        lastTop_ = top;
        lastLeft_ = left;
        Moved();
      }
      return 0;
    }
    case kResizeStarted:
      ResizeStarted();
      return 0;
    case kResizeCompleted:
      ResizeCompleted();
      return 0;
    default:
      return eventNotHandledErr;
  }
}

void AsyncDragWindow::CleanUp(AsyncDragWindow& window) {
  if (!winRefs) return;
  winRefs->erase(window.handlerID_);
  // Shared state is released only when no window remains registered.
  if (!winRefs->empty()) return;
  winRefs.reset();
  winEventList.reset();
  winID = 0;
  if (carbonEventHandlerUPP) DisposeEventHandlerUPP(carbonEventHandlerUPP);
  carbonEventHandlerUPP = nullptr;
}

const std::vector<unsigned char>& AsyncDragWindow::GetGlobalRect() const {
  // Sized to eight bytes on first use, matching the Rect copied in and out below.
  if (rect_.empty()) rect_.assign(8, 0);
  Rect bounds{};
  std::memcpy(&bounds, rect_.data(), sizeof bounds);
  // On failure the buffer keeps its last bounds, all zero on the very first call, so Top and Left
  // repeat the previous reading.
  if (GetWindowBounds(Handle(), kPortRegion, &bounds) != 0)
    fw::DebugLog("AsyncDragWindow.GetGlobalRect Failed.");
  else
    std::memcpy(rect_.data(), &bounds, sizeof bounds);
  return rect_;
}

// Top is read from byte offset 0 and Left from offset 2 of the copied Rect.
int AsyncDragWindow::Top() const { return ReadInt16(GetGlobalRect(), 0); }
int AsyncDragWindow::Left() const { return ReadInt16(GetGlobalRect(), 2); }

void AsyncDragWindow::SetLeft(int value) {
  fw::Window::SetLeft(value);
  // Recording the place here keeps a move made by the program from being reported as Moved after
  // the next drag.
  lastLeft_ = value;
}

void AsyncDragWindow::SetTop(int value) {
  fw::Window::SetTop(value);
  lastTop_ = value;
}
