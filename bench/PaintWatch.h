#pragma once
// Paints watched from inside the program: when a widget has drawn itself, and how
// often each widget draws while a benchmark runs.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

class QEventLoop;
class QWidget;

namespace bench {

// Notes when the widget has drawn itself (while `when` holds, if given), and
// ends a wait for that.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget, std::function<bool()> when = {});
  ~PaintWatch() override;

  void Forget() { paintedAt_ = 0; }
  // Runs the event loop until the widget has been painted since Forget(); the
  // time it finished, 0 if never.
  int64_t WaitForPaint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* const widget_;
  const std::function<bool()> when_;
  QEventLoop* waiting_ = nullptr;
  int64_t paintedAt_ = 0;
};

// Counts the repaints of every widget while it lives: by top-level window, and
// by widget (its name, or its class when it has none) with the area painted.
class PaintCount : public QObject {
 public:
  PaintCount();
  ~PaintCount() override;

  struct Painted {
    int paints = 0;
    int64_t pixels = 0;  // the painted regions' areas added up
  };
  std::map<QString, int> byWindow;
  std::map<QString, Painted> byWidget;  // "window title: widget"

  // One line per widget, most painted first: paints and pixels per `per`.
  void Print(const char* per, int count) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The time the widget had repainted itself; throws when it never did.
int64_t WaitForPaint(PaintWatch& watch, const char* what);

}  // namespace bench
