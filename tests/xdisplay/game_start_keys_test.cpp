// The keyboard at a game's start, on two monitors under each window manager and
// desktop (tests/CMakeLists.txt): after Enter in the set-up window, with no click
// since, the console has it, in a process's first game and in its next, and the
// program never asks the window manager to give it to the air, nor to take the air
// out of full screen once it has put it in a frame (KWin maps the frame at the
// desktop's corner, 1 x 1 pixel, and places it after: the air then seemed to lie on
// the main monitor). One case in its binary, so that its first game is the process's.
#include <algorithm>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/support/xdisplay/WindowManagerRequests.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kSecondMonitor(1280, 0, 800, 600);

class GameStartKeys : public TallovarOnX {
 protected:
  // The game started, the air full screen on its monitor as the window manager
  // holds it, and the window manager and the program done with what followed:
  // Ctrl+Up and the space bar reach the console.
  static void TheConsoleAnswersAsTheGameStarts(Enter enter) {
    xdisplay::WindowManagerRequests asked;
    auto& console = EnterGame<wdw_ScoreControl_Basketball>("Basketball", enter);
    ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
        << WhereTheAirIs();
    xdisplay::Settle();
    xdisplay::Settle();
    // A request of the program's own may come last on a busy desktop, whatever the
    // window manager did meanwhile.
    const auto windows = asked.Activated();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), Air().Handle()->winId()), 0)
        << "the program asked the window manager to activate the air";
    EXPECT_EQ(asked.FullScreenEnds(Air().Handle()->winId()), 0)
        << "the program asked the window manager to take the air out of full screen";
    ConsoleAnswers(console);
    xdisplay::CloseBox(console);
  }
};

TEST_F(GameStartKeys, TheConsoleHasTheKeyboardInTheFirstGameAndTheNext) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  {
    SCOPED_TRACE("the process's first game, Enter clicked");
    TheConsoleAnswersAsTheGameStarts(Enter::Click);
  }
  ASSERT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr) << "the first game over";
  {
    SCOPED_TRACE("its second game, Return in the sport list");
    TheConsoleAnswersAsTheGameStarts(Enter::ReturnInTheSportList);
  }
}

}  // namespace
