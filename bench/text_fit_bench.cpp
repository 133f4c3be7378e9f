// What fitting a text costs, by its length: a caption of 10, 100, 1,000 and 10,000
// characters given to a console's team radio (fitted, and shortened where it fits at
// no size), and one keystroke in the sponsor box already holding 4,000 characters,
// each timed until it is handled and its control repainted; the keystroke in turn with
// one in a bare line edit holding the same text, the baseline of its ratio.
//   text_fit_bench [--captions N] [--keys N]   (default 300 captions of each length, 1000 keys)
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/BenchGame.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"

namespace {

constexpr double kGoalMs = 1.0;
constexpr double kMemoryGoalMiB = 256;

// A name of the length, different at each call so that no measure is known already.
QString Name(int length) {
  static int made = 0;
  return (QString::number(++made) + QString(" Northern Lakes Comets").repeated(length / 20 + 1)).left(length);
}

void PrintRow(const QString& what, const std::vector<double>& ms) {
  std::printf("%s: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", qPrintable(what), bench::Percentile(ms, 0.5),
              bench::Percentile(ms, 0.99), bench::Percentile(ms, 1.0));
}

int Main(int argc, char** argv) {
  const int captions = bench::Option(argc, argv, "--captions", 300);
  const int keys = bench::Option(argc, argv, "--keys", 1000);
  ScoreConsole& console = bench::StartGame("Football");
  bench::RunEventLoop(200);
  QElapsedTimer clock;

  auto& radio = console.Get<fw::RadioButton>("rbtn_statsaway");
  std::vector<std::pair<int, std::vector<double>>> fits;
  for (const int length : {10, 100, 1000, 10'000}) {
    std::vector<double> ms;
    for (int i = 0; i < captions; ++i) {
      const QString caption = fw::Literal(Name(length));
      clock.start();
      radio.SetCaption(caption);
      radio.widget()->repaint();
      ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    fits.emplace_back(length, ms);
  }

  auto& sponsor = console.Get<fw::ComboBox>("cbx_sponsor");
  QLineEdit* field = static_cast<QComboBox*>(sponsor.widget())->lineEdit();
  sponsor.SetText(Name(4000));
  field->setFocus();
  field->end(false);
  // The baseline: a bare line edit of the field's size and font, in a window of its
  // own, holding the same text; the keys go to the two in turn.
  QLineEdit bare(field->text());
  bare.setFont(field->font());
  bare.resize(field->size());
  bare.show();
  bare.setFocus();
  bare.end(false);
  bench::RunEventLoop(100);
  std::vector<double> keystrokes, bareKeystrokes;
  for (int i = 0; i < keys; ++i) {
    // A letter typed, then taken back: each keeps its 4,000 characters.
    const Qt::Key key = i % 2 ? Qt::Key_Backspace : Qt::Key_A;
    for (auto [edit, times] : {std::pair{field, &keystrokes}, std::pair{&bare, &bareKeystrokes}}) {
      clock.start();
      QTest::keyClick(edit, key);
      edit->repaint();
      times->push_back(double(clock.nsecsElapsed()) / 1e6);
    }
  }

  std::printf("Football console, team radio %d x %d px; sponsor box %d px wide\n", radio.Width(), radio.Height(),
              sponsor.Width());
  for (const auto& [length, ms] : fits)
    PrintRow(QString("caption of %1 characters, set and repainted").arg(length), ms);
  PrintRow("keystroke in a box of 4000 characters, handled and repainted", keystrokes);
  PrintRow("keystroke in a bare line edit of 4000 characters, in turn with the box's", bareKeystrokes);
  const double peak = bench::PeakMemoryMiB();
  std::printf("peak memory of the run (resident): %.1f MiB\n", peak);
  for (const auto& [length, ms] : fits)
    bench::PrintGoal(QString("p99 fitting a caption of %1 characters < 1 ms").arg(length, 5),
                     bench::Percentile(ms, 0.99), kGoalMs, false);
  bench::PrintGoal("p99 keystroke in a field holding 4000 characters < 1 ms", bench::Percentile(keystrokes, 0.99),
                   kGoalMs, false);
  for (const double at : {0.5, 0.99}) {
    const double subject = bench::Percentile(keystrokes, at), baseline = bench::Percentile(bareKeystrokes, at);
    bench::PrintGoal(QString("keystroke in a field holding 4000 characters, p%1, Tallovar %2 ms / bare line edit %3 "
                             "ms, ratio at most 1.2")
                         .arg(at * 100)
                         .arg(subject, 0, 'f', 3)
                         .arg(baseline, 0, 'f', 3),
                     baseline > 0 ? subject / baseline : 0, 1.2, true);
  }
  bench::PrintGoal("peak resident memory of the text fitting run < 256 MiB", peak, kMemoryGoalMiB, false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunInProgramFolder(argc, argv, Main); }
