#include <gtest/gtest.h>

#include "framework/app/QtApp.h"
#include "tests/support/TestRun.h"
#include "tests/support/UnexpectedDialogs.h"
#include "tests/support/wayland/Wayland.h"

// As the other test binaries' main, under a Wayland compositor started first.
int main(int argc, char** argv) {
  wayland::session::Start();
  int result = 0;
  {
    fw::QtApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InstallTestDefaults();
    result = RunTests();
  }
  wayland::session::Stop();
  return result;
}
