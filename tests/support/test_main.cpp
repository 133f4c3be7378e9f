#include <gtest/gtest.h>

#include "framework/QtApp.h"

// Every test binary runs on the programs' own Qt application, so widgets,
// timers, key routing and events work as in the programs.
int main(int argc, char** argv) {
  fw::QtApp app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
