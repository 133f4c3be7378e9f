// The close boxes of a game's windows under a Wayland compositor: the air's keeps
// the game on air as it was, full screen on its monitor; the console's ends the game.
#include <algorithm>
#include <memory>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/wayland/TallovarOnWayland.h"

namespace {

using CloseBoxes = TallovarOnWayland;

// The air's close box is tried first, since the console's ends the game and takes the air with it.
TEST_F(CloseBoxes, TheAirsKeepsTheGameAndTheConsolesEndsIt) {
  auto& console = EnterGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await(AirFullScreenOnItsMonitor, "the air full screen on its monitor")) << AsShown();
  xdisplay::Focus(console);
  ScoreByKeyAndByClick(console, "2");
  // This weak pointer expires once the air is destroyed, so the checks below can tell whether a
  // close box ended it without touching a gone window.
  const std::weak_ptr<void> airOpen = Air().LifeToken();
  // Kept now, because after the console's close box only this id can find the air among the
  // compositor's windows.
  const unsigned long airWindow = Air().Handle()->winId();

  xdisplay::CloseBox(Air());
  ui::Settle();
  ASSERT_FALSE(airOpen.expired()) << "the on-air window stays open";
  EXPECT_EQ(OnAir("txt_homescore"), "2");
  // Three, from the click on btn_Awayp3 in ScoreByKeyAndByClick.
  EXPECT_EQ(OnAir("txt_awayscore"), "3");
  EXPECT_TRUE(xdisplay::Await(AirFullScreenOnItsMonitor, "the air full screen on its monitor still")) << AsShown();
  AirOnItsMonitor("after_its_close_box");
  EXPECT_EQ(console.Get<fw::PushButton>("btn_FullScreen").Caption().toStdString(),
            caption::ExitFullScreen.toStdString());
  xdisplay::Focus(console);
  RunAndStopTheClockByKey(console);

  xdisplay::CloseBox(console);
  ui::Settle();
  EXPECT_TRUE(airOpen.expired()) << "the console's close box ends the game";
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
  EXPECT_NE(fw::IfOpen<wdw_SelectSport>(), nullptr) << "the set-up window is back";
  // Awaited, not checked once: the compositor may still list the window a while after the program
  // has closed it.
  EXPECT_TRUE(xdisplay::Await(
      [&] {
        const auto windows = wayland::Desktop().Toplevels();
        return std::none_of(windows.begin(), windows.end(), [&](const auto& w) { return w.xid == airWindow; });
      },
      "the air gone from the compositor's windows"));
}

}  // namespace
