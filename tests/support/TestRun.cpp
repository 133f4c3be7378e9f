/*
 * Failure is checked first, so a failing run gives 1 even with skips; the skip code comes only
 * once every case run passed.
 */
#include "tests/support/TestRun.h"

#include <gtest/gtest.h>

#include <cstdio>

int RunTests() {
  if (RUN_ALL_TESTS() != 0) return 1;
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  if (run.test_to_run_count() == 0) {
    std::fprintf(stderr, "No case ran: the filter names none of the binary's cases.\n");
    return 1;
  }
  return run.skipped_test_count() > 0 ? TESTS_SKIPPED_CODE : 0;
}
