#include "tools/random_operator/ProgramTime.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <algorithm>
#include <climits>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "framework/database/WorkQueue.h"

// The platform's window events (expose, activation, focus) wait in Qt's own queue
// until the event loop hands them out through this exported call of Qt's platform
// layer, whose header is not among the public ones.
class QWindowSystemInterface {
 public:
  static bool sendWindowSystemEvents(QEventLoop::ProcessEventsFlags flags);
};

namespace randomop {

ProgramTime::ProgramTime() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ProgramTime::~ProgramTime() { close(wake_); }

bool ProgramTime::processEvents(QEventLoop::ProcessEventsFlags flags) {
  emit awake();
  woken_ = false;
  QCoreApplication::sendPostedEvents();
  bool done = QWindowSystemInterface::sendWindowSystemEvents(flags);
  done |= PollSockets(0);
  const bool timers = !(flags & QEventLoop::X11ExcludeTimers);
  if (timers) done |= FireDue();
  if (!(flags & QEventLoop::WaitForMoreEvents) || done || woken_ || interrupted_.exchange(false)) return done;
  // Database work still out is left to do: its answer comes before the clock moves,
  // however long the machine takes for it.
  if (!fw::WorkQueue::Database().Drained()) {
    emit aboutToBlock();
    return PollSockets(-1);
  }
  // Nothing is left to do at this moment: the clock moves on to the next timer.
  qint64 next = LLONG_MAX;
  for (const Timer& timer : timers_)
    if (!timer.firing) next = std::min(next, timer.due);
  if (timers && next != LLONG_MAX) {
    now_ = std::max(now_, next);
    return FireDue();
  }
  emit aboutToBlock();
  return PollSockets(-1);  // until another thread posts an event
}

ProgramTime::Timer* ProgramTime::Find(int id) {
  const auto found = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; });
  return found == timers_.end() ? nullptr : &*found;
}

// Each timer due now fires once, earliest first; one started or restarted meanwhile
// waits for the next pass, and one whose handler runs a nested loop does not fire
// inside it.
bool ProgramTime::FireDue() {
  std::vector<std::pair<qint64, int>> due;
  for (const Timer& timer : timers_)
    if (!timer.firing && timer.due <= now_) due.emplace_back(timer.due, timer.id);
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [when, id] : due) {
    Timer* timer = Find(id);
    if (!timer || timer->firing || timer->due != when) continue;
    timer->due += std::max<qint64>(timer->interval, 1);  // a zero timer lets the clock move on too
    timer->firing = true;
    QTimerEvent event(id);
    QCoreApplication::sendEvent(timer->object, &event);
    if (Timer* after = Find(id)) after->firing = false;
  }
  return !due.empty();
}

bool ProgramTime::PollSockets(int timeoutMs) {
  std::vector<pollfd> fds = {{wake_, POLLIN, 0}};
  for (QSocketNotifier* socket : sockets_) {
    const short events = socket->type() == QSocketNotifier::Read    ? POLLIN
                         : socket->type() == QSocketNotifier::Write ? POLLOUT
                                                                    : POLLPRI;
    fds.push_back({int(socket->socket()), events, 0});
  }
  if (poll(fds.data(), fds.size(), timeoutMs) <= 0) return false;
  if (fds[0].revents) {
    eventfd_t count;
    eventfd_read(wake_, &count);
  }
  const std::vector<QSocketNotifier*> polled = sockets_;
  bool activated = false;
  for (size_t i = 0; i < polled.size(); ++i)
    if (fds[i + 1].revents && std::find(sockets_.begin(), sockets_.end(), polled[i]) != sockets_.end()) {
      QEvent event(QEvent::SockAct);
      QCoreApplication::sendEvent(polled[i], &event);
      activated = true;
    }
  return activated;
}

void ProgramTime::registerSocketNotifier(QSocketNotifier* notifier) { sockets_.push_back(notifier); }

void ProgramTime::unregisterSocketNotifier(QSocketNotifier* notifier) { std::erase(sockets_, notifier); }

void ProgramTime::registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) {
  timers_.push_back({id, interval, type, object, now_ + interval, false});
}

bool ProgramTime::unregisterTimer(int id) {
  return std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; }) > 0;
}

bool ProgramTime::unregisterTimers(QObject* object) {
  return std::erase_if(timers_, [object](const Timer& timer) { return timer.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> ProgramTime::registeredTimers(QObject* object) const {
  QList<TimerInfo> infos;
  for (const Timer& timer : timers_)
    if (timer.object == object) infos.append(TimerInfo(timer.id, int(timer.interval), timer.type));
  return infos;
}

int ProgramTime::remainingTime(int id) {
  const Timer* timer = Find(id);
  return timer ? int(std::max<qint64>(timer->due - now_, 0)) : -1;
}

void ProgramTime::wakeUp() {
  woken_ = true;
  eventfd_write(wake_, 1);
}

void ProgramTime::interrupt() {
  interrupted_ = true;
  wakeUp();
}

}  // namespace randomop
