#pragma once
// The programs' time under the random operator: the main thread's event loop with a
// clock of its own. Posted and window events are delivered as they come; a timer
// fires when that clock reaches it, and the clock moves on to the next timer only
// once nothing else is left to do. So what the programs have done by the time of
// each choice depends on the seed alone, never on how fast the machine runs or how
// busy it is, and a seed replays the same run. Installed before the application is
// made; it serves the offscreen platform (no window-system connection to read).
#include <QAbstractEventDispatcher>
#include <atomic>
#include <vector>

namespace randomop {

class ProgramTime final : public QAbstractEventDispatcher {
 public:
  ProgramTime();
  ~ProgramTime() override;

  qint64 NowMs() const { return now_; }

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
  void registerSocketNotifier(QSocketNotifier* notifier) override;
  void unregisterSocketNotifier(QSocketNotifier* notifier) override;
  void registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) override;
  bool unregisterTimer(int id) override;
  bool unregisterTimers(QObject* object) override;
  QList<TimerInfo> registeredTimers(QObject* object) const override;
  int remainingTime(int id) override;
  void wakeUp() override;
  void interrupt() override;

 private:
  struct Timer {
    int id;
    qint64 interval;
    Qt::TimerType type;
    QObject* object;
    qint64 due;
    bool firing;
  };
  Timer* Find(int id);
  bool FireDue();
  bool PollSockets(int timeoutMs);

  std::vector<Timer> timers_;  // in the order they were started: ties fire in that order
  std::vector<QSocketNotifier*> sockets_;
  qint64 now_ = 0;
  int wake_;  // an eventfd other threads write to
  std::atomic<bool> woken_ = false, interrupted_ = false;
};

}  // namespace randomop
