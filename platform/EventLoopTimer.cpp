#include "platform/EventLoopTimer.h"

#include "platform/Handles.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cmath>
#include <map>
#include <optional>

using platform::detail::handleFor;
using platform::detail::Serial;
using platform::detail::serialOf;
using platform::detail::takeInjectedFailure;

namespace {

constexpr qint64 nanosPerMilli = 1'000'000;

qint64 toNanos(double seconds) { return std::llround(seconds * 1e9); }

// One installed timer. A single-shot precise QTimer is re-armed for the next due time
// after each round, so the timer never runs again inside its own callback.
class LoopTimer : public QObject {
 public:
  LoopTimer(EventLoopTimerRef ref, double delaySeconds, double intervalSeconds, EventLoopTimerUPP proc, void* userData)
      : ref(ref),
        proc(proc),
        userData(userData),
        delayNanos(toNanos(delaySeconds)),
        intervalNanos(toNanos(intervalSeconds)) {
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp, &QTimer::timeout, this, [this] { fireDueCalls(); });
    clock.start();
    armForNextCall();
  }

  void cancel() {
    cancelled = true;
    wakeUp.stop();
    // While its callback runs, the object is still on the stack; the round ends it.
    if (!firing) deleteLater();
  }

 private:
  // Marks the round and, however it ends (a callback may throw), leaves the timer
  // either armed again or on its way out.
  struct Round {
    LoopTimer& timer;
    explicit Round(LoopTimer& timer) : timer(timer) { timer.firing = true; }
    ~Round() {
      timer.firing = false;
      if (timer.cancelled)
        timer.deleteLater();
      else
        timer.armForNextCall();
    }
  };

  qint64 dueAt(qint64 call) const { return delayNanos + call * intervalNanos; }
  bool hasMoreCalls() const { return intervalNanos > 0 || callsMade == 0; }

  // One call per due time already passed: after a stall the missed calls are made up.
  // The time is read once, so a callback slower than the interval cannot hold the loop.
  void fireDueCalls() {
    Round round(*this);
    const qint64 now = clock.nsecsElapsed();
    while (!cancelled && hasMoreCalls() && dueAt(callsMade) <= now) {
      ++callsMade;
      proc(ref, userData);
    }
  }

  void armForNextCall() {
    if (!hasMoreCalls()) return;
    const qint64 wait = std::max<qint64>(0, dueAt(callsMade) - clock.nsecsElapsed());
    wakeUp.start(static_cast<int>((wait + nanosPerMilli - 1) / nanosPerMilli));
  }

  const EventLoopTimerRef ref;
  const EventLoopTimerUPP proc;
  void* const userData;
  const qint64 delayNanos;
  const qint64 intervalNanos;
  qint64 callsMade = 0;
  bool firing = false;
  bool cancelled = false;
  QElapsedTimer clock;
  QTimer wakeUp;
};

struct TimerRegistry {
  std::map<Serial, LoopTimer*> live;
  Serial lastSerial = 0;
  std::optional<OSStatus> failNextInstall;
};

TimerRegistry& registry() {
  static TimerRegistry timers;
  return timers;
}

bool isUsableDuration(double seconds) { return std::isfinite(seconds) && seconds >= 0; }

}  // namespace

EventLoopRef GetMainEventLoop() {
  static int mainLoop;
  return &mainLoop;
}

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc) { return proc; }

OSStatus InstallEventLoopTimer(EventLoopRef loop, double fireDelaySeconds, double intervalSeconds,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer) {
  if (outTimer == nullptr) return paramErr;
  *outTimer = nullptr;
  TimerRegistry& timers = registry();
  if (const auto failure = takeInjectedFailure(timers.failNextInstall)) return *failure;
  if (loop != GetMainEventLoop() || proc == nullptr || !isUsableDuration(fireDelaySeconds) ||
      !isUsableDuration(intervalSeconds))
    return paramErr;

  const Serial serial = ++timers.lastSerial;
  const auto ref = handleFor<EventLoopTimerRef>(serial);
  timers.live[serial] = new LoopTimer(ref, fireDelaySeconds, intervalSeconds, proc, userData);
  *outTimer = ref;
  return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer) {
  auto& live = registry().live;
  const auto found = live.find(serialOf(timer));
  if (found == live.end()) return paramErr;
  LoopTimer* const loopTimer = found->second;
  live.erase(found);
  loopTimer->cancel();
  return noErr;
}

namespace platform::testing {

void FailNextTimerInstall(OSStatus status) { registry().failNextInstall = status; }

}  // namespace platform::testing
