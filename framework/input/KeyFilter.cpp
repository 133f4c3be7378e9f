/*
 * Hands each typed key press on the watched object to the handler as KeyText gives it, through
 * Offer; other events, and every key while the handler is empty, pass on untouched.
 */
#include "framework/input/KeyFilter.h"

#include <QKeyEvent>

#include "framework/base/Guard.h"
#include "framework/input/Keyboard.h"

namespace fw {

// Parented to the target, so Qt deletes the filter with it; the handler is read through its
// pointer at each key.
KeyFilter::KeyFilter(QObject* target, const Handler* handler) : QObject(target), handler_(handler) {
  target->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !*handler_ || !IsTypedKey(*static_cast<QKeyEvent*>(event)))
    return QObject::eventFilter(watched, event);
  const QString key = KeyText(*static_cast<QKeyEvent*>(event));
  return Offer([&] { return (*handler_)(key); });
}

bool Offer(const std::function<bool()>& handler) {
  bool swallowed = false;
  Guard([&] { swallowed = handler(); });
  return swallowed;
}

}  // namespace fw
