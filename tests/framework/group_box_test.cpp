// A group box keeps a picture of its frame and caption between paints: it must look
// as Qt's own group box does in the same state, after every change of its look.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPainter>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

class BoxWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Boxes", .width = 300, .height = 200}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {{"grp_box", Kind::GroupBox, 20, 20, 200, 130, {{"Caption", "Group"}}}};
    AddControls(controls);
  }
};

// The box alone, without its children, on a ground of one colour.
QImage Drawn(QWidget& box) {
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(90, 160, 210));
  box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

// The largest difference of a colour channel between two pictures of one size.
int Difference(const QImage& one, const QImage& other) {
  int most = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
      most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                       std::abs(qBlue(a) - qBlue(b))});
    }
  return most;
}

}  // namespace

TEST(GroupBoxes, LookAsQtsOwnAfterEveryChange) {
  auto& window = fw::Single<BoxWindow>();
  ui::Settle();
  auto& box = window.Get<fw::GroupBox>("grp_box");
  QWidget& drawn = *box.widget();
  QGroupBox reference;
  const auto expectSameLook = [&](const char* after) {
    reference.setTitle(static_cast<QGroupBox&>(drawn).title());
    reference.setFont(drawn.font());
    reference.setPalette(drawn.palette());
    reference.setEnabled(drawn.isEnabled());
    reference.resize(drawn.size());
    // Blending through a picture may round an edge's soft pixel by one level.
    EXPECT_LE(Difference(Drawn(drawn), Drawn(reference)), 1) << after;
  };
  expectSameLook("as built");
  box.SetCaption("A caption much longer than the first");
  expectSameLook("a new caption");
  box.SetEnabled(false);
  expectSameLook("disabled");
  box.SetEnabled(true);
  expectSameLook("enabled again");
  box.SetWidth(150);
  box.SetHeight(90);
  expectSameLook("a new size");
  box.SetTextSize(18);
  expectSameLook("a new text size");
  ui::CloseAllWindows();
}
