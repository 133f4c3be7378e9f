// Operator action to air: real mouse clicks while the game clock runs, each
// timed to the on-air window showing what it did.
//   Basic and Basketball: the console's home +1 button, timed to the on-air
//   score label holding the new text and to that label having been repainted.
//   Football: Next Down with the yardage box out, timed to the wipe's first
//   step on air and to the new down and distance in the box.
//   action_latency_bench [--clicks N] [--sport Basic|Basketball|Football]
//   (default 1000 clicks, 200 for Football)
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "bench/BenchGame.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "framework/Controls.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 16.7;
constexpr int kLimitMs = 1000;  // a label not updated by then counts as a failure to run
constexpr int kGapSteps = 17;   // clicks fall 0..16 ms after the previous repaint, at every
                                // point of the console's once-a-frame preview timer

double MillisSince(int64_t start, int64_t end) { return double(end - start) / 1e6; }

// Notes when the widget has drawn itself (while `when` holds, if given), and
// ends a wait for that.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* label, std::function<bool()> when = {}) : label_(label), when_(std::move(when)) {
    label->installEventFilter(this);
  }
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
    if (when_ && !when_()) return true;
    paintedAt_ = bench::MonotonicNanos();
    if (waiting_) waiting_->quit();
    return true;
  }

 private:
  QWidget* const label_;
  const std::function<bool()> when_;
  QEventLoop* waiting_ = nullptr;
  int64_t paintedAt_ = 0;
};

// Runs the event loop until the label's text passes the test; the time it did.
int64_t WaitForText(const fw::Label& label, const std::function<bool(const QString&)>& shown, const char* what) {
  const int64_t start = bench::MonotonicNanos();
  while (!shown(label.Text())) {
    if (MillisSince(start, bench::MonotonicNanos()) > kLimitMs)
      throw std::runtime_error(std::string("the on-air window never showed ") + what);
    QCoreApplication::processEvents();
  }
  return bench::MonotonicNanos();
}

int64_t WaitForPaint(PaintWatch& watch, const char* what) {
  const int64_t painted = watch.WaitForPaint();
  if (painted == 0) throw std::runtime_error(std::string(what) + " was never repainted");
  return painted;
}

void PrintSpread(const char* what, const std::vector<double>& ms) {
  std::printf("%s: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, bench::Percentile(ms, 0.5),
              bench::Percentile(ms, 0.99), bench::Percentile(ms, 1.0));
}

void ScoreClicks(const QString& sport, int clicks) {
  ScoreConsole& console = bench::StartGame(sport);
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
    toText.push_back(MillisSince(clicked, WaitForText(
                                              score, [&](const QString& t) { return t == expected; }, "the score")));
    toAir.push_back(MillisSince(clicked, WaitForPaint(watch, "the on-air score label")));
  }

  std::printf("Operator action to air: %d real clicks on btn_homep1 of a %s game, the game clock running\n", clicks,
              qPrintable(sport));
  PrintSpread("click to on-air label holding the new score", toText);
  PrintSpread("click to on-air label repainted", toAir);
  bench::PrintGoal("p99 click to air < 16.7 ms (one frame)", bench::Percentile(toAir, 0.99), kFrameMs, false);
}

// Runs the event loop until the on-air slide or wipe has ended.
void WaitForRest(const fw::Timer& slide) {
  while (slide.Mode() != 0) bench::RunEventLoop(5);
}

// Next Down on a football game, both ways it reaches air. With the box in
// it drops the box, which shows the down from its first step; with the box
// out it advances the down and wipes the new text in, which the wipe swaps in
// at its middle.
void NextDownClicks(int clicks) {
  ScoreConsole& console = bench::StartGame("Football");
  ui::Click(console.Find("btn_RunClock"));
  wdw_Scoreboard& onAir = bench::OnAirWindow();
  const auto& yardage = onAir.Get<fw::Label>("txt_yardage");
  const auto& drop = onAir.Get<fw::Timer>("timer_dropdown");
  const auto& wipe = onAir.Get<fw::Timer>("timer_swipe");
  QWidget* nextDown = console.Find("btn_downrefresh").widget();
  QWidget* showPlay = console.Find("btn_ShowPlay").widget();
  const auto press = [](QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  };
  QString expected;
  PaintWatch textWatch(yardage.widget(), [&] { return yardage.Text() == expected; });
  PaintWatch wipeWatch(onAir.Find("cvs_yardageswipe").widget());
  bench::RunEventLoop(200);

  std::vector<double> dropToText;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    expected =
        console.Get<fw::PopupMenu>("popm_down").Text() + " && " + console.Get<fw::ComboBox>("cbx_distance").Text();
    textWatch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    press(nextDown);
    dropToText.push_back(MillisSince(clicked, WaitForPaint(textWatch, "the dropping box's text")));
    WaitForRest(drop);
    press(showPlay);  // the box goes back in, emptied, for the next drop
    WaitForRest(drop);
  }

  press(showPlay);
  WaitForRest(drop);
  std::vector<double> wipeToSight, wipeToText;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    const QString before = yardage.Text();
    wipeWatch.Forget();
    textWatch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    press(nextDown);
    expected =
        console.Get<fw::PopupMenu>("popm_down").Text() + " && " + console.Get<fw::ComboBox>("cbx_distance").Text();
    wipeToSight.push_back(MillisSince(clicked, WaitForPaint(wipeWatch, "the yardage wipe")));
    wipeToText.push_back(MillisSince(clicked, WaitForPaint(textWatch, "the wiped-in text")));
    WaitForRest(wipe);
  }

  std::printf("Operator action to air: Next Down on a football game, the clock running, %d clicks each way\n", clicks);
  PrintSpread("box in: click to the dropping box's down and distance repainted on air", dropToText);
  PrintSpread("box out: click to the wipe's first step repainted on air", wipeToSight);
  PrintSpread("box out: click to the next down repainted on air (the wipe swaps it in at its middle)", wipeToText);
  bench::PrintGoal("p99 click to the down and distance on air, box in, < 16.7 ms (one frame)",
                   bench::Percentile(dropToText, 0.99), kFrameMs, false);
  bench::PrintGoal("p99 click to air, box out, < 16.7 ms (one frame)", bench::Percentile(wipeToSight, 0.99), kFrameMs,
                   false);
}

int Main(int argc, char** argv) {
  const QString sport = bench::TextOption(argc, argv, "--sport", "Basic");
  const bool football = sport == "Football";
  const int clicks = bench::Option(argc, argv, "--clicks", football ? 200 : 1000);
  if (football)
    NextDownClicks(clicks);
  else
    ScoreClicks(sport, clicks);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Main); }
