// Operator action to air: real mouse clicks on the console's home +1 button
// while the game clock runs, each timed to the on-air score label holding the
// new text and to that label having been repainted on the on-air window.
//   action_latency_bench [--clicks N]   (default 1000)
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/BenchGame.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "framework/Controls.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 16.7;
constexpr int kLimitMs = 1000;  // a label not updated by then counts as a failure to run
constexpr int kGapSteps = 17;   // clicks fall 0..16 ms after the previous repaint, at every
                                // point of the console's once-a-frame preview timer

double MillisSince(int64_t start, int64_t end) { return double(end - start) / 1e6; }

// Notes when the label has drawn itself, and ends a wait for that.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* label) : label_(label) { label->installEventFilter(this); }
  ~PaintWatch() override { label_->removeEventFilter(this); }

  void Forget() { paintedAt_ = 0; }

  // Runs the event loop until the label has been painted since Forget(); the time it finished, 0 if never.
  int64_t WaitForPaint() {
    if (paintedAt_ == 0) {
      QEventLoop loop;
      waiting_ = &loop;
      QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
      loop.exec();
      waiting_ = nullptr;
    }
    return paintedAt_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != label_ || event->type() != QEvent::Paint) return false;
    // The label draws itself here, so the time taken is when its new look is done.
    static_cast<QObject*>(label_)->event(event);
    paintedAt_ = bench::MonotonicNanos();
    if (waiting_) waiting_->quit();
    return true;
  }

 private:
  QWidget* const label_;
  QEventLoop* waiting_ = nullptr;
  int64_t paintedAt_ = 0;
};

// Runs the event loop until the label reads the text; the time it did.
int64_t WaitForText(const fw::Label& label, const QString& text) {
  const int64_t start = bench::MonotonicNanos();
  while (label.Text() != text) {
    if (MillisSince(start, bench::MonotonicNanos()) > kLimitMs)
      throw std::runtime_error("the on-air score never showed " + text.toStdString());
    QCoreApplication::processEvents();
  }
  return bench::MonotonicNanos();
}

void PrintSpread(const char* what, const std::vector<double>& ms) {
  std::printf("%s: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, bench::Percentile(ms, 0.5),
              bench::Percentile(ms, 0.99), bench::Percentile(ms, 1.0));
}

int Main(int argc, char** argv) {
  const int clicks = bench::Option(argc, argv, "--clicks", 1000);
  wdw_ScoreControl& console = bench::StartBasicGame();
  ui::Click(console.Find("btn_RunClock"));

  wdw_Scoreboard& onAir = bench::OnAirWindow();
  const auto& score = onAir.Get<fw::Label>("txt_homescore");
  QWidget* button = console.Find("btn_homep1").widget();
  PaintWatch watch(score.widget());
  bench::RunEventLoop(200);  // the first frames of both windows are out of the way

  std::vector<double> toText, toAir;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    const QString expected = QString::number(onAir.HomeScore + 1);
    watch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    toText.push_back(MillisSince(clicked, WaitForText(score, expected)));
    const int64_t painted = watch.WaitForPaint();
    if (painted == 0) throw std::runtime_error("the on-air score label was never repainted");
    toAir.push_back(MillisSince(clicked, painted));
  }

  std::printf("Operator action to air: %d real clicks on btn_homep1, the game clock running\n", clicks);
  PrintSpread("click to on-air label holding the new score", toText);
  PrintSpread("click to on-air label repainted", toAir);
  bench::PrintGoal("p99 click to air < 16.7 ms (one frame)", bench::Percentile(toAir, 0.99), kFrameMs, false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Main); }
