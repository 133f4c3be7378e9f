#pragma once
// framework/base: what every other folder of the framework stands on. The guard
// that runs each handler and tells what escapes it, the program's own failures
// (Failure.h), the boxes and questions put to the operator (Dialogs.h), text
// functions, the tick clock, the program's folder and its text files. It uses Qt
// and no other folder of the framework.
#include <QString>
#include <functional>
#include <source_location>

namespace fw {

// Runs one event or timer handler. A failure that leaves it is reported to the
// operator and on standard error, and the program goes on: a live console
// must not quit mid-game. Gives false when the handler failed.
//
// A failure that repeats (the same message from the same place, while its box
// is open or within a few seconds of the last time) is shown once and then only
// counted on standard error. Inside paint the box waits for the event loop.
bool Guard(const std::function<void()>& handler, std::source_location where = std::source_location::current());

// The framework's debug log (standard error).
void DebugLog(const QString& line);

namespace testing {
// Receives every debug-log line and every reported failure while set.
void SetDebugLogSink(std::function<void(const QString&)> sink);
// Forgets the failures already reported, so the next of each is shown again.
void ForgetReportedFailures();
}  // namespace testing

}  // namespace fw
