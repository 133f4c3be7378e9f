// Tallovar beside bare Qt programs doing the same work (bench/bare_qt.cpp), on
// an X display of its own, each measured from outside and taking turns with its
// baseline in the same run, so that a busy machine weighs on both alike. Each row
// is the ratio of Tallovar's figure to the bare program's:
//   start   exec to the set-up window painted and filled / to a window painted
//   click   a click (XTest) on a score button to the new score's pixels (Damage),
//           p50 and p99, and the processor time a click costs / a label changed
//           by a click
//   fade    the commercial fade: processor time per fade, the gaps between its
//           pictures on the screen and how many of its 13 steps were shown / the
//           same board faded by a bare program with a 40 ms timer over 0.5 s
//   idle    a Basic game with the clock running / a label changed each second
//   side_by_side_bench [--starts N] [--clicks N] [--fades N] [--idle-seconds S]
//                      [--rounds R] [--only start|click|fade|idle]
//   (defaults 20 starts, 300 clicks, 20 fades, 3 rounds of 30 s idle, each of both)
#include <unistd.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/ChildProgram.h"
#include "bench/ScreenProbe.h"
#include "framework/controls/Controls.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Ui.h"

namespace {

using bench::ChildProgram;

constexpr const char* kGame = "--game";
constexpr int kFadeSteps = 13;           // a step each 40 ms over 0.5 s, the end state the last
constexpr int kFadeFollowMs = 900;       // the fade's half second, and room for a late last step
const QPoint kBoardFollowed(376, 140);   // on the board, between the clock's and the period's boxes
const QPoint kBareAt(1600, 0);           // the bare programs' windows, right of Tallovar's
constexpr int kClickLimitMs = 5000;      // a click not on the screen by then is lost
constexpr int kClicksLostAtMost = 5;     // then the program is taken to take no more

// Tallovar's side: a Basic game started from the set-up window, its clock
// running, the console and the on-air window side by side; tells where its
// score button, on-air score, fade button and commercial board are, and runs
// until its input closes.
int Game(int, char**) {
  ScoreConsole& console = bench::StartGame("Basic");
  ui::Click(console.Find("btn_RunClock"));
  wdw_Scoreboard& onAir = bench::OnAirWindow();
  console.SetLeft(0);
  console.SetTop(0);
  onAir.SetLeft(console.Width() + 50);
  onAir.SetTop(0);
  bench::RunEventLoop(300);
  std::printf("at");
  const auto tell = [](const char* name, const fw::Control& control) {
    const QWidget* widget = control.widget();
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    std::printf(" %s %d %d %d %d", name, origin.x(), origin.y(), widget->width(), widget->height());
  };
  tell("button", console.Find("btn_homep1"));
  tell("watched", onAir.Find("txt_homescore"));
  tell("fade", console.Find("btn_fadescore"));
  tell("board", onAir.Find("cvs_commercial"));
  // The commercial board's font and texts, for the bare board to show the same.
  const QFont font = onAir.Find("txt_homecom").widget()->font();
  std::printf("\nboard\t%s\t%d\t%d", qPrintable(QFontInfo(font).family()), font.stretch(),
              font.capitalization() == QFont::SmallCaps);
  for (const char* text : {"txt_timecom", "txt_homescorecom", "txt_homecom", "txt_quartercom", "txt_networkcom",
                           "txt_awaycom", "txt_awayscorecom"})
    std::printf("\t%s", qPrintable(onAir.Get<fw::Label>(text).Text()));
  std::printf("\n");
  std::fflush(stdout);
  return bench::RunUntilInputCloses();
}

struct Programs {
  std::string self, bare, startup;
  QString folder;  // a program folder with a fresh database and the art
};

std::vector<std::string> At(const Programs& programs, const char* mode, QPoint at,
                            const std::vector<std::string>& more = {}) {
  std::vector<std::string> words = {programs.bare, mode, std::to_string(at.x()), std::to_string(at.y())};
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

void Sleep(int milliseconds) { usleep(useconds_t(milliseconds) * 1000); }

double Ratio(double subject, double baseline) { return baseline > 0 ? subject / baseline : 0; }

// A program's processor time over a stretch, less what it takes idle meanwhile.
class Work {
 public:
  explicit Work(const ChildProgram& program, double idleShare)
      : program_(program), idleShare_(idleShare), cpu_(program.CpuSeconds()), wall_(bench::MonotonicNanos()) {}
  double Ms() const {
    const double wall = bench::MillisSince(wall_, bench::MonotonicNanos());
    return (program_.CpuSeconds() - cpu_) * 1e3 - idleShare_ * wall;
  }

 private:
  const ChildProgram& program_;
  const double idleShare_, cpu_;
  const int64_t wall_;
};

// The share of a core each program takes doing nothing, over the same stretch.
std::pair<double, double> IdleShares(const ChildProgram& subject, const ChildProgram& baseline, int milliseconds) {
  const Work tallovar(subject, 0), bare(baseline, 0);
  Sleep(milliseconds);
  return {tallovar.Ms() / milliseconds, bare.Ms() / milliseconds};
}

void Starts(const Programs& programs, int runs) {
  std::vector<double> tallovar, bare;
  for (int i = 0; i < runs; ++i) {
    const std::string start = std::to_string(bench::MonotonicNanos());
    {
      ChildProgram child({programs.startup, "--child", start, programs.folder.toStdString()});
      long long exposed = 0, filled = 0, painted = 0;
      if (std::sscanf(child.ReadLine().c_str(), "%lld %lld %lld", &exposed, &filled, &painted) != 3 || !child.Ended())
        throw std::runtime_error("Tallovar did not start and report");
      tallovar.push_back(double(std::max(filled, painted)) / 1e6);
    }
    const std::string bareStart = std::to_string(bench::MonotonicNanos());
    ChildProgram child({programs.bare, "start", bareStart});
    long long painted = 0;
    if (std::sscanf(child.ReadLine().c_str(), "painted %lld", &painted) != 1 || !child.Ended())
      throw std::runtime_error("the bare program did not start and report");
    bare.push_back(double(painted) / 1e6);
  }
  const double subject = bench::Percentile(tallovar, 0.5), baseline = bench::Percentile(bare, 0.5);
  std::printf("start, %d each in turn: Tallovar to the set-up window painted and filled, median %.1f ms (min %.1f); "
              "bare Qt to its window painted, median %.1f ms (min %.1f)\n",
              runs, subject, bench::Percentile(tallovar, 0), baseline, bench::Percentile(bare, 0));
  bench::PrintGoal(QString("start, median, Tallovar %1 ms / bare Qt %2 ms, ratio at most 1.05")
                       .arg(subject, 0, 'f', 1)
                       .arg(baseline, 0, 'f', 1),
                   Ratio(subject, baseline), 1.05, true);
}

void Clicks(const Programs& programs, int clicks) {
  ChildProgram game({programs.self, kGame});
  ChildProgram label(At(programs, "click", kBareAt));
  const auto tallovarAt = ChildProgram::Places(game.ReadLine());
  const auto bareAt = ChildProgram::Places(label.ReadLine());
  Sleep(500);
  const auto [tallovarIdle, bareIdle] = IdleShares(game, label, 3000);
  bench::ScreenProbe probe;
  std::vector<double> tallovar, bare;
  std::map<std::string, int> lost;  // clicks whose change never reached the screen within the limit
  const Work tallovarWork(game, tallovarIdle), bareWork(label, bareIdle);
  for (int i = 0; i < clicks; ++i) {
    // Spaced so that the clicks meet the game clock's tenths at every point.
    for (auto [who, at, times] : {std::tuple{"Tallovar", &tallovarAt, &tallovar}, std::tuple{"bare Qt", &bareAt, &bare}}) {
      Sleep(i % 17 + 20);
      const auto click = probe.ClickAndWait(at->at("button").center(), at->at("watched"), kClickLimitMs);
      if (click.changed != 0) {
        times->push_back(bench::MillisSince(click.sent, click.changed));
        continue;
      }
      std::printf("click %d on %s: no change on the screen within %d ms\n", i + 1, who, kClickLimitMs);
      if (++lost[who] >= kClicksLostAtMost) throw std::runtime_error(std::string(who) + " lost click after click");
    }
  }
  Sleep(200);  // the last click's repaints
  const double tallovarCpu = tallovarWork.Ms() / clicks, bareCpu = bareWork.Ms() / clicks;
  std::printf("click, %d each in turn (idle share left out: Tallovar %.2f%%, bare Qt %.2f%% of a core); lost: "
              "Tallovar %d, bare Qt %d\n",
              clicks, 100 * tallovarIdle, 100 * bareIdle, lost["Tallovar"], lost["bare Qt"]);
  bench::PrintSpread("Tallovar click to the new score's pixels", tallovar);
  bench::PrintSpread("bare Qt click to the new label's pixels", bare);
  std::printf("processor time per click: Tallovar %.2f ms, bare Qt %.2f ms\n", tallovarCpu, bareCpu);
  for (const double at : {0.5, 0.99}) {
    const double subject = bench::Percentile(tallovar, at), baseline = bench::Percentile(bare, at);
    bench::PrintGoal(QString("click to pixels, p%1, Tallovar %2 ms / bare Qt %3 ms, ratio at most 1.2")
                         .arg(at * 100)
                         .arg(subject, 0, 'f', 2)
                         .arg(baseline, 0, 'f', 2),
                     Ratio(subject, baseline), 1.2, true);
  }
  bench::PrintGoal(QString("processor time per click, Tallovar %1 ms / bare Qt %2 ms, ratio at most 1.3")
                       .arg(tallovarCpu, 0, 'f', 2)
                       .arg(bareCpu, 0, 'f', 2),
                   Ratio(tallovarCpu, bareCpu), 1.3, true);
}

// The fades of one program: the processor time of each, the gaps between its
// pictures (the first from the click) and the pictures shown of each.
struct Fades {
  std::vector<double> cpu, gaps, toFirst;  // toFirst: the click to the fade's first picture
  std::vector<double> cpuWithIdle;         // the idle share kept: Tallovar's running clock in it
  std::vector<int> shown;
  long faults = 0;
  void Add(const ChildProgram& program, double idleShare, bench::ScreenProbe& probe,
           const std::map<std::string, QRect>& at) {
    const Work work(program, idleShare), whole(program, 0);
    const long faultsBefore = program.MinorFaults();
    const auto followed = probe.ClickAndFollow(at.at("fade").center(), at.at("board").topLeft() + kBoardFollowed,
                                               kFadeFollowMs);
    cpu.push_back(work.Ms());
    cpuWithIdle.push_back(whole.Ms());
    faults += program.MinorFaults() - faultsBefore;
    toFirst.push_back(followed.changes.empty() ? 0 : bench::MillisSince(followed.sent, followed.changes.front()));
    int64_t last = followed.sent;
    for (const int64_t change : followed.changes) {
      gaps.push_back(bench::MillisSince(last, change));
      last = change;
    }
    shown.push_back(int(followed.changes.size()));
  }
  void Print(const char* who) const {
    std::printf("%s: processor time per fade p50 %.1f ms, max %.1f ms; gaps between pictures p50 %.1f ms, p99 %.1f "
                "ms, max %.1f ms; steps shown, fewest %d, most %d of %d; minor page faults %.1f a fade\n",
                who, bench::Percentile(cpu, 0.5), bench::Percentile(cpu, 1), bench::Percentile(gaps, 0.5),
                bench::Percentile(gaps, 0.99), bench::Percentile(gaps, 1), *std::min_element(shown.begin(), shown.end()),
                *std::max_element(shown.begin(), shown.end()), kFadeSteps, double(faults) / double(cpu.size()));
    std::printf(
        "%s: the first fade in, click to its first picture %.1f ms, processor time %.1f ms; the later fades in, "
        "p50 %.1f ms and %.1f ms\n",
        who, toFirst[0], cpu[0], bench::Percentile(LaterIns(toFirst), 0.5), bench::Percentile(LaterIns(cpu), 0.5));
  }
  // The figures of the fades in after the first (the fades go in, out, in, ...).
  static std::vector<double> LaterIns(const std::vector<double>& each) {
    std::vector<double> later;
    for (size_t i = 2; i < each.size(); i += 2) later.push_back(each[i]);
    return later;
  }
};

void FadeRows(const Programs& programs, int fades) {
  ChildProgram game({programs.self, kGame});
  const auto tallovarAt = ChildProgram::Places(game.ReadLine());
  const QString art = programs.folder + "/resources/";
  std::vector<std::string> look = {(art + "commercial.jpg").toStdString(), (art + "mask_commercial.jpg").toStdString()};
  for (const QString& word : QString::fromStdString(game.ReadLine()).split('\t').mid(1)) look.push_back(word.toStdString());
  ChildProgram board(At(programs, "fade", kBareAt, look));
  const auto bareAt = ChildProgram::Places(board.ReadLine());
  Sleep(500);
  const auto [tallovarIdle, bareIdle] = IdleShares(game, board, 3000);
  bench::ScreenProbe probe;
  Fades tallovar, bare;
  for (int i = 0; i < fades; ++i) {  // in, out, in, ...
    tallovar.Add(game, tallovarIdle, probe, tallovarAt);
    Sleep(100);
    bare.Add(board, bareIdle, probe, bareAt);
    Sleep(100);
  }
  std::printf("commercial fade, %d each in turn, in and out (idle share left out: Tallovar %.2f%%, bare Qt %.2f%%)\n",
              fades, 100 * tallovarIdle, 100 * bareIdle);
  tallovar.Print("Tallovar");
  bare.Print("bare Qt");
  const double subject = bench::Percentile(tallovar.cpu, 0.5), baseline = bench::Percentile(bare.cpu, 0.5);
  bench::PrintGoal(QString("fade processor time, p50, Tallovar %1 ms / bare Qt %2 ms, ratio at most 2")
                       .arg(subject, 0, 'f', 1)
                       .arg(baseline, 0, 'f', 1),
                   Ratio(subject, baseline), 2, true);
  // The game's clock runs on through the fade, and its share counts for each second followed.
  const double withClock = bench::Percentile(tallovar.cpuWithIdle, 0.5);
  const double bareWhole = bench::Percentile(bare.cpuWithIdle, 0.5);
  bench::PrintFigure(QString("fade processor time with the clock running, its idle share kept, p50, over the %1 ms "
                             "followed, Tallovar %2 ms / bare Qt %3 ms, ratio")
                         .arg(kFadeFollowMs)
                         .arg(withClock, 0, 'f', 1)
                         .arg(bareWhole, 0, 'f', 1),
                     Ratio(withClock, bareWhole));
  const int fewest = *std::min_element(tallovar.shown.begin(), tallovar.shown.end());
  bench::PrintGoal(QString("fade steps missing from Tallovar's worst fade (%1 of %2 shown), none").arg(fewest).arg(kFadeSteps),
                   std::max(0, kFadeSteps - fewest), 0, true);
  bench::PrintGoal(QString("the first fade's processor time, Tallovar %1 ms / bare Qt %2 ms, ratio at most 2")
                       .arg(tallovar.cpu[0], 0, 'f', 1)
                       .arg(bare.cpu[0], 0, 'f', 1),
                   Ratio(tallovar.cpu[0], bare.cpu[0]), 2, true);
  // Against the later fades in, when there were any (three fades at least).
  if (const auto later = Fades::LaterIns(tallovar.toFirst); !later.empty()) {
    const double laterToFirst = bench::Percentile(later, 0.5);
    bench::PrintGoal(QString("the first fade's click to its first picture, %1 ms / the later fades in %2 ms (p50), "
                             "ratio at most 1.2")
                         .arg(tallovar.toFirst[0], 0, 'f', 1)
                         .arg(laterToFirst, 0, 'f', 1),
                     Ratio(tallovar.toFirst[0], laterToFirst), 1.2, true);
  }
  for (const double at : {0.99, 1.0}) {
    const double gap = bench::Percentile(tallovar.gaps, at), bareGap = bench::Percentile(bare.gaps, at);
    bench::PrintFigure(QString("fade gap between pictures, %1, Tallovar %2 ms / bare Qt %3 ms, ratio")
                           .arg(at < 1 ? "p99" : "max")
                           .arg(gap, 0, 'f', 1)
                           .arg(bareGap, 0, 'f', 1),
                       Ratio(gap, bareGap));
  }
}

void IdleRows(const Programs& programs, int seconds, int rounds) {
  ChildProgram game({programs.self, kGame});
  ChildProgram label(At(programs, "idle", kBareAt));
  game.ReadLine();
  label.ReadLine();
  Sleep(1000);
  double tallovar = 0, bare = 0;
  // Both idle the whole time, each measured over the same stretches: the same load on both.
  for (int round = 1; round <= rounds; ++round) {
    const auto [subject, baseline] = IdleShares(game, label, seconds * 1000);
    std::printf("idle round %d of %d s: Tallovar %.2f%%, bare Qt %.2f%% of a core\n", round, seconds, 100 * subject,
                100 * baseline);
    tallovar += subject / rounds;
    bare += baseline / rounds;
  }
  bench::PrintGoal(QString("idle, a Basic game with the clock running %1% / a label changed each second %2% of a "
                           "core, ratio at most 1.5")
                       .arg(100 * tallovar, 0, 'f', 2)
                       .arg(100 * bare, 0, 'f', 2),
                   Ratio(tallovar, bare), 1.5, true);
}

std::string Beside(const std::string& self, const char* program) {
  return self.substr(0, self.rfind('/') + 1) + program;
}

int Parent(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QCoreApplication application(argc, argv);
  const QString only = bench::TextOption(argc, argv, "--only", "");
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) throw std::runtime_error("cannot find my own program");
  const ProgramFolder folder;
  const Programs programs{self, Beside(self, "bare_qt"), Beside(self, "startup_bench"), folder.path()};
  // The bare programs draw into the server as Tallovar does, through the connection.
  setenv("QT_XCB_NO_MITSHM", "1", 1);
  const auto wanted = [&](const char* row) { return only.isEmpty() || only == row; };
  if (wanted("start")) Starts(programs, bench::Option(argc, argv, "--starts", 20));
  if (wanted("click")) Clicks(programs, bench::Option(argc, argv, "--clicks", 300));
  if (wanted("fade")) FadeRows(programs, bench::Option(argc, argv, "--fades", 20));
  if (wanted("idle"))
    IdleRows(programs, bench::Option(argc, argv, "--idle-seconds", 30), bench::Option(argc, argv, "--rounds", 3));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kGame) == 0) return bench::RunInProgramFolder(argc, argv, Game);
  return bench::OnXDisplay(argc, argv, [&] { return Parent(argc, argv); });
}
