// The commercial board fades into and out of the key green: its backdrops
// toward transparent, its texts toward exactly 0x00FF00, which the keyer
// removes. Progress comes from the tick counter, so a late timer firing
// coarsens the fade but never lengthens it.
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/base/Ticks.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);

const char* const kBoardTexts[] = {"txt_timecom",    "txt_homescorecom", "txt_homecom",     "txt_quartercom",
                                   "txt_networkcom", "txt_awaycom",      "txt_awayscorecom"};

// Runs the work once, on the turn after the widget's first paint, so that the
// window's first picture never waits for it; gone with the widget.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      fw::Guard(work_);
      deleteLater();
    });
    return false;
  }

 private:
  const std::function<void()> work_;
};

// A fraction as a level of 255.
int Level(double fraction) { return std::clamp(fw::ToInt32(fraction * 255), 0, 255); }

}  // namespace

void wdw_Scoreboard::CommercialTimer_Action() {
  const auto now = static_cast<uint32_t>(fw::Ticks());
  const auto left = static_cast<int32_t>(static_cast<uint32_t>(Scripts::iTargetTicks) - now);
  const double remaining = double(left) / double(Scripts::iDuration);
  const bool fadingIn = fade == 0;
  if (remaining > 0) {
    ShowCommercial(fadingIn ? 1 - remaining : remaining, fadingIn ? remaining : 1 - remaining);
    Get<fw::Canvas>("cvs_commercial_home").SetVisible(true);
    Get<fw::Canvas>("cvs_commercial_away").SetVisible(true);
    Get<fw::Canvas>("cvs_commercial").SetVisible(true);
    return;
  }
  if (fadingIn)
    ShowCommercial(1, 0);
  else
    ShowCommercial(0, 1);
  Get<fw::Timer>("CommercialTimer").SetMode(0);
}

void wdw_Scoreboard::ShowCommercial(double opacity, double amount) {
  // Each step draws the same pictures at its own opacity: nothing is copied, and each
  // picture is composed with its mask once, however many steps draw it.
  Get<fw::Canvas>("cvs_commercial").SetBackdrop(Pictures::commercial(), opacity);
  // The holders are read afresh, so a colour change shows in the next fade.
  Get<fw::Canvas>("cvs_commercial_home").SetBackdrop(Get<fw::Canvas>("cvs_commercial_homecolor").Backdrop(), opacity);
  Get<fw::Canvas>("cvs_commercial_away").SetBackdrop(Get<fw::Canvas>("cvs_commercial_awaycolor").Backdrop(), opacity);

  const auto fadeText = [&](const char* name, const QColor& base) {
    Get<fw::Label>(name).SetTextColor(FadeTextColor(base, amount));
  };
  const QString period = Get<fw::Label>("txt_quartercom").Text();
  const bool breakText = fw::SameText(period, "HALF") || fw::SameText(period, "FINAL");
  fadeText("txt_homescorecom", kBlack);
  fadeText("txt_awayscorecom", kBlack);
  fadeText("txt_quartercom", breakText ? kWhite : kBlack);
  fadeText("txt_timecom", kWhite);
  fadeText("txt_awaycom", kWhite);
  fadeText("txt_homecom", kWhite);
  fadeText("txt_networkcom", kWhite);
}

void wdw_Scoreboard::PrepareCommercialSoon() {
  new AfterFirstPaint(Content(), [this] {
    for (const char* canvas : {"cvs_commercial", "cvs_commercial_homecolor", "cvs_commercial_awaycolor"})
      if (const fw::PicturePtr backdrop = Get<fw::Canvas>(canvas).Backdrop()) backdrop->Composed();
    // Drawn aside, never on the screen: each text keeps its fitting, Qt the fonts and letters.
    for (const char* text : kBoardTexts) Get<fw::Label>(text).widget()->grab();
  });
}

QColor wdw_Scoreboard::FadeTextColor(const QColor& base, double amount) {
  if (base == kWhite) {
    const int v = Level(1 - amount);
    return QColor(v, 255, v);
  }
  return QColor(0, Level(amount), 0);
}
