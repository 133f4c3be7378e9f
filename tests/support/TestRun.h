#pragma once

// Runs the binary's cases (those its filter names) and says how they went as ctest
// reads it: 0 when every case passed; TESTS_SKIPPED_CODE (tests/CMakeLists.txt) when
// none failed and some skipped, so that ctest reports the row skipped, never passed;
// 1 when one failed, or when the filter named no case (a row that tests nothing).
int RunTests();
