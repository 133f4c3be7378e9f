/*
 * Measures how long a widget went without painting while a 5 ms timer kept asking it to repaint.
 * Each gap is split into the thread's running and queued time from /proc/thread-self/schedstat.
 * Note runs on each paint and again in Longest, so a gap still open when asked counts too. Also
 * reads and resets the process's resident memory.
 */
#include "bench/PaintGaps.h"

#include <QEvent>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/BenchGame.h"

namespace bench {
namespace {

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in MiB.
double StatusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field) + 1)) / 1024.0;
  throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

}  // namespace

ThreadTimes ThreadTimes::Now() {
  ThreadTimes times;
  // schedstat's first two numbers: ns spent on a processor and ns spent waiting in the run queue.
  std::ifstream("/proc/thread-self/schedstat") >> times.running >> times.queued;
  return times;
}

PaintGaps::PaintGaps(QWidget* widget) : widget_(widget) {
  widget->installEventFilter(this);
  QObject::connect(&ask_, &QTimer::timeout, widget, [widget] { widget->update(); });
  ask_.start(5);
  last_ = MonotonicNanos();
  lastTimes_ = ThreadTimes::Now();
}

PaintGaps::~PaintGaps() { widget_->removeEventFilter(this); }

std::array<double, 3> PaintGaps::Longest() {
  Note();
  return {MillisSince(0, longest_), MillisSince(0, longestTimes_.running), MillisSince(0, longestTimes_.queued)};
}

bool PaintGaps::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) Note();
  return false;
}

void PaintGaps::Note() {
  const int64_t now = MonotonicNanos();
  const ThreadTimes times = ThreadTimes::Now();
  if (now - last_ > longest_) {
    longest_ = now - last_;
    longestTimes_ = {times.running - lastTimes_.running, times.queued - lastTimes_.queued};
  }
  last_ = now;
  lastTimes_ = times;
}

double ResidentMiB() { return StatusMiB("VmRSS"); }
double PeakResidentMiB() { return StatusMiB("VmHWM"); }
// Writing 5 to clear_refs resets VmHWM to the resident size now.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
