// Rostavel's entry window ("Add Player Information") at rest, beside a bare Qt
// window at rest (bench/bare_qt.cpp: two lists kept scrolled together by their
// scroll bars), on an X display of its own: nothing is clicked or typed, and each
// program, in a process of its own, is watched from outside over the same R
// stretches of S seconds: the share of a core it takes and how often its event
// loop wakes (the system's count of the times its main thread went to sleep).
//   rest_bench [--seconds S] [--rounds R]   (defaults 10 s, 3 rounds)
#include <unistd.h>

#include <QWidget>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "bench/BenchGame.h"
#include "bench/ChildProgram.h"
#include "companion/Rostavel.h"
#include "companion/wdw_export.h"
#include "companion/wdw_selectsport.h"
#include "framework/controls/Controls.h"
#include "tests/support/Ui.h"

namespace {

using bench::ChildProgram;

constexpr const char* kEntry = "--entry";
constexpr double kSettleS = 1;

// Rostavel's side: the entry window opened from "Select Options" as the operator
// opens it; tells where it lies and runs until its input closes.
int Entry(int, char**) {
  rostavel::Rostavel& app = rostavel::_NewAppInstance();
  rostavel::_ApplicationAddMenuHandlers(app);
  app.SetLastWindowClosed([] {});
  rostavel::_MakeDefaultView();
  ui::Click(fw::Single<rostavel::wdw_selectsport>().Get<fw::PushButton>("btn_addplayerinformation"));
  ui::Settle();
  auto* entry = fw::IfOpen<rostavel::wdw_export>();
  if (!entry) throw std::runtime_error("the entry window did not open");
  const QWidget* window = entry->Content()->window();
  std::printf("at window %d %d %d %d\n", window->x(), window->y(), window->width(), window->height());
  std::fflush(stdout);
  return bench::RunUntilInputCloses();
}

// A program's processor time and wake-ups over a stretch.
struct Rest {
  double share = 0, wakes = 0;  // of a core; a second
};

class Stretch {
 public:
  explicit Stretch(const ChildProgram& program)
      : program_(program), cpu_(program.CpuSeconds()), wakes_(program.Wakeups()), wall_(bench::MonotonicNanos()) {}
  Rest Taken() const {
    const double seconds = bench::MillisSince(wall_, bench::MonotonicNanos()) / 1e3;
    return {(program_.CpuSeconds() - cpu_) / seconds, double(program_.Wakeups() - wakes_) / seconds};
  }

 private:
  const ChildProgram& program_;
  const double cpu_;
  const long wakes_;
  const int64_t wall_;
};

std::string Beside(const std::string& self, const char* program) {
  return self.substr(0, self.rfind('/') + 1) + program;
}

int Parent(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int seconds = bench::Option(argc, argv, "--seconds", 10);
  const int rounds = bench::Option(argc, argv, "--rounds", 3);
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) throw std::runtime_error("cannot find my own program");
  // The bare window draws into the server as the programs do, through the connection.
  setenv("QT_XCB_NO_MITSHM", "1", 1);
  ChildProgram rostavel({self, kEntry});
  ChildProgram bare({Beside(self, "bare_qt"), "rest", "1000", "0"});
  rostavel.ReadLine();
  bare.ReadLine();
  usleep(useconds_t(kSettleS * 1e6));
  Rest subject, baseline;
  // Both rest the whole time, each measured over the same stretches: the same load on both.
  for (int round = 1; round <= rounds; ++round) {
    const Stretch entry(rostavel), window(bare);
    usleep(useconds_t(seconds) * 1'000'000);
    const Rest a = entry.Taken(), b = window.Taken();
    std::printf(
        "round %d of %d s: Rostavel's entry window %.3f%% of a core, %.1f wake-ups a second; bare Qt %.3f%%, "
        "%.1f a second\n",
        round, seconds, 100 * a.share, a.wakes, 100 * b.share, b.wakes);
    subject = {subject.share + a.share / rounds, subject.wakes + a.wakes / rounds};
    baseline = {baseline.share + b.share / rounds, baseline.wakes + b.wakes / rounds};
  }
  bench::PrintFigure(
      QString("Rostavel's entry window at rest, % of a core (bare Qt %1%)").arg(100 * baseline.share, 0, 'f', 3),
      100 * subject.share);
  bench::PrintGoal(QString("Rostavel's entry window at rest, wake-ups a second (bare Qt %1), at most one more than "
                           "the bare window's")
                       .arg(baseline.wakes, 0, 'f', 1),
                   subject.wakes, baseline.wakes + 1, true);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kEntry) == 0) return bench::RunInProgramFolder(argc, argv, Entry);
  return bench::OnXDisplay(argc, argv, [&] { return Parent(argc, argv); });
}
