// A game started with a 10,000-character away short name (pasted, as the random
// operator once did) opens and is drawn whole: measuring a text costs what its room
// holds, never the square of the text. The test runs under a limit on the process's
// address space, so a measure that grows with the text runs out of memory (and Qt
// says so) however fast the machine is: no clock decides it.
#include <sys/resource.h>

#include <QFile>

#include "framework/controls/Controls.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/TextRoom.h"

namespace {

// The address space the process has mapped so far, in bytes.
rlim_t MappedBytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}

// The process may map this much more than it has: a game needs a few tens of
// megabytes; one image as wide as the name at a caption's size needs gigabytes.
constexpr rlim_t kRoom = rlim_t(512) << 20;

using LongName = TallovarGame;

TEST_F(LongName, AGameWithATenThousandCharacterShortNameOpensWithinMemory) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("pop_selectsport"), "Football");
  ui::Settle();
  const rlimit limit{MappedBytes() + kRoom, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  QtWarnings warnings;

  setUp.Get<fw::EditField>("edit_awayshort").SetText(QString("Northern Lakes ").repeated(700).left(10'000));
  ui::Click(setUp.Find("btn_selectsport"));
  ui::Settle();
  auto* console = fw::IfOpen<wdw_ScoreControl_Football>();
  ASSERT_TRUE(console && fw::IfOpen<wdw_Scoreboard>()) << "no game";
  ui::Grab(*console);
  ui::Grab(Air());

  // What Qt says beyond the offscreen platform's note that it raises no window.
  QStringList said = warnings.Take();
  said.removeIf([](const QString& line) { return line.startsWith("This plugin does not support"); });
  EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
  ui::ExpectReadsWhole(*console, "the console");
  ui::ExpectReadsWhole(Air(), "the air");
}

}  // namespace
