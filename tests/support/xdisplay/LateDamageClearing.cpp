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
// XDISPLAY_DAMAGE_CLEARING_CONTROL: it writes there "armed" (a top-level X window,
// "<window>"), and damages all of the window, its frame's decorations too. Once mutter,
// told that the window's damage covers all of it, has read the window's picture before
// the write carrying its clearing of that damage, as it does at times, that write
// waits, "holding" written, until the test takes "holding" away: all that the window
// paints meanwhile is lost. The next such notice is waited for instead
// - where mutter writes the clearing before it reads: it cannot lose the paint;
// - where it is told of the window's damage again after its read: it reads again;
// - where the notice was sent before the server had an earlier clearing of that damage
//   (one still held back, say): that clearing takes the damage away, and what the
//   window paints next raises damage of its own and is shown.
// While a test waits, no clearing waits the 250 ms: the test's damage, repeated, would
// come each time while an earlier clearing waited, and never count. Either way the
// connection's requests reach the server in their order (the clearing before anything
// mutter asks or answers after it).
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
std::mutex lock;
std::optional<unsigned long> armedWindow;
std::map<Pixmap, unsigned long> windowOfPicture;  // as mutter named each window's picture
// The serial of each damage's last clearing: a notice the server sent before it had
// that clearing covers damage the clearing takes away.
std::map<Damage, unsigned long> lastClearing;
Damage damageToHold = 0;       // such a notice's; its next clearing may wait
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
  unsigned long window = 0;
  if (fscanf(file, "%lu", &window) == 1) armedWindow = window;
  fclose(file);
  unlink(armed.c_str());
}

// A damage notice of the armed window, and whether it counts: one that covers all of
// the window, sent after mutter's last clearing of that damage.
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
  if (!armedWindow || notice.drawable != *armedWindow) return;
  // mutter reads the window's picture again after any notice of it.
  readSinceDamage = false;
  const auto cleared = lastClearing.find(notice.damage);
  if ((cleared != lastClearing.end() && notice.serial < cleared->second) || area.x > 0 || area.y > 0 ||
      area.x + area.width < notice.geometry.width || area.y + area.height < notice.geometry.height)
    return;
  damageToHold = notice.damage;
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
  if (armedWindow && named != windowOfPicture.end() && named->second == *armedWindow) readSinceDamage = true;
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
    lastClearing[damage] = NextRequest(display) - 1;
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
    bool forTheTest = false, armed = false;
    {
      const std::lock_guard<std::mutex> locked(lock);
      forTheTest = clearingToHold && readSinceDamage;
      armed = armedWindow.has_value();
      if (forTheTest) armedWindow.reset();
      clearingToHold = false;
    }
    if (forTheTest)
      AwaitTheTest();
    else if (!armed)
      usleep(kClearingHeldUs);
  }
  return write(connection, vector, count, requests);
}
