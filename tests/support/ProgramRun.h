#pragma once
// A program's run as main() makes it, ended by `end` once it runs (the operator's
// Ctrl+Q, a session's end), then `afterEnd` once its event loop has ended, while it
// finishes what is still out: the run's exit code.
#include <QThread>
#include <QTimer>
#include <functional>

#include "framework/app/Application.h"

inline int RunThenEnd(fw::Application& program, std::function<void()> end, std::function<void()> afterEnd) {
  QObject run;  // what is still to come goes with the run
  QTimer::singleShot(0, &run, std::move(end));
  auto* ended = new QTimer(&run);
  ended->setInterval(1);
  QObject::connect(ended, &QTimer::timeout, [ended, afterEnd = std::move(afterEnd)] {
    if (QThread::currentThread()->loopLevel() > 0) return;  // the event loop runs still
    ended->stop();
    afterEnd();
  });
  ended->start();
  QTimer::singleShot(120'000, &run, [] { qApp->exit(1); });  // bounds a hang only
  return program.Run();
}
