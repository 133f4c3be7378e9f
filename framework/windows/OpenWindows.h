#pragma once
// The program's open windows, front to back, and the ways to reach one: Single<W>()
// makes the window when none is open, IfOpen<W>() never does.
#include <memory>

namespace fw {

class Window;

// The open windows, front to back; hidden windows count.
int WindowCount();
// Closes every open window, each running its closing work (at quitting and between
// tests). Closing them all this way is no reason to run the application's
// last-window handler.
void CloseAllWindows();
Window* WindowAt(int index);
Window* FrontWindow();
// The window in front for the operator: the one the window system keeps active (a
// floating window shown beside it leaves it so); while none of the program's is
// active, the frontmost one shown.
Window* ActiveWindow();

template <class W>
W* IfOpen() {
  for (int i = 0; i < WindowCount(); ++i)
    if (auto* window = dynamic_cast<W*>(WindowAt(i))) return window;
  return nullptr;
}

template <class W>
W& Single() {
  if (W* open = IfOpen<W>()) return *open;
  auto* window = new W();
  window->Build();
  return *window;
}

// A reference to a window that reads as none once the window has closed.
class WeakWindow {
 public:
  WeakWindow() = default;
  WeakWindow(Window* window);
  Window* get() const { return token_.expired() ? nullptr : window_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Window* window_ = nullptr;
  std::weak_ptr<void> token_;
};

namespace detail {
// Kept by the windows themselves: a window is open from its making until it has
// closed, and comes to the front as it is shown or activated.
void Opened(Window& window);
void Closed(Window& window);
void ToFront(Window& window);
// CloseAllWindows is under way.
bool ClosingAll();
}  // namespace detail

}  // namespace fw
