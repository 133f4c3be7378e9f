#pragma once
#include <cstdint>
#include <vector>

#include "framework/windows/Window.h"

// The base of the main program's windows: the operating system drags them on
// its own, and their drag and resize notifications become events here. It
// keeps the last known position, so a completed drag that moved the window
// raises Moved.
class AsyncDragWindow : public fw::Window {
 public:
  // Read fresh from the operating system.
  int Top() const override;
  int Left() const override;
  // Move the window and record the place as the reference for the next drag.
  void SetLeft(int value) override;
  void SetTop(int value) override;

  int32_t HandlerID() const { return handlerID_; }

  // Answers one operating-system event for the window registered under an id.
  static int32_t HandleEvents(void* callRef, void* event, void* userData);

 protected:
  // The events subclasses see.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void MoveStarted() {}
  virtual void ResizeStarted() {}
  virtual void Moved() {}
  virtual void MoveCompleted() {}
  virtual void ResizeCompleted() {}

 private:
  void OnOpen() final;
  void OnClose() final;
  void OnMoved() final {}  // moves made by the program or during a drag raise nothing

  static void InstallEventHandler(AsyncDragWindow& window);
  static void CleanUp(AsyncDragWindow& window);
  int32_t RaiseAsyncEvent(uint32_t kind);
  const std::vector<unsigned char>& GetGlobalRect() const;

  void* carbonEventRef_ = nullptr;
  int32_t handlerID_ = 0;
  mutable std::vector<unsigned char> rect_;
  int32_t lastTop_ = 0;
  int32_t lastLeft_ = 0;
};
