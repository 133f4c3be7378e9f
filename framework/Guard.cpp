/*
 * Guard runs a handler and catches any exception leaving it, reporting its message (or "unknown
 * failure" when it is not a std::exception) to the debug log and in a message box, then returns
 * normally. DebugLog hands each line to the test sink, when set, then to standard error.
 */
#include "framework/Guard.h"

#include <cstdio>
#include <exception>

#include "framework/Dialogs.h"

namespace fw {
namespace {
std::function<void(const QString&)> logSink;

void ReportFailure(const QString& what) {
  DebugLog("Unhandled failure: " + what);
  MsgBox("An unexpected problem occurred:\n" + what);
}
}  // namespace

void Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(QString::fromUtf8(failure.what()));
  } catch (...) {
    ReportFailure("unknown failure");
  }
}

void DebugLog(const QString& line) {
  if (logSink) logSink(line);
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

void testing::SetDebugLogSink(std::function<void(const QString&)> sink) { logSink = std::move(sink); }

}  // namespace fw
