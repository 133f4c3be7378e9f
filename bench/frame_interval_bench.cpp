// Frames on air while something moves: the commercial fade (in and out), the
// information bar's slide with the sponsor, and, in a football game, the yardage
// box's drop and the down-and-distance wipe. The game clock runs throughout. A frame
// is the first paint of the on-air window after a step of the movement: the clock's
// own repaints between two steps change nothing of what moves and are not counted.
// For each kind of movement it prints the frame intervals from the click to the
// movement's end (p50, p99, max). Goal: no interval over two of the movement's
// steps, a step being its timer's period or one frame (16.7 ms), whichever is
// longer: 33 ms for the slides and the wipe, 80 ms for the fade's 40 ms steps.
//   frame_interval_bench [--runs N]   (default 20 of each)
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/BenchGame.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 16.7;

// The times at which the on-air window drew a frame that showed a step of the
// movement whose timer it watches.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* onAir, fw::Timer& movement) : onAir_(onAir), movement_(movement), step_(movement.Action) {
    movement.Action = [this] {
      step_();
      stepped_ = true;
    };
    qApp->installEventFilter(this);
  }
  ~FrameWatch() override {
    qApp->removeEventFilter(this);
    movement_.Action = step_;
  }
  std::vector<int64_t> frames;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !stepped_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != onAir_) return false;
    stepped_ = false;
    frames.push_back(bench::MonotonicNanos());
    return false;
  }

 private:
  QWidget* onAir_;
  fw::Timer& movement_;
  const std::function<void()> step_;
  bool stepped_ = false;
};

struct Movement {
  const char* what;
  const char* button;  // clicked on the console
  const char* timer;   // the on-air timer that runs while it moves
};

// One click, then the loop runs until the movement is over; the frame intervals from
// the click on.
std::vector<double> Intervals(ScoreConsole& console, const Movement& movement) {
  wdw_Scoreboard& onAir = bench::OnAirWindow();
  auto& timer = onAir.Get<fw::Timer>(movement.timer);
  FrameWatch watch(onAir.Handle(), timer);
  QWidget* button = console.Find(movement.button).widget();
  const int64_t clicked = bench::MonotonicNanos();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  while (timer.Mode() != 0) bench::RunEventLoop(1);
  bench::RunEventLoop(20);  // the last step's frame
  std::vector<double> intervals;
  int64_t last = clicked;
  for (int64_t frame : watch.frames) {
    intervals.push_back(bench::MillisSince(last, frame));
    last = frame;
  }
  return intervals;
}

void Measure(ScoreConsole& console, const Movement& movement, int runs) {
  std::vector<double> all;
  for (int run = 0; run < runs; ++run) {
    const auto intervals = Intervals(console, movement);
    all.insert(all.end(), intervals.begin(), intervals.end());
    bench::RunEventLoop(50);
  }
  std::printf("%s: %zu frame intervals, p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", movement.what, all.size(),
              bench::Percentile(all, 0.5), bench::Percentile(all, 0.99), bench::Percentile(all, 1.0));
  const double step = std::max(kFrameMs, double(bench::OnAirWindow().Get<fw::Timer>(movement.timer).Period()));
  bench::PrintGoal(QString("%1, longest frame interval, ms, at most %2 (two steps of %3 ms)")
                       .arg(movement.what)
                       .arg(2 * step, 0, 'f', 0)
                       .arg(step, 0, 'f', 1),
                   bench::Percentile(all, 1.0), 2 * step, true);
}

int Main(int argc, char** argv) {
  const int runs = (bench::Option(argc, argv, "--runs", 20) + 1) / 2 * 2;  // even: each ends as it began
  {
    ScoreConsole& console = bench::StartGame("Basic");
    ui::Click(console.Find("btn_RunClock"));
    bench::RunEventLoop(200);
    // Each click reverses the last: bar out, bar in; board in, board out. The strip
    // stays off air after the board, so the bar goes first.
    Measure(console, {"information bar slide", "btn_sponsor", "timer_bar"}, runs);
    Measure(console, {"commercial fade", "btn_fadescore", "CommercialTimer"}, runs);
  }
  ui::CloseAllWindows();
  {
    ScoreConsole& console = bench::StartGame("Football");
    ui::Click(console.Find("btn_RunClock"));
    bench::RunEventLoop(200);
    const Movement drop = {"football yardage box drop", "btn_ShowPlay", "timer_dropdown"};
    Measure(console, drop, runs);
    Intervals(console, drop);  // the box out: Next Down now wipes the new down in
    Measure(console, {"football down and distance wipe", "btn_downrefresh", "timer_swipe"}, runs);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::OnEachDisplay(argc, argv, [&] { return bench::RunInProgramFolder(argc, argv, Main); });
}
