/*
 * Keeps the open windows front to back: Opened puts a new window in front, ToFront moves one
 * there, Closed removes it. CloseAllWindows closes the front window again and again while
 * ClosingAll reads true.
 */
#include "framework/windows/OpenWindows.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"
#include "framework/windows/Window.h"

namespace fw {
namespace {

std::vector<Window*> openWindows;  // front to back
bool closingAll = false;

}  // namespace

namespace detail {

void Opened(Window& window) { openWindows.insert(openWindows.begin(), &window); }
void Closed(Window& window) { std::erase(openWindows, &window); }
bool ClosingAll() { return closingAll; }

void ToFront(Window& window) {
  auto at = std::find(openWindows.begin(), openWindows.end(), &window);
  // Not open, or in front already: nothing moves.
  if (at == openWindows.end() || at == openWindows.begin()) return;
  openWindows.erase(at);
  openWindows.insert(openWindows.begin(), &window);
}

}  // namespace detail

int WindowCount() { return int(openWindows.size()); }

Window* WindowAt(int index) {
  if (index < 0 || index >= WindowCount()) throw Failure("Window index out of range");
  return openWindows[size_t(index)];
}
Window* FrontWindow() { return openWindows.empty() ? nullptr : openWindows.front(); }

// The window Qt holds active is matched by its handle; else the frontmost visible window; else the
// front one, hidden too, or nullptr while none is open.
Window* ActiveWindow() {
  if (const QWidget* active = QApplication::activeWindow())
    for (Window* window : openWindows)
      if (window->Handle() == active) return window;
  for (Window* window : openWindows)
    if (window->Visible()) return window;
  return FrontWindow();
}

void CloseAllWindows() {
  // The old flag is kept, so a nested call leaves it set for its caller.
  const bool outer = std::exchange(closingAll, true);
  while (!openWindows.empty()) {
    Window* window = openWindows.front();
    Guard([window] { window->Close(); });
    // Still in front after Close means it stayed open; without this stop the loop would ask it
    // forever.
    if (!openWindows.empty() && openWindows.front() == window) break;  // refused to close
  }
  closingAll = outer;
}

WeakWindow::WeakWindow(Window* window) : window_(window), token_(window ? window->LifeToken() : std::weak_ptr<void>()) {}

}  // namespace fw
