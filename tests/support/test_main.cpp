#include <gtest/gtest.h>

#include "framework/app/QtApp.h"
#include "tests/support/TestRun.h"
#include "tests/support/UnexpectedDialogs.h"

// Every test binary runs on the programs' own Qt application, so widgets,
// timers, key routing and events work as in the programs; a dialog that no
// test expected fails that test.
int main(int argc, char** argv) {
  fw::QtApp app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  InstallTestDefaults();
  return RunTests();
}
