#pragma once
// Qt's own warnings (a misuse of a view, an editor or a signal) are faults of the
// program even when nothing else shows them: a test records them while it runs.
#include <QStringList>

class QtWarnings {
 public:
  QtWarnings();  // records from here on, one recorder at a time
  ~QtWarnings();
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  // The warnings and worse recorded so far; the record starts again.
  QStringList Take();
};
