/*
 * Keeps a PlatformWindow for each widget, numbered by a serial that never repeats and found
 * through a registry shared by the static lookups. Each one filters its widget's events and feeds
 * spontaneous moves and resizes to two WindowGesture objects. Those report started and completed
 * kinds through dispatchWindowEvent to the handlers on that serial.
 */
#include "platform/PlatformWindow.h"

#include "platform/WindowEvents.h"

#include <QEvent>
#include <QWidget>

#include <map>

namespace platform::detail {

namespace {

constexpr int stillnessMillis = 250;

struct WindowRegistry {
  std::map<Serial, PlatformWindow*> live;
  Serial lastSerial = 0;
};

WindowRegistry& registry() {
  static WindowRegistry windows;
  return windows;
}

WindowGesture::Notify notifierFor(Serial target) {
  return [target](uint32_t kind) { dispatchWindowEvent(target, kEventClassWindow, kind); };
}

}  // namespace

WindowGesture::WindowGesture(uint32_t startedKind, uint32_t completedKind, Notify notify)
    : startedKind(startedKind), notify(std::move(notify)) {
  stillness.setSingleShot(true);
  stillness.setInterval(stillnessMillis);
  QObject::connect(&stillness, &QTimer::timeout, [this, completedKind] { this->notify(completedKind); });
}

// Whether the quiet timer is running decides between start and continuation. A move within 250 ms
// of the last one only restarts the wait, and the completed kind fires 250 ms after the final
// move.
void WindowGesture::step() {
  // Armed before notifying: the handler may take the window, and this gesture, away.
  const bool starting = !stillness.isActive();
  stillness.start();
  if (starting) notify(startedKind);
}

PlatformWindow* PlatformWindow::find(const QWidget* window) {
  // This is a linear walk, since a window's record is its child object, not a key.
  for (const auto& [serial, platformWindow] : registry().live)
    if (platformWindow->parent() == window) return platformWindow;
  return nullptr;
}

PlatformWindow* PlatformWindow::obtain(QWidget* window) {
  if (PlatformWindow* existing = find(window)) return existing;
  return new PlatformWindow(window, ++registry().lastSerial);
}

PlatformWindow* PlatformWindow::withSerial(Serial serial) {
  const auto& live = registry().live;
  const auto found = live.find(serial);
  return found == live.end() ? nullptr : found->second;
}

PlatformWindow::PlatformWindow(QWidget* window, Serial serial)
    : QObject(window),
      targetSerial(serial),
      drag(kEventWindowDragStarted, kEventWindowDragCompleted, notifierFor(serial)),
      resize(kEventWindowResizeStarted, kEventWindowResizeCompleted, notifierFor(serial)) {
  registry().live[serial] = this;
  window->installEventFilter(this);
}

PlatformWindow::~PlatformWindow() { registry().live.erase(targetSerial); }

// Clear is applied first, so a bit named in both ends set: 0110 with set 0001 and clear 0100 gives
// 0011.
void PlatformWindow::changeAttributes(uint32_t set, uint32_t clear) { attributeBits = (attributeBits & ~clear) | set; }

bool PlatformWindow::eventFilter(QObject*, QEvent* event) {
  // Only the window system's own moves and resizes are the operator's drags.
  if (event->spontaneous()) {
    if (event->type() == QEvent::Move)
      drag.step();
    else if (event->type() == QEvent::Resize)
      resize.step();
  }
  // The filter never consumes the event, so the widget still handles every move and resize.
  return false;
}

}  // namespace platform::detail
