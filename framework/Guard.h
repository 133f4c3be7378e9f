#pragma once
#include <QString>
#include <functional>

namespace fw {

// Runs one event or timer handler. A failure that leaves it is reported to the
// operator and on standard error, and the program goes on: a live console
// must not quit mid-game.
void Guard(const std::function<void()>& handler);

// The framework's debug log (standard error).
void DebugLog(const QString& line);

namespace testing {
// Receives every debug-log line and every reported failure while set.
void SetDebugLogSink(std::function<void(const QString&)> sink);
}  // namespace testing

}  // namespace fw
