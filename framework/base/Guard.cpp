#include "framework/base/Guard.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <map>

#include "framework/base/Dialogs.h"
#include "framework/base/Ticks.h"

namespace fw {
namespace {

std::function<void(const QString&)> logSink;

// A repeat within this many ticks of the last sighting (or of its box closing) is only counted.
constexpr int64_t kQuietTicks = 5 * 60;

struct Sighting {
  bool showing = false;  // its box is open or waiting to open
  int64_t last = 0;      // ticks at the last sighting or when its box closed
  int repeats = 0;
};
std::map<QString, Sighting> sightings;  // by place and message

bool IsPowerOfTwo(int n) { return (n & (n - 1)) == 0; }

void ReportFailure(const QString& what, const std::source_location& where) {
  const QString key = QString("%1:%2 %3").arg(where.file_name()).arg(where.line()).arg(what);
  auto known = sightings.find(key);
  if (known != sightings.end() && (known->second.showing || Ticks() - known->second.last < kQuietTicks)) {
    Sighting& seen = known->second;
    if (!seen.showing) seen.last = Ticks();
    // Counted on standard error, at the 1st, 2nd, 4th, 8th ... repeat so a fast timer does not flood it.
    if (IsPowerOfTwo(++seen.repeats))
      DebugLog(QString("Unhandled failure repeated %1 times: %2").arg(seen.repeats).arg(what));
    return;
  }
  // Failures long over need no memory (messages may carry changing numbers).
  std::erase_if(sightings,
                [](const auto& entry) { return !entry.second.showing && Ticks() - entry.second.last >= kQuietTicks; });
  sightings[key] = {true, Ticks(), 0};
  DebugLog("Unhandled failure: " + what);
  const auto show = [key, what] {
    MsgBox("An unexpected problem occurred:\n" + what);
    if (auto closed = sightings.find(key); closed != sightings.end()) closed->second = {false, Ticks(), 0};
  };
  if (Painting())
    QTimer::singleShot(0, qApp, show);
  else
    show();
}

}  // namespace

bool Guard(const std::function<void()>& handler, std::source_location where) {
  try {
    handler();
    return true;
  } catch (const std::exception& failure) {
    ReportFailure(QString::fromUtf8(failure.what()), where);
  } catch (...) {
    ReportFailure("unknown failure", where);
  }
  return false;
}

void DebugLog(const QString& line) {
  if (logSink) logSink(line);
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

void testing::SetDebugLogSink(std::function<void(const QString&)> sink) { logSink = std::move(sink); }

void testing::ForgetReportedFailures() { sightings.clear(); }

}  // namespace fw
