// Preloaded into mutter and GNOME Shell by the rows that ask for it
// (tests/support/xdisplay/WindowManager.h): it makes the rare loss of a paint by
// mutter before 46 common, and certain where a test asks. mutter queues the request
// that clears a window's damage (XDamageSubtract) on its window manager's connection
// to the X server as it draws a frame, and reads the window's picture on another; the
// request reaches the server when that connection is next written. mutter is told of
// damage only when its bounding box grows (XDamageReportBoundingBox): a paint that
// reaches the server in between, within the bounds of what the window had painted
// since the last clearing, raises no damage and is cleared with the rest; one that
// reaches beyond raises damage and is shown.
// Here the write of a connection that carries such a request waits 250 ms first: such
// a paint within 250 ms of the frame is lost. Whether a window paints so after a frame
// depends on its paints' timing and places: that loss is common, not certain.
// A test makes it certain (LosePaintsOf, Desktop.h) through the folder named in
// XDISPLAY_DAMAGE_CLEARING_CONTROL: it writes there "armed", a top-level X window and
// an area of it ("<window> <x> <y> <width> <height>"), and damages all of it. Once
// mutter, told that the window's damage covers the area, has read the window's
// picture before the write carrying its clearing of that damage, as it does at times,
// that write waits, "holding" written, until the test takes "holding" away: all that
// the window paints meanwhile is lost. Where mutter writes the clearing before it
// reads, it cannot lose the paint, and the next such damage is waited for. Either way
// the connection's requests reach the server in their order (the clearing before
// anything mutter asks or answers after it).
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

namespace {

constexpr useconds_t kClearingHeldUs = 250'000;
constexpr int kHoldingLimitMs = 60'000;  // bounds a test that never lets go

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The connection whose next write carries a clearing of damage.
std::atomic<void*> clearingOn{nullptr};

// What a test asked for, as mutter's calls come. The picture is read on another
// connection than the clearing's, possibly from another thread.
struct Arming {
  unsigned long window = 0;
  int x = 0, y = 0, width = 0, height = 0;
};
std::mutex lock;
std::optional<Arming> arming;
std::map<Pixmap, unsigned long> windowOfPicture;  // as mutter named each window's picture
Damage damageToHold = 0;    // told to cover the area; its next clearing may wait
bool readSinceDamage = false;  // the window's picture, read after that notice
bool clearingToHold = false;   // that clearing queued; the next write of its connection decides

std::string ControlFile(const char* name) {
  const char* folder = getenv("XDISPLAY_DAMAGE_CLEARING_CONTROL");
  return folder ? std::string(folder) + "/" + name : std::string();
}

void TakeArming() {
  const std::string armed = ControlFile("armed");
  FILE* file = armed.empty() ? nullptr : fopen(armed.c_str(), "r");
  if (!file) return;
  Arming read;
  if (fscanf(file, "%lu %d %d %d %d", &read.window, &read.x, &read.y, &read.width, &read.height) == 5)
    arming = read;
  fclose(file);
  unlink(armed.c_str());
}

// A damage notice of the armed window that covers the armed area.
void SeeDamage(Display* display, const XEvent& event) {
  static const auto query =
      reinterpret_cast<Bool (*)(Display*, int*, int*)>(dlsym(RTLD_DEFAULT, "XDamageQueryExtension"));
  static int eventBase = -1;
  if (eventBase == -1) {
    int errorBase = 0;
    if (!query || !query(display, &eventBase, &errorBase)) eventBase = 0;
  }
  if (eventBase <= 0 || event.type != eventBase + XDamageNotify) return;
  const std::lock_guard<std::mutex> locked(lock);
  TakeArming();
  const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
  const XRectangle& area = notice.area;
  if (!arming || notice.drawable != arming->window || area.x > arming->x || area.y > arming->y ||
      area.x + area.width < arming->x + arming->width || area.y + area.height < arming->y + arming->height)
    return;
  damageToHold = notice.damage;
  readSinceDamage = false;
}

void AwaitTheTest() {
  const std::string holding = ControlFile("holding");
  if (FILE* file = fopen(holding.c_str(), "w")) fclose(file);
  struct stat status {};
  for (int waited = 0; stat(holding.c_str(), &status) == 0 && waited < kHoldingLimitMs; ++waited) usleep(1000);
}

}  // namespace

extern "C" int XNextEvent(Display* display, XEvent* event) {
  static const auto next = Next<int (*)(Display*, XEvent*)>("XNextEvent");
  const int result = next(display, event);
  SeeDamage(display, *event);
  return result;
}

extern "C" Pixmap XCompositeNameWindowPixmap(Display* display, Window window) {
  static const auto name = Next<Pixmap (*)(Display*, Window)>("XCompositeNameWindowPixmap");
  const Pixmap picture = name(display, window);
  const std::lock_guard<std::mutex> locked(lock);
  windowOfPicture[picture] = window;
  return picture;
}

// How mutter's compositor reads a window's picture here (Mesa's software GL binding
// the picture to a texture).
extern "C" Bool XShmGetImage(Display* display, Drawable drawable, XImage* image, int x, int y, unsigned long planes) {
  static const auto get = Next<Bool (*)(Display*, Drawable, XImage*, int, int, unsigned long)>("XShmGetImage");
  const Bool got = get(display, drawable, image, x, y, planes);
  const std::lock_guard<std::mutex> locked(lock);
  const auto named = windowOfPicture.find(drawable);
  if (arming && named != windowOfPicture.end() && named->second == arming->window) readSinceDamage = true;
  return got;
}

extern "C" void XDamageSubtract(Display* display, Damage damage, XserverRegion repair, XserverRegion parts) {
  static const auto subtract = Next<void (*)(Display*, Damage, XserverRegion, XserverRegion)>("XDamageSubtract");
  // Xlib writes through its xcb connection (libX11-xcb, which mutter links).
  static const auto connectionOf = reinterpret_cast<void* (*)(Display*)>(dlsym(RTLD_DEFAULT, "XGetXCBConnection"));
  subtract(display, damage, repair, parts);
  if (!connectionOf) return;
  {
    const std::lock_guard<std::mutex> locked(lock);
    if (damage != 0 && damage == damageToHold) {
      damageToHold = 0;
      clearingToHold = true;
    }
  }
  clearingOn = connectionOf(display);
}

extern "C" int xcb_writev(void* connection, iovec* vector, int count, uint64_t requests) {
  static const auto write = Next<int (*)(void*, iovec*, int, uint64_t)>("xcb_writev");
  void* held = connection;
  if (connection && clearingOn.compare_exchange_strong(held, nullptr)) {
    bool forTheTest = false;
    {
      const std::lock_guard<std::mutex> locked(lock);
      forTheTest = clearingToHold && readSinceDamage;
      if (forTheTest) arming.reset();
      clearingToHold = false;
    }
    if (forTheTest)
      AwaitTheTest();
    else
      usleep(kClearingHeldUs);
  }
  return write(connection, vector, count, requests);
}
