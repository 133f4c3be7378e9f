/*
 * Watches paints from inside the program. PaintWatch filters one widget's paint events, lets the
 * widget paint first, and stamps the time when the optional condition holds, ending any
 * WaitForPaint in progress. PaintCount filters every object in the application and tallies paints
 * and painted area by window title and by widget. Forget must come before each wait, since a stamp
 * left from an earlier paint makes WaitForPaint return at once.
 */
#include "bench/PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchGame.h"

namespace bench {

PaintWatch::PaintWatch(QWidget* widget, std::function<bool()> when) : widget_(widget), when_(std::move(when)) {
  widget->installEventFilter(this);
}

PaintWatch::~PaintWatch() { widget_->removeEventFilter(this); }

int64_t PaintWatch::WaitForPaint() {
  if (paintedAt_ == 0) {
    QEventLoop loop;
    waiting_ = &loop;
    // The wait gives up after kLimitMs, leaving paintedAt_ at 0.
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
  }
  return paintedAt_;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_ || event->type() != QEvent::Paint) return false;
  // The widget draws itself here, so the time taken is when its new look is done.
  static_cast<QObject*>(widget_)->event(event);
  // True in either case: the widget has already painted, so Qt does not deliver the event to it a
  // second time.
  if (when_ && !when_()) return true;
  paintedAt_ = MonotonicNanos();
  if (waiting_) waiting_->quit();
  return true;
}

PaintCount::PaintCount() { QCoreApplication::instance()->installEventFilter(this); }

PaintCount::~PaintCount() { QCoreApplication::instance()->removeEventFilter(this); }

bool PaintCount::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const QString title = widget->window()->windowTitle();
  ++byWindow[title];
  const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
  Painted& painted = byWidget[title + ": " + name];
  ++painted.paints;
  // e.g. rectangles of 10×20 and 5×5 add 225 pixels.
  for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
    painted.pixels += int64_t(rect.width()) * rect.height();
  return false;
}

void PaintCount::Print(const char* per, int count) const {
  std::vector<std::pair<QString, Painted>> widgets(byWidget.begin(), byWidget.end());
  std::sort(widgets.begin(), widgets.end(),
            [](const auto& a, const auto& b) { return a.second.paints > b.second.paints; });
  for (const auto& [widget, painted] : widgets)
    std::printf("  %s: %.2f repaints, %.0f pixels a %s\n", qPrintable(widget), double(painted.paints) / count,
                double(painted.pixels) / count, per);
}

int64_t WaitForPaint(PaintWatch& watch, const char* what) {
  const int64_t painted = watch.WaitForPaint();
  if (painted == 0) throw std::runtime_error(std::string(what) + " was never repainted");
  return painted;
}

}  // namespace bench
