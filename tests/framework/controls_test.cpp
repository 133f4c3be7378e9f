// A window is its control table: placement in window coordinates, children
// that follow their parent, pages, stacking, look-up by name, plain-text labels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// MarkerShows compares pixels for exact equality, so the rectangles are filled with exactly this
// colour.
const QColor kMarker(200, 0, 0);

// Child rows give window coordinates even though their widgets sit inside the parent named by the
// eighth field; the ninth field is the page index. btn_over comes after btn_under, which is what
// the stacking test relies on.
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
  // Records which button's Action ran, in order.
  QStringList pushed;

 protected:
  void Layout() override { ApplyRecord({.title = "Table", .width = 480, .height = 400}); }
  void CreateControls() override {
    AddControls(kControls);
    // The handlers are set after AddControls, because Get needs the control to exist.
    Get<fw::PushButton>("btn_under").Action = [this] { pushed << "under"; };
    Get<fw::PushButton>("btn_over").Action = [this] { pushed << "over"; };
  }
};

// Where the widget really sits, in window coordinates.
QPoint OnWindow(const fw::Control& control) {
  // Maps the widget's origin through every parent up to the window's content, so a child of a
  // group box reports its place on the window, not inside the group.
  return control.widget()->mapTo(control.window().Content(), QPoint(0, 0));
}

// True when the control's middle is drawn in the marker colour in the window's picture.
bool MarkerShows(const fw::Window& window, const fw::Control& control) {
  const QImage image = ui::Grab(window);
  // The middle is taken from the control's window coordinates; for rct_inGroup at 180,110 with
  // size 30 that is (195,125).
  const QPoint middle(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  return image.pixelColor(middle) == kMarker;
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<TableWindow>();
    // Settle lets the window show and lay out before any test measures or grabs it.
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
    // Controls without a widget are checked only by their reported numbers.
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

  // Moving the group by (15,5) moves the label from (40,60) to (55,65) and the marker from
  // (180,110) to (195,115), both in the numbers reported and on screen.
  group.SetLeft(group.Left() + 15);
  group.SetTop(group.Top() + 5);
  EXPECT_EQ(label.Left(), 55);
  EXPECT_EQ(label.Top(), 65);
  EXPECT_EQ(OnWindow(label), QPoint(55, 65));
  EXPECT_EQ(OnWindow(marker), QPoint(195, 115));
  EXPECT_TRUE(MarkerShows(*window, marker));

  label.SetLeft(30);  // a child set in window coordinates lands there
  // Only x changes: y stays 65 from the group's move.
  EXPECT_EQ(OnWindow(label), QPoint(30, 65));

  group.SetVisible(false);
  // A hidden parent widget makes isVisible false for its children, so the label's own visible
  // setting does not need to change.
  EXPECT_FALSE(label.widget()->isVisible());
  EXPECT_FALSE(MarkerShows(*window, marker));
  // Showing the group again must bring both children back.
  group.SetVisible(true);
  EXPECT_TRUE(label.widget()->isVisible());
  EXPECT_TRUE(MarkerShows(*window, marker));
}

TEST_F(ControlsTest, APagePanelShowsOnlyTheControlsOfItsPage) {
  auto& panel = window->Get<fw::PagePanel>("pnl_pages");
  const char* onPage[] = {"lbl_page0", "rct_page1", "btn_page2"};
  // The order 1, 2, 0, 1 steps forward, wraps back to 0 and returns to 1, so each switch both
  // hides one page and shows another.
  for (int page : {1, 2, 0, 1}) {
    SCOPED_TRACE(page);
    panel.SetValue(page);
    // Exactly the control on the current page is visible, and the other two are hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window->Find(onPage[i]).widget()->isVisible(), i == page) << onPage[i];
  }
  // rct_page1 spans 400..440 by 170..210, near the panel's far corner at 460,220, so it only shows
  // if page 1 fills its whole panel.
  EXPECT_TRUE(MarkerShows(*window, window->Find("rct_page1")));
  // PanelCount is 3, so the valid pages are 0 to 2.
  EXPECT_THROW(panel.SetValue(3), fw::Failure);
}

TEST_F(ControlsTest, ClickingATabShowsItsPage) {
  auto& tabs = window->Get<fw::PagePanel>("tab_panel");
  // The click goes to the real QTabBar inside the panel, so the page change comes from the tab
  // bar, not from SetValue.
  auto* bar = tabs.widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  fw::Control& marker = window->Find("rct_tab1");
  // The panel starts on page 0, so the marker on page 1 is hidden.
  EXPECT_FALSE(MarkerShows(*window, marker));

  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
  EXPECT_EQ(tabs.Value(), 1);
  EXPECT_TRUE(MarkerShows(*window, marker));
  EXPECT_FALSE(window->Find("lbl_tab0").widget()->isVisible());
}

TEST_F(ControlsTest, LaterRowsStackAboveEarlierOnes) {
  // The two buttons overlap at (330..360, 260..280): a click there reaches the later one.
  QWidget* content = window->Content();
  // childAt returns the topmost widget at the point, and mapFrom turns the point into that
  // widget's own coordinates for the click.
  QTest::mouseClick(content->childAt(340, 270), Qt::LeftButton, Qt::NoModifier,
                    content->childAt(340, 270)->mapFrom(content, QPoint(340, 270)));
  // Only btn_over's handler ran, so btn_under lies beneath it.
  EXPECT_EQ(window->pushed, QStringList({"over"}));
}

TEST_F(ControlsTest, NamesAreFoundWithoutRegardToLetterCase) {
  const fw::Control& label = window->Find("lbl_inGroup");
  for (const char* name : {"lbl_inGroup", "LBL_INGROUP", "lbl_ingroup", "Lbl_InGroup"})
    EXPECT_EQ(&window->Find(name), &label) << name;
  // Get with an upper-case name returns the same object that Find returns for the table's
  // spelling.
  EXPECT_EQ(&window->Get<fw::Timer>("TMR_TICK"), &window->Find("tmr_tick"));

  // Find and Get throw NilObjectException for a missing name, and Get also for a control of
  // another kind; FindOrNull returns null instead.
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
    // The white background lets the ink counts below see only the text.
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
  // grab draws only the label's widget, so the image holds the label alone.
  return label.widget()->grab().toImage();
}

// Columns holding any dark pixel: how wide the drawn text is.
int InkWidth(const QImage& image) {
  int columns = 0;
  // Counts the columns that hold ink rather than the span, so gaps between letters are not
  // counted; lightness under 128 counts as dark.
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
  // Obeyed, the tags would draw one bold "x"; drawn literally they are eight characters, far wider
  // than four x's.
  EXPECT_GT(markup, 4 * letter) << "the tags are drawn, not obeyed";

  const QImage doubled = Drawn(label, "Salt && Pepper");
  EXPECT_EQ(label.Text(), "Salt && Pepper");
  // "&&" shows one "&", while a single "&" shows nothing, so the two images differ.
  EXPECT_NE(doubled, Drawn(label, "Salt & Pepper"));
  // A hidden "&" leaves the letters drawn exactly as they are without it.
  EXPECT_EQ(Drawn(label, "S&alt"), Drawn(label, "Salt"));
  // "&&&" draws as one shown "&" followed by a hidden one, which gives the same picture as "&&".
  EXPECT_EQ(Drawn(label, "Salt &&& Pepper"), doubled);
  ui::CloseAllWindows();
}

TEST(Labels, ShowOperatorTextWrittenAsLiteralExactlyAndMeasureWhatTheyShow) {
  auto& label = fw::Single<LabelWindow>().Get<fw::Label>("lbl_text");
  ui::Settle();
  // Each text holds an "&", the last one nothing else.
  for (const QString typed : {"O'Malley & Sons", "A&M", "&"}) {
    SCOPED_TRACE(typed.toStdString());
    label.SetText(fw::Literal(typed));
    // Per this check, the widget holds the typed text unchanged once it has been passed through
    // fw::Literal.
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->text(), typed);
    EXPECT_EQ(fw::Shown(label.Text()), typed) << "read back for an entry field";
    // TextWidth of the literal form must equal the font's advance of the typed text, so it
    // measures what is shown, not the stored form.
    EXPECT_EQ(label.TextWidth(fw::Literal(typed)), QFontMetrics(label.widget()->font()).horizontalAdvance(typed));
  }
  ui::CloseAllWindows();
}

// A label of each height and text size the on-air window and the consoles use.
struct LabelCase {
  // Label height in pixels.
  int height;
  // Text size, which in several cases exceeds the label's height, for example 21 in a 13 px label.
  double size;
  bool bold;
  const char* font;
};
// The cases are tried in order on one label, each overriding the font, size, height and boldness
// left by the case before.
const LabelCase kLabelCases[] = {
    {13, 21, false, "Bank Gothic"}, {12, 18, true, "Bank Gothic"},  {20, 24, false, "Bank Gothic"},
    {20, 20, false, "Bank Gothic"}, {21, 18, false, "Bank Gothic"}, {23, 24, false, "Bank Gothic"},
    {24, 26, true, "Bank Gothic"},  {29, 24, false, "Bank Gothic"}, {29, 29, false, "Bank Gothic"},
    {29, 30, false, "Bank Gothic"}, {30, 27, false, "Bank Gothic"}, {31, 30, false, "Bank Gothic"},
    {40, 40, true, "Bank Gothic"},  {42, 30, true, "Bank Gothic"},  {60, 45, true, "Bank Gothic"},
    {68, 50, true, "Bank Gothic"},  {69, 47, true, "Bank Gothic"},  {20, 20, false, "System"},
    {28, 28, true, "System"},       {24, 22, false, "System"},      {26, 30, false, "System"},
};

// Rows of the grabbed label that hold ink.
std::pair<bool, bool> InkOnEdges(const QImage& image) {
  const auto inked = [&](int y) {
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 250) return true;
    return false;
  };
  // Only the first and last rows are checked; ink there means a glyph reached the edge and may
  // have been cut.
  return {inked(0), inked(image.height() - 1)};
}

// The rows a text inks when drawn with nothing to stop it.
int FreeInkRows(const QFont& font, const QString& text) {
  // A 1200 by 300 canvas with its baseline at y 150 leaves room above and below for the largest
  // size tried; in Grayscale8 qGray reads the stored byte.
  QImage image(1200, 300, QImage::Format_Grayscale8);
  image.fill(255);
  {
    // The painter lives in its own block so it finishes drawing before the pixels are read.
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(50, 150, text);
  }
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 255) {
        ++rows;
        break;
      }
  return rows;
}

int InkedRows(const QImage& image) {
  // Same counting as FreeInkRows, applied to the grabbed label.
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 255) {
        ++rows;
        break;
      }
  return rows;
}

TEST(Labels, NoGlyphIsCutAtTheTopOrBottom) {
  auto& label = fw::Single<LabelWindow>().Get<fw::Label>("lbl_text");
  label.SetWidth(1000);  // wide enough for every line at every size: only the height is tried
  ui::Settle();
  for (const LabelCase& c : kLabelCases) {
    label.SetHeight(c.height);
    label.SetTextFont(c.font);
    label.SetTextSize(c.size);
    label.SetBold(c.bold);
    // Descenders, capitals, an accented capital, digits and parentheses test both the top and the
    // bottom of the glyphs.
    for (const char* text : {"Ridgeline Sports Network", "gjpqy", "0:00", "O'MALLEY && SONS", "Éclair (Q)"}) {
      SCOPED_TRACE(QString("%1 px label, %2 %3 px: %4").arg(c.height).arg(c.font).arg(c.size).arg(text).toStdString());
      label.SetText(text);
      const QImage image = label.widget()->grab().toImage();
      const auto [top, bottom] = InkOnEdges(image);
      EXPECT_FALSE(top) << "ink on the top row";
      EXPECT_FALSE(bottom) << "ink on the bottom row";
      // A line that fits in the label at its own size is drawn whole, wherever it is moved to
      // (give or take a faint row of smoothing that falls the other side of a pixel).
      const int free = FreeInkRows(label.widget()->font(), text);
      // Only lines with at least two rows to spare must be drawn whole: a line that inks 18 free
      // rows in a 20 px label must ink at least 17 there; taller lines get only the edge checks.
      if (free <= c.height - 2) {
        EXPECT_GE(InkedRows(image), free - 1) << "rows of the glyphs were cut";
      }
      // Every font, size and text must measure wider than zero.
      EXPECT_GT(label.TextWidth(text), 0);
    }
  }
  ui::CloseAllWindows();
}

// Buttons follow the label rule: a single "&" is hidden (and no Alt shortcut),
// "&&" shows one "&"; the caption reads back as written.
class CaptionWindow : public fw::Window {
 public:
  // Records the name of each button whose handler ran.
  QStringList pushed;

 protected:
  void Layout() override { ApplyRecord({.title = "Captions", .width = 300, .height = 200}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {
        {"btn_push", Kind::PushButton, 10, 10, 120, 24, {{"Caption", "S&ave"}}},
        {"bev_bevel", Kind::BevelButton, 10, 40, 120, 24, {{"Caption", "S&ave"}}},
        {"rad_radio", Kind::RadioButton, 10, 70, 120, 20, {{"Caption", "S&ave"}}},
        {"chk_check", Kind::CheckBox, 10, 95, 120, 20, {{"Caption", "S&ave"}}},
        {"grp_group", Kind::GroupBox, 150, 10, 120, 60, {{"Caption", "S&ave"}}},
        {"tab_tabs", Kind::TabPanel, 150, 80, 140, 100, {{"Tabs", QStringList{"S&ave", "A&&M"}}}},
    };
    AddControls(controls);
    for (const char* name : {"btn_push", "bev_bevel"})
      Get<fw::PushButton>(name).Action = [this, name] { pushed << name; };
    Get<fw::RadioButton>("rad_radio").Action = [this] { pushed << "rad_radio"; };
    Get<fw::CheckBox>("chk_check").Action = [this] { pushed << "chk_check"; };
  }
};

TEST(Captions, FollowTheLabelRule) {
  CaptionWindow& window = fw::Single<CaptionWindow>();
  ui::Settle();
  for (const char* name : {"btn_push", "bev_bevel", "rad_radio", "chk_check"}) {
    SCOPED_TRACE(name);
    auto* button = static_cast<QAbstractButton*>(window.Find(name).widget());
    // The single "&" is dropped from the shown text, and no Alt shortcut is set.
    EXPECT_EQ(button->text(), "Save");
    EXPECT_TRUE(button->shortcut().isEmpty());
  }
  // Caption reads back the form that was written, "S&ave", not the one shown.
  EXPECT_EQ(window.Get<fw::PushButton>("btn_push").Caption(), "S&ave");
  EXPECT_EQ(window.Get<fw::CheckBox>("chk_check").Caption(), "S&ave");
  EXPECT_EQ(static_cast<QGroupBox*>(window.Find("grp_group").widget())->title(), "Save");
  auto& group = window.Get<fw::GroupBox>("grp_group");
  EXPECT_EQ(group.Caption(), "S&ave");
  group.SetCaption("Long FG");
  EXPECT_EQ(group.Caption(), "Long FG");
  // A caption with no "&" is shown and read back unchanged.
  EXPECT_EQ(static_cast<QGroupBox*>(group.widget())->title(), "Long FG");
  auto* tabs = window.Find("tab_tabs").widget()->findChild<QTabBar*>();
  EXPECT_EQ(tabs->tabText(0), "Save");
  EXPECT_EQ(tabs->tabText(1), "A&&M") << "shows one \"&\"";

  // Operator text written as a literal caption shows exactly.
  auto& radio = window.Get<fw::RadioButton>("rad_radio");
  radio.SetCaption(fw::Literal("A&M"));
  // Written through Literal, "A&M" is stored and given to the widget as "A&&M", so the button
  // shows one "&".
  EXPECT_EQ(static_cast<QAbstractButton*>(radio.widget())->text(), "A&&M");
  EXPECT_EQ(radio.Caption(), "A&&M");

  window.SetFocus();
  // Alt+A would match the "a" marked in each "S&ave" if captions made shortcuts; pushed staying
  // empty shows that none of the four handlers ran.
  ui::Key(window, Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(window.pushed.isEmpty()) << "Alt with a letter is the window's, not a caption's";
  ui::CloseAllWindows();
}

}  // namespace
