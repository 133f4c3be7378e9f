// A window is its control table: placement in window coordinates, children
// that follow their parent, pages, stacking, look-up by name, plain-text labels.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include "framework/Controls.h"
#include "framework/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

const QColor kMarker(200, 0, 0);

const fw::ControlSpec kControls[] = {
    {"grp_box", Kind::GroupBox, 20, 20, 200, 130, {{"Caption", "Group"}}},
    {"lbl_inGroup", Kind::Label, 40, 60, 120, 20, {{"Text", "inside"}}, "grp_box"},
    {"rct_inGroup", Kind::Rectangle, 180, 110, 30, 30, {{"FillColor", kMarker}}, "grp_box"},
    {"pnl_pages", Kind::PagePanel, 240, 20, 220, 200, {{"PanelCount", 3}}},
    {"lbl_page0", Kind::Label, 250, 30, 80, 20, {{"Text", "zero"}}, "pnl_pages", 0},
    // Far from the panel's corner, so a page smaller than its panel would cut it off.
    {"rct_page1", Kind::Rectangle, 400, 170, 40, 40, {{"FillColor", kMarker}}, "pnl_pages", 1},
    {"btn_page2", Kind::PushButton, 260, 60, 100, 24, {{"Caption", "Two"}}, "pnl_pages", 2},
    {"tab_panel", Kind::TabPanel, 20, 240, 220, 140, {{"Tabs", QStringList{"First", "Second"}}}},
    {"lbl_tab0", Kind::Label, 30, 290, 80, 20, {{"Text", "first"}}, "tab_panel", 0},
    {"rct_tab1", Kind::Rectangle, 180, 330, 40, 40, {{"FillColor", kMarker}}, "tab_panel", 1},
    {"btn_under", Kind::PushButton, 260, 250, 100, 30, {{"Caption", "Under"}}},
    {"btn_over", Kind::PushButton, 300, 260, 100, 30, {{"Caption", "Over"}}},
    {"tmr_tick", Kind::Timer, 0, 0, 0, 0, {{"Mode", 0}}},
};

class TableWindow : public fw::Window {
 public:
  QStringList pushed;

 protected:
  void Layout() override { ApplyRecord({.title = "Table", .width = 480, .height = 400}); }
  void CreateControls() override {
    AddControls(kControls);
    Get<fw::PushButton>("btn_under").Action = [this] { pushed << "under"; };
    Get<fw::PushButton>("btn_over").Action = [this] { pushed << "over"; };
  }
};

// Where the widget really sits, in window coordinates.
QPoint OnWindow(const fw::Control& control) {
  return control.widget()->mapTo(control.window().Content(), QPoint(0, 0));
}

// True when the control's middle is drawn in the marker colour in the window's picture.
bool MarkerShows(const fw::Window& window, const fw::Control& control) {
  const QImage image = ui::Grab(window);
  const QPoint middle(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  return image.pixelColor(middle) == kMarker;
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<TableWindow>();
    ui::Settle();
  }
  void TearDown() override { ui::CloseAllWindows(); }
  TableWindow* window = nullptr;
};

TEST_F(ControlsTest, EveryControlSitsWhereItsRowSaysInWindowCoordinates) {
  for (const fw::ControlSpec& row : kControls) {
    SCOPED_TRACE(row.name.toStdString());
    const fw::Control& control = window->Find(row.name);
    EXPECT_EQ(control.Left(), row.left);
    EXPECT_EQ(control.Top(), row.top);
    EXPECT_EQ(control.Width(), row.width);
    EXPECT_EQ(control.Height(), row.height);
    if (control.widget()) {
      EXPECT_EQ(OnWindow(control), QPoint(row.left, row.top));
    }
  }
}

TEST_F(ControlsTest, ChildrenMoveAndHideWithTheirParent) {
  fw::Control& group = window->Find("grp_box");
  fw::Control& label = window->Find("lbl_inGroup");
  fw::Control& marker = window->Find("rct_inGroup");
  EXPECT_TRUE(MarkerShows(*window, marker));

  group.SetLeft(group.Left() + 15);
  group.SetTop(group.Top() + 5);
  EXPECT_EQ(label.Left(), 55);
  EXPECT_EQ(label.Top(), 65);
  EXPECT_EQ(OnWindow(label), QPoint(55, 65));
  EXPECT_EQ(OnWindow(marker), QPoint(195, 115));
  EXPECT_TRUE(MarkerShows(*window, marker));

  label.SetLeft(30);  // a child set in window coordinates lands there
  EXPECT_EQ(OnWindow(label), QPoint(30, 65));

  group.SetVisible(false);
  EXPECT_FALSE(label.widget()->isVisible());
  EXPECT_FALSE(MarkerShows(*window, marker));
  group.SetVisible(true);
  EXPECT_TRUE(label.widget()->isVisible());
  EXPECT_TRUE(MarkerShows(*window, marker));
}

TEST_F(ControlsTest, APagePanelShowsOnlyTheControlsOfItsPage) {
  auto& panel = window->Get<fw::PagePanel>("pnl_pages");
  const char* onPage[] = {"lbl_page0", "rct_page1", "btn_page2"};
  for (int page : {1, 2, 0, 1}) {
    SCOPED_TRACE(page);
    panel.SetValue(page);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window->Find(onPage[i]).widget()->isVisible(), i == page) << onPage[i];
  }
  EXPECT_TRUE(MarkerShows(*window, window->Find("rct_page1")));
  EXPECT_THROW(panel.SetValue(3), fw::Failure);
}

TEST_F(ControlsTest, ClickingATabShowsItsPage) {
  auto& tabs = window->Get<fw::PagePanel>("tab_panel");
  auto* bar = tabs.widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  fw::Control& marker = window->Find("rct_tab1");
  EXPECT_FALSE(MarkerShows(*window, marker));

  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
  EXPECT_EQ(tabs.Value(), 1);
  EXPECT_TRUE(MarkerShows(*window, marker));
  EXPECT_FALSE(window->Find("lbl_tab0").widget()->isVisible());
}

TEST_F(ControlsTest, LaterRowsStackAboveEarlierOnes) {
  // The two buttons overlap at (330..360, 260..280): a click there reaches the later one.
  QWidget* content = window->Content();
  QTest::mouseClick(content->childAt(340, 270), Qt::LeftButton, Qt::NoModifier,
                    content->childAt(340, 270)->mapFrom(content, QPoint(340, 270)));
  EXPECT_EQ(window->pushed, QStringList({"over"}));
}

TEST_F(ControlsTest, NamesAreFoundWithoutRegardToLetterCase) {
  const fw::Control& label = window->Find("lbl_inGroup");
  for (const char* name : {"lbl_inGroup", "LBL_INGROUP", "lbl_ingroup", "Lbl_InGroup"})
    EXPECT_EQ(&window->Find(name), &label) << name;
  EXPECT_EQ(&window->Get<fw::Timer>("TMR_TICK"), &window->Find("tmr_tick"));

  EXPECT_THROW(window->Find("lbl_missing"), fw::NilObjectException);
  EXPECT_THROW(window->Get<fw::Label>("lbl_inGroup2"), fw::NilObjectException);
  EXPECT_THROW(window->Get<fw::Label>("btn_over"), fw::NilObjectException) << "a control of another kind";
  EXPECT_EQ(window->FindOrNull("nothing"), nullptr);
}

// Labels show their text as plain text; "&&" shows one "&", a single "&" nothing.
class LabelWindow : public fw::Window {
 protected:
  void Layout() override {
    fw::WindowRecord record;
    record.title = "Labels";
    record.width = 300;
    record.height = 100;
    record.backColor = Qt::white;
    ApplyRecord(record);
  }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {
        {"lbl_text", Kind::Label, 10, 10, 280, 30, {{"TextSize", 20}, {"TextColor", QColor(Qt::black)}}},
    };
    AddControls(controls);
  }
};

// The label as drawn with the given text.
QImage Drawn(fw::Label& label, const QString& text) {
  label.SetText(text);
  return label.widget()->grab().toImage();
}

// Columns holding any dark pixel: how wide the drawn text is.
int InkWidth(const QImage& image) {
  int columns = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y).lightness() < 128) {
        ++columns;
        break;
      }
  return columns;
}

TEST(Labels, ShowTheirTextLiterallyWithAmpersandsAsAccessMarks) {
  auto& label = fw::Single<LabelWindow>().Get<fw::Label>("lbl_text");
  ui::Settle();

  const int markup = InkWidth(Drawn(label, "<b>x</b>"));
  const int letter = InkWidth(Drawn(label, "x"));
  EXPECT_GT(markup, 4 * letter) << "the tags are drawn, not obeyed";

  const QImage doubled = Drawn(label, "Salt && Pepper");
  EXPECT_EQ(label.Text(), "Salt && Pepper");
  EXPECT_NE(doubled, Drawn(label, "Salt & Pepper"));
  EXPECT_EQ(Drawn(label, "S&alt"), Drawn(label, "Salt"));
  EXPECT_EQ(Drawn(label, "Salt &&& Pepper"), doubled);
  ui::CloseAllWindows();
}

}  // namespace
