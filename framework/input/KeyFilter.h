#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace fw {

// Offers every key typed into a widget to a control's KeyDown handler first;
// the handler returns true to swallow the key.
class KeyFilter : public QObject {
 public:
  using Handler = std::function<bool(const QString& key)>;
  KeyFilter(QObject* target, const Handler* handler);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Handler* handler_;
};

// Runs a handler for an operator's action at the event boundary and reports
// whether it asked to swallow the event.
bool Offer(const std::function<bool()>& handler);

}  // namespace fw
