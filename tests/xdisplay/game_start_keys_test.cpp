// The keyboard at a game's start, on two monitors under each window manager and
// desktop (tests/CMakeLists.txt): after Enter in the set-up window, with no click
// since, the console has it, in a process's first game and in its next, and the
// program never asks the window manager to give it to the air, nor to take the air
// out of full screen once it has put it in a frame (KWin maps the frame at the
// desktop's corner, 1 x 1 pixel, and places it after: the air then seemed to lie on
// the main monitor); and the console has it after a key typed before the game is on.
// Each case in a process of its own (a part of the binary), so that its first game is
// the process's.
#include <algorithm>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/shell/wdw_SelectSport.h"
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

// Ctrl+Up typed right after the click on Enter, before the program has handled the
// click, as on a busy machine where the game came on the screen seconds after the
// click and the operator typed on meanwhile: the key reached whatever window had the
// keyboard then, the program's windows came after it, and once the game is on the
// console has the keyboard. The key itself scored on the console or went nowhere.
TEST_F(GameStartKeys, TheConsoleHasTheKeyboardAfterAKeyTypedBeforeTheGameIsOn) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("pop_selectsport"), "Basketball");
  xdisplay::Focus(setUp);
  const QWidget* enter = setUp.Find("btn_selectsport").widget();
  xdisplay::PointerTo(const_cast<QWidget*>(enter), enter->width() / 2, enter->height() / 2);
  xdisplay::ClickHereUnhandled();
  xdisplay::TapUnhandled(XK_Up, xdisplay::Ctrl);
  ASSERT_TRUE(xdisplay::Await([] { return fw::IfOpen<wdw_ScoreControl_Basketball>() != nullptr; }, "the game"));
  auto& console = *fw::IfOpen<wdw_ScoreControl_Basketball>();
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  xdisplay::Settle();
  xdisplay::Settle();
  const QString early = OnAir("txt_homescore");
  EXPECT_TRUE(early == "0" || early == "1") << "the early key scored " << early.toStdString();
  ConsoleAnswers(console);
}

}  // namespace
