#pragma once
// How long a window looked frozen while work ran, and the memory the work took: for
// the benchmarks of work that must leave the window painting.
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>

class QWidget;

namespace bench {

// The calling thread's time on a processor and its time ready but waiting for one, in ns.
struct ThreadTimes {
  int64_t running = 0, queued = 0;
  static ThreadTimes Now();
};

// While it lives, the widget is asked to repaint every 5 ms, as a screen that shows a
// moving pointer or another window passing over it would: the longest time between two
// of its paints (from the start, to the end) is how long it looked frozen. Of that
// time, what the event loop ran and what it waited for a processor (a loaded machine)
// are noted too.
class PaintGaps : public QObject {
 public:
  explicit PaintGaps(QWidget* widget);
  ~PaintGaps() override;
  // The longest gap so far, in ms: its length, the loop's time running and waiting in it.
  std::array<double, 3> Longest();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Note();
  QWidget* const widget_;
  QTimer ask_;
  int64_t last_ = 0;
  int64_t longest_ = 0;
  ThreadTimes lastTimes_, longestTimes_;
};

// The process's resident memory in MiB, now and at its peak; the peak starts again
// from the memory now.
double ResidentMiB();
double PeakResidentMiB();
void ResetPeakResident();

}  // namespace bench
