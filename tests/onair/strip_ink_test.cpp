// The strip's art keeps its bright rules clear of the white texts in its clock
// section, the clock's digits and the break's "HALFTIME" and "FINAL": a rule
// that meets their ink reads on air as a line cut through the digits.
#include <QPainter>
#include <QWidget>
#include <climits>

#include "tallovar/onair/Clock.h"
#include "tallovar/onair/Periods.h"
#include "tests/onair/OnAirFixture.h"

namespace {

// The strip's white text over its dark clock box, antialiased edges included.
bool Ink(QRgb pixel) {
  const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                     std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  return qGray(pixel) > 110 && spread < 48;
}

// The art's bright blue lines: its rules and the boxes' outlines.
bool Rule(QRgb pixel) { return qBlue(pixel) > 90 && qBlue(pixel) - qRed(pixel) > 60; }

class StripInk : public OnAirTest {
 protected:
  // The clock section of the grabbed strip: the clock's and period's boxes.
  static QRect Section() {
    const auto& strip = canvas("cvs_scoreboard");
    return QRect(strip.Left() + 510, strip.Top(), 192, 42);
  }
  static QRect Box(const fw::Control& control) {
    return QRect(control.widget()->mapTo(onAir().Content(), QPoint(0, 0)), control.widget()->size());
  }
  static QList<QPoint> Where(const QImage& air, const QRect& area, bool (*test)(QRgb)) {
    QList<QPoint> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (test(air.pixel(x, y))) found << QPoint(x, y);
    return found;
  }
  static std::string Listed(const QList<QPoint>& points) {
    return std::to_string(points.size()) + " pixels" +
           (points.isEmpty() ? "" : ", first at " + std::to_string(points[0].x()) + "," + std::to_string(points[0].y()));
  }
  // Under and through the text: its ink's columns over its label's rows.
  static QList<QPoint> RulesUnderTheText(const QImage& air, const fw::Control& label) {
    const QList<QPoint> ink = Where(air, Box(label), Ink);
    int left = INT_MAX, right = INT_MIN;
    for (QPoint p : ink) left = std::min(left, p.x()), right = std::max(right, p.x());
    return ink.isEmpty() ? QList<QPoint>() : Where(air, QRect(left, Box(label).top(), right - left + 1, Box(label).height()), Rule);
  }
  // Rule pixels beside a pixel of ink, anywhere in the section.
  static QList<QPoint> RulesTouchingInk(const QImage& air) {
    QList<QPoint> touching;
    for (QPoint p : Where(air, Section(), Rule)) {
      bool beside = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) beside = beside || (air.valid(p + QPoint(dx, dy)) && Ink(air.pixel(p + QPoint(dx, dy))));
      if (beside) touching << p;
    }
    return touching;
  }
};

TEST_F(StripInk, NoRuleTouchesTheClockDigitsOrTheBreakText) {
  struct Row {
    const char* what;
    void (*show)();
    const char* label;
  } rows[] = {
      {"clock 0:00", [] { Scripts::ShowClock("0:00"); }, "txt_time"},
      {"clock 20:00", [] { Scripts::ShowClock("20:00"); }, "txt_time"},
      {"clock 88:88", [] { Scripts::ShowClock("88:88"); }, "txt_time"},
      {"clock 5:47", [] { Scripts::ShowClock("5:47"); }, "txt_time"},
      {"HALFTIME", [] { Scripts::halftime(true); }, "txt_quarter"},
      {"FINAL", [] { Scripts::halftime(false); }, "txt_quarter"},
  };
  onAir();
  const QRect section = Section();
  // Every state, enlarged, one under the other: what a viewer reads on air.
  const int zoom = 4;
  QImage sheet(section.width() * zoom, section.height() * zoom * int(std::size(rows)), QImage::Format_RGB32);
  QPainter painter(&sheet);
  int shown = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.show();
    ui::Settle();
    const QImage air = ui::Grab(onAir());
    const fw::Control& text = onAir().Find(r.label);
    ASSERT_GT(Where(air, Box(text), Ink).size(), 50) << "the text is drawn";
    EXPECT_TRUE(RulesUnderTheText(air, text).isEmpty()) << "a rule under the text: " << Listed(RulesUnderTheText(air, text));
    EXPECT_TRUE(RulesTouchingInk(air).isEmpty()) << "a rule touches the text: " << Listed(RulesTouchingInk(air));
    painter.drawImage(QRect(QPoint(0, shown++ * section.height() * zoom), section.size() * zoom), air.copy(section));
  }
  painter.end();
  ui::Screenshot(sheet, "onair_strip_clock");
}

}  // namespace
