// The on-air window on two monitors with no window manager to realise full
// screen: it stays where it was placed before asking for it, 100 pixels into
// the second monitor, 800 x 600.
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using AirOnTwoBareMonitors = TallovarOnX;

TEST_F(AirOnTwoBareMonitors, TheAirLiesWhereItWasPlaced) {
  ASSERT_TRUE(xdisplay::HasTwoMonitors() && !xdisplay::HasWindowManager());
  StartGame<wdw_ScoreControl>("Basic");
  xdisplay::Sync();
  EXPECT_EQ(xdisplay::DeviceGeometry(Air()), QRect(1280 + 100, 0, 800, 600));
  EXPECT_TRUE(Air().FullScreen()) << "asked for";
}

}  // namespace
