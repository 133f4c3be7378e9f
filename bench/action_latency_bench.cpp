// Operator action to air: real mouse clicks while the game clock runs, each
// timed to the on-air window showing what it did.
//   Basic and Basketball: the console's home +1 button, timed to the on-air
//   score label holding the new text and to that label having been repainted.
//   On an X display the same score clicks also go through the X server and are
//   timed to the new score's pixels on the screen (bench/ScreenProbe.h).
//   Football: Next Down with the yardage box out, timed to the wipe's first
//   step on air and to the new down and distance in the box.
//   action_latency_bench [--clicks N] [--sport Basic|Basketball|Football]
//   (default 1000 clicks, 100 for Football, whose every click waits out a
//   slide and a wipe: about 3 minutes on each display)
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/PaintWatch.h"
#include "bench/ScreenProbe.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/Ui.h"

namespace {

constexpr double kFrameMs = 16.7;
constexpr double kToAirMs = 2;  // click to the on-air window holding the change
constexpr double kToPixelsMs = 8;  // click through the X server to the changed pixels on the screen
constexpr int kGapSteps = 17;   // clicks fall 0..16 ms after the previous repaint, at every
                                // point of the console's once-a-frame preview timer

// Runs the event loop until the label's text passes the test; the time it did.
int64_t WaitForText(const fw::Label& label, const std::function<bool(const QString&)>& shown, const char* what) {
  const int64_t start = bench::MonotonicNanos();
  while (!shown(label.Text())) {
    if (bench::MillisSince(start, bench::MonotonicNanos()) > bench::kLimitMs)
      throw std::runtime_error(std::string("the on-air window never showed ") + what);
    QCoreApplication::processEvents();
  }
  return bench::MonotonicNanos();
}

// The typed lower third with its statistics, put up and taken down by btn_stats; each
// click timed to the on-air lower third shown or gone, and to its repaint.
void LowerThirdClicks(ScoreConsole& console, int clicks) {
  console.Get<fw::EditField>("edit_numpos").SetText("23");
  console.Get<fw::ComboBox>("cbx_toprow").SetText("Tobin Markle");
  const auto& lowerThird = bench::OnAirWindow().Get<fw::Canvas>("lowerthird");
  QWidget* button = console.Find("btn_stats").widget();
  bench::PaintWatch watch(lowerThird.widget());
  std::vector<double> toAir, toSight;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    const bool up = !lowerThird.Visible();
    watch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    const auto shown = [&] {
      while (lowerThird.Visible() != up) {
        if (bench::MillisSince(clicked, bench::MonotonicNanos()) > bench::kLimitMs)
          throw std::runtime_error("the lower third never changed");
        QCoreApplication::processEvents();
      }
      return bench::MonotonicNanos();
    };
    toAir.push_back(bench::MillisSince(clicked, shown()));
    if (up) toSight.push_back(bench::MillisSince(clicked, bench::WaitForPaint(watch, "the lower third")));
    bench::RunEventLoop(30);
  }
  std::printf("Statistics lower third: %d clicks on btn_stats, up and down\n", clicks);
  bench::PrintSpread("click to the lower third on or off air", toAir);
  bench::PrintSpread("click to the lower third painted on air", toSight);
  bench::PrintGoal("p99 click to the statistics lower third on air < 2 ms", bench::Percentile(toAir, 0.99), kToAirMs,
                   false);
  bench::PrintGoal("p99 click to the lower third painted < 16.7 ms (one frame)", bench::Percentile(toSight, 0.99),
                   kFrameMs, false);
}

// Notes when the widget got a mouse release: the click has reached the program.
class ReleaseWatch : public QObject {
 public:
  explicit ReleaseWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~ReleaseWatch() override { widget_->removeEventFilter(this); }
  int64_t releasedAt = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) releasedAt = bench::MonotonicNanos();
    return false;
  }

 private:
  QWidget* const widget_;
};

// The score clicks once more, through the X server, each timed to the on-air
// score's pixels changing on the screen; with the moments the click reached the
// program and the label had painted itself, to show where the time goes.
void PixelClicks(ScoreConsole& console, wdw_Scoreboard& onAir, int clicks) {
  bench::ScreenProbe probe;
  // Side by side, so that nothing covers the watched label.
  console.SetLeft(0);
  console.SetTop(0);
  onAir.SetLeft(console.Width() + 50);
  onAir.SetTop(0);
  bench::RunEventLoop(300);
  const auto& score = onAir.Get<fw::Label>("txt_homescore");
  QWidget* button = console.Find("btn_homep1").widget();
  const QRect watched(score.widget()->mapToGlobal(QPoint(0, 0)), score.widget()->size());
  const QPoint at = button->mapToGlobal(button->rect().center());
  bench::PaintWatch painted(score.widget());
  ReleaseWatch released(button);

  std::vector<double> toProgram, toPainted, toPixels;
  const bench::PaintCount paints;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps + 20);  // past the last click's repaint, at every point of the clock's
    painted.Forget();
    released.releasedAt = 0;
    const int before = onAir.HomeScore;
    const bench::ScreenProbe::Click click = probe.ClickAndWatch(at, watched);
    if (click.changed == 0 || onAir.HomeScore != before + 1)
      throw std::runtime_error("a click on the X display never changed the on-air score's pixels");
    toPixels.push_back(bench::MillisSince(click.sent, click.changed));
    toProgram.push_back(bench::MillisSince(click.sent, released.releasedAt));
    toPainted.push_back(bench::MillisSince(click.sent, bench::WaitForPaint(painted, "the on-air score label")));
  }
  std::printf(
      "Through the X server: %d clicks on btn_homep1 sent with XTest, each drawing the server told of (Damage) "
      "read back with XGetImage\n",
      clicks);
  bench::PrintSpread("click sent to the release reaching the console", toProgram);
  bench::PrintSpread("click sent to the on-air label painted by the program", toPainted);
  bench::PrintSpread("click sent to the new score's pixels on the screen", toPixels);
  std::printf("What repainted meanwhile (the clock's tenths, the click's button and the score), by widget:\n");
  paints.Print("click", clicks);
  bench::PrintGoal("p99 click to the new score's pixels on the screen < 8 ms", bench::Percentile(toPixels, 0.99),
                   kToPixelsMs, false);
}

void ScoreClicks(const QString& sport, int clicks) {
  ScoreConsole& console = bench::StartGame(sport);
  ui::Click(console.Find("btn_RunClock"));

  wdw_Scoreboard& onAir = bench::OnAirWindow();
  const auto& score = onAir.Get<fw::Label>("txt_homescore");
  QWidget* button = console.Find("btn_homep1").widget();
  bench::PaintWatch watch(score.widget());
  bench::RunEventLoop(200);  // the first frames of both windows are out of the way

  std::vector<double> toText, toAir;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    const QString expected = QString::number(onAir.HomeScore + 1);
    watch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    toText.push_back(
        bench::MillisSince(clicked, WaitForText(
                                        score, [&](const QString& t) { return t == expected; }, "the score")));
    toAir.push_back(bench::MillisSince(clicked, bench::WaitForPaint(watch, "the on-air score label")));
  }

  std::printf("Operator action to air: %d real clicks on btn_homep1 of a %s game, the game clock running\n", clicks,
              qPrintable(sport));
  bench::PrintSpread("click to on-air label holding the new score", toText);
  bench::PrintSpread("click to on-air label repainted", toAir);
  bench::PrintGoal("p99 click to the new score on air < 2 ms", bench::Percentile(toText, 0.99), kToAirMs, false);
  bench::PrintGoal("p99 click to air < 16.7 ms (one frame)", bench::Percentile(toAir, 0.99), kFrameMs, false);
  if (bench::DisplayName() == "X display") PixelClicks(console, onAir, std::max(2, clicks / 2));
  if (sport == "Basic") LowerThirdClicks(console, std::max(2, clicks / 5));
}

// Runs the event loop until the on-air slide or wipe has ended (about a second
// at most: a slide takes 18 steps and a wipe 66, at the timer's floor).
void WaitForRest(const fw::Timer& slide) {
  const int64_t start = bench::MonotonicNanos();
  while (slide.Mode() != 0) {
    if (bench::MillisSince(start, bench::MonotonicNanos()) > bench::kLimitMs)
      throw std::runtime_error("an on-air slide never came to rest");
    bench::RunEventLoop(5);
  }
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
  bench::PaintWatch textWatch(yardage.widget(), [&] { return yardage.Text() == expected; });
  bench::PaintWatch wipeWatch(onAir.Find("cvs_yardageswipe").widget());
  bench::RunEventLoop(200);

  std::vector<double> dropToText, dropToAir;
  for (int i = 0; i < clicks; ++i) {
    bench::RunEventLoop(i % kGapSteps);
    expected =
        console.Get<fw::PopupMenu>("popm_down").Text() + " && " + console.Get<fw::ComboBox>("cbx_distance").Text();
    textWatch.Forget();
    const int64_t clicked = bench::MonotonicNanos();
    press(nextDown);
    dropToAir.push_back(bench::MillisSince(
        clicked, WaitForText(
                     yardage, [&](const QString& text) { return text == expected; }, "the next down")));
    dropToText.push_back(bench::MillisSince(clicked, bench::WaitForPaint(textWatch, "the dropping box's text")));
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
    wipeToSight.push_back(bench::MillisSince(clicked, bench::WaitForPaint(wipeWatch, "the yardage wipe")));
    wipeToText.push_back(bench::MillisSince(clicked, bench::WaitForPaint(textWatch, "the wiped-in text")));
    WaitForRest(wipe);
  }

  std::printf("Operator action to air: Next Down on a football game, the clock running, %d clicks each way\n", clicks);
  bench::PrintSpread("box in: click to the on-air box holding the next down", dropToAir);
  bench::PrintSpread("box in: click to the dropping box's down and distance repainted on air", dropToText);
  bench::PrintSpread("box out: click to the wipe's first step repainted on air", wipeToSight);
  bench::PrintSpread("box out: click to the next down repainted on air (the wipe swaps it in at its middle)",
                     wipeToText);
  bench::PrintGoal("p99 Next Down click to the next down on air, box in, < 2 ms", bench::Percentile(dropToAir, 0.99),
                   kToAirMs, false);
  bench::PrintGoal("p99 click to the down and distance on air, box in, < 16.7 ms (one frame)",
                   bench::Percentile(dropToText, 0.99), kFrameMs, false);
  bench::PrintGoal("p99 click to air, box out, < 16.7 ms (one frame)", bench::Percentile(wipeToSight, 0.99), kFrameMs,
                   false);
}

int Main(int argc, char** argv) {
  const QString sport = bench::TextOption(argc, argv, "--sport", "Basic");
  const bool football = sport == "Football";
  const int clicks = bench::Option(argc, argv, "--clicks", football ? 100 : 1000);
  if (football)
    NextDownClicks(clicks);
  else
    ScoreClicks(sport, clicks);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::OnEachDisplay(argc, argv, [&] { return bench::RunInProgramFolder(argc, argv, Main); });
}
