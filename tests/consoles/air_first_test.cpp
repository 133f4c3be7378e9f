// What an operator's click puts on air is painted the moment the click has been
// handled, not after whatever else the event loop has queued meanwhile.
#include <QPaintEvent>

#include "tests/consoles/ConsoleFixture.h"

namespace {

// The watched widgets' names, each time one painted itself.
class PaintOrder : public QObject {
 public:
  explicit PaintOrder(std::initializer_list<QWidget*> widgets) : widgets_(widgets) {
    for (QWidget* widget : widgets_) widget->installEventFilter(this);
  }
  ~PaintOrder() override {
    for (QWidget* widget : widgets_) widget->removeEventFilter(this);
  }
  QStringList names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) names << watched->objectName();
    return false;
  }

 private:
  const std::vector<QWidget*> widgets_;
};

using AirFirst = ConsoleTest;

TEST_F(AirFirst, AScoreClickIsPaintedOnAirBeforeTheReleaseReturns) {
  Open();
  QWidget* score = onAir().Find("txt_homescore").widget();
  QWidget* button = console().Find("btn_homep1").widget();
  const QPoint middle = button->rect().center();
  QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, middle);
  ui::Settle();
  PaintOrder order({score, button});
  // The button draws itself up before it tells of the click (Qt's own order);
  // the new score follows as soon as the click has been handled.
  QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, middle);
  EXPECT_EQ(onAirText("txt_homescore"), "1");
  EXPECT_EQ(order.names, QStringList({"btn_homep1", "txt_homescore"})) << "the new score waited for the event loop";
  ui::Settle();
  EXPECT_EQ(order.names, QStringList({"btn_homep1", "txt_homescore"})) << "painted twice for one click";
}

}  // namespace
