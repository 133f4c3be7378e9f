#pragma once

#include "platform/Handles.h"
#include "platform/OSStatus.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

class QWidget;

namespace platform::detail {

// A burst of window-system events of one sort seen as one gesture: "started" at the
// first event, "completed" once none has come for a quarter second.
class WindowGesture {
 public:
  using Notify = std::function<void(uint32_t eventKind)>;

  WindowGesture(uint32_t startedKind, uint32_t completedKind, Notify notify);
  void step();

 private:
  const uint32_t startedKind;
  const Notify notify;
  QTimer stillness;
};

// What the system keeps for one window: its event target, its attributes and the watch
// on its moves and resizes. A child of the widget, so it goes when the widget goes.
class PlatformWindow : public QObject {
 public:
  static PlatformWindow* find(const QWidget* window);
  static PlatformWindow* obtain(QWidget* window);
  static PlatformWindow* withSerial(Serial serial);

  ~PlatformWindow() override;

  Serial serial() const { return targetSerial; }
  uint32_t attributes() const { return attributeBits; }
  void changeAttributes(uint32_t set, uint32_t clear);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PlatformWindow(QWidget* window, Serial serial);

  const Serial targetSerial;
  uint32_t attributeBits = 0;
  WindowGesture drag;
  WindowGesture resize;
};

// Offers a window event to the handlers installed on a target (WindowEvents.cpp).
OSStatus dispatchWindowEvent(Serial target, uint32_t eventClass, uint32_t eventKind);

}  // namespace platform::detail
