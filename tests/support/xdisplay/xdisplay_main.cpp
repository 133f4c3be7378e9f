#include <gtest/gtest.h>

#include "framework/app/QtApp.h"
#include "tests/support/TestRun.h"
#include "tests/support/UnexpectedDialogs.h"
#include "tests/support/xdisplay/Session.h"

// As the other test binaries' main, on a private X server started first, with
// the desktop the binary asks for (tests/CMakeLists.txt).
int main(int argc, char** argv) {
  xdisplay::server::Start({.windowManager = XDISPLAY_WINDOW_MANAGER, .twoMonitors = XDISPLAY_TWO_MONITORS});
  int result = 0;
  {
    fw::QtApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InstallTestDefaults();
    result = RunTests();
  }
  xdisplay::server::Stop();
  return result;
}
