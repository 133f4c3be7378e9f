#include <QTimer>

#include "framework/base/Guard.h"
#include "framework/controls/Controls.h"

namespace fw {
namespace {
// Faster than this the screen cannot show it: one firing a frame.
constexpr int kFrameMs = 16;
}  // namespace

Timer::Timer(Window& window, const ControlSpec& row) : Control(window, row, nullptr), timer_(new QTimer) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    // A failing timer would fail again at every period: it stops at its first failure.
    if (Guard([this] { Fire(); }) || mode_ == 0) return;
    SetMode(0);
    DebugLog("Timer " + Name() + " stopped after a failure");
  });
  Seat(row);
}

Timer::~Timer() { delete timer_; }

void Timer::Fire() {
  if (mode_ == 1) SetMode(0);
  if (Action) Action();
}

int Timer::RemainingMs() const { return timer_->remainingTime(); }

void Timer::SetMode(int mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (mode == 0) {
    timer_->stop();
    return;
  }
  // A running timer (Mode 1 or 2) keeps its count: only a stopped one starts anew.
  if (timer_->isActive()) return;
  timer_->setInterval(std::max(period_, kFrameMs));
  timer_->start();
}

void Timer::SetPeriod(int milliseconds) {
  if (milliseconds == period_) return;
  period_ = milliseconds;
  timer_->setInterval(std::max(period_, kFrameMs));
}

void Timer::SetOnDemand(bool on) { timer_->setSingleShot(on); }

void Timer::Wake() {
  if (mode_ != 0 && !timer_->isActive()) timer_->start();
}

void Timer::Apply(const QString& key, const QVariant& value) {
  if (key == "Period")
    SetPeriod(value.toInt());
  else if (key == "Mode")
    SetMode(value.toInt());
  else
    Control::Apply(key, value);
}

Thread::Thread(Window& window, const ControlSpec& row) : Control(window, row, nullptr) { Seat(row); }

}  // namespace fw
