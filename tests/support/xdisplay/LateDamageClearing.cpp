// Preloaded into mutter and GNOME Shell by the rows that ask for it
// (tests/support/xdisplay/WindowManager.h): it makes common the rare loss of a
// paint by mutter before 46. mutter queues the request that clears a window's damage
// (XDamageSubtract) on its window manager's connection to the X server as it draws a
// frame, and reads the window's picture on another; the request reaches the server
// when that connection is next written. mutter is told of damage only when its
// bounding box grows (XDamageReportBoundingBox): a paint that reaches the server in
// between, within the bounds of what the window had painted since the last
// clearing, raises no damage and is cleared with the rest; one that reaches beyond
// raises damage and is shown. Here the write of a connection that carries such a
// request waits 250 ms first: such a paint within 250 ms of the frame is lost, and
// the connection's requests still reach the server in their order (the clearing
// before anything mutter asks or answers after it). Whether a window paints so after
// a frame depends on its paints' timing and places: the loss is common, not certain.
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

constexpr useconds_t kClearingHeldUs = 250'000;

// The connection whose next write carries a clearing of damage.
std::atomic<void*> clearingOn{nullptr};

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void XDamageSubtract(Display* display, Damage damage, XserverRegion repair, XserverRegion parts) {
  static const auto subtract = Next<void (*)(Display*, Damage, XserverRegion, XserverRegion)>("XDamageSubtract");
  // Xlib writes through its xcb connection (libX11-xcb, which mutter links).
  static const auto connectionOf = reinterpret_cast<void* (*)(Display*)>(dlsym(RTLD_DEFAULT, "XGetXCBConnection"));
  subtract(display, damage, repair, parts);
  if (connectionOf) clearingOn = connectionOf(display);
}

extern "C" int xcb_writev(void* connection, iovec* vector, int count, uint64_t requests) {
  static const auto write = Next<int (*)(void*, iovec*, int, uint64_t)>("xcb_writev");
  void* held = connection;
  if (connection && clearingOn.compare_exchange_strong(held, nullptr)) usleep(kClearingHeldUs);
  return write(connection, vector, count, requests);
}
