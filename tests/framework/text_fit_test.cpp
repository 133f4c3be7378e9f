// Texts fitted to their controls in every state an operator reaches: a caption is
// drawn at the largest size not above its own at which it lies whole, broken into
// lines where the control holds them, and shortened (the whole as tool tip) where it
// fits at no size from the window's smallest up; options of one group share one size;
// a pop-up list's face follows each choice while its open list keeps the list's own
// size; a typed field keeps its size and scrolls; and a text of any length costs what
// its room holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <malloc.h>
#include <set>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/drawing/TextFit.h"
#include "framework/windows/Window.h"
#include "tests/support/TextRoom.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

const fw::ControlSpec kControls[] = {
    {"rbtn_option", Kind::RadioButton, 10, 10, 80, 20, {{"Caption", "Option"}}},
    {"chk_option", Kind::CheckBox, 10, 40, 80, 20, {{"Caption", "Option"}}},
    {"btn_option", Kind::PushButton, 10, 70, 80, 22, {{"Caption", "Option"}}},
    {"grp_options", Kind::GroupBox, 200, 10, 100, 120, {{"Caption", ""}}},
    {"rbtn_custom", Kind::RadioButton, 205, 20, 77, 21, {{"Caption", "Custom"}, {"TextSize", 12}}, "grp_options"},
    {"rbtn_first", Kind::RadioButton, 205, 45, 77, 21, {{"Caption", "Comp/YDS"}, {"TextSize", 12}}, "grp_options"},
    {"rbtn_third", Kind::RadioButton, 205, 70, 52, 20, {{"Caption", "TD"}, {"TextSize", 10}}, "grp_options"},
    {"popm_columns", Kind::PopupMenu, 10, 110, 80, 20, {{"TextSize", 10}}},
    {"cbx_name", Kind::ComboBox, 10, 140, 150, 20, {{"TextSize", 10}}},
    {"lbl_line", Kind::Label, 10, 170, 150, 16, {{"TextSize", 10}}},
    {"lbl_lines", Kind::Label, 10, 190, 180, 38, {{"TextSize", 9}, {"Multiline", true}}},
};

class FitWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Fitting", .width = 320, .height = 240}); }
  void CreateControls() override { AddControls(kControls); }
};

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<FitWindow>();
    ui::Settle();
  }
  void TearDown() override { ui::CloseAllWindows(); }
  QAbstractButton* button(const char* name) const { return static_cast<QAbstractButton*>(window->Find(name).widget()); }
  FitWindow* window = nullptr;
};

QString Name(int length) { return ui::LongName("Kestwood Pines").repeated(60).left(length); }

// The room the style gives a button's caption.
QRect CaptionRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                       : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                           : QStyle::SE_PushButtonContents;
  return button->style()->subElementRect(element, &option, button);
}

// How a caption is to show.
enum class Shows {
  Whole,     // on one line at its own size
  Smaller,   // on one line, smaller than its own size, not below the window's smallest
  Lines,     // broken into lines at its own size
  Shortened  // at the smallest size, shortened, the whole as tool tip
};

struct CaptionCase {
  const char* what;
  const char* button;
  int size;
  QString caption;
  // The caption's room, from the caption's own width and line spacing at its size.
  int widthLess;  // pixels less than the caption's width on one line; 0: the control's design width
  int lines;      // lines of room; 0: the control's design height
  Shows shows;
};

const CaptionCase kCaptions[] = {
    // A capital T stands a pixel out of its room to the left: inside the button, no cut.
    {"a T at the start", "rbtn_option", 12, "TD", 0, 0, Shows::Whole},
    {"a T at the start of a pop-up row's caption", "chk_option", 10, "Team", 0, 0, Shows::Whole},
    {"a little too wide", "rbtn_option", 12, "Comp/YDS", 8, 0, Shows::Smaller},
    {"two words in a room three lines high", "chk_option", 10, "Confirm Deletion", 1, 3, Shows::Lines},
    // The room holds its two lines exactly: broken, not drawn smaller.
    {"a text that exactly fits its lines", "rbtn_option", 12, "Display Timeouts", 1, 2, Shows::Lines},
    {"one line of room for two words", "rbtn_option", 12, "Display Timeouts", 1, 1, Shows::Smaller},
    {"a long name on a radio", "rbtn_option", 9, Name(200), 0, 0, Shows::Shortened},
    {"a long name on a check box", "chk_option", 10, Name(1000), 0, 0, Shows::Shortened},
    {"a long name and its points on a score button", "btn_option", 12, Name(200) + "+1", 0, 0, Shows::Shortened},
    {"ten thousand characters", "btn_option", 12, Name(10'000), 0, 0, Shows::Shortened},
};

TEST_F(TextFitTest, CaptionsAreWholeSmallerInLinesOrShortenedAsTheirRoomSays) {
  for (const CaptionCase& c : kCaptions) {
    SCOPED_TRACE(c.what);
    auto& control = window->Find(c.button);
    QAbstractButton* widget = button(c.button);
    control.SetTextSize(c.size);
    const QFont design = widget->font();
    const QFontMetrics metrics(design);
    control.SetWidth(80);
    control.SetHeight(22);
    if (c.widthLess > 0 || c.lines > 0) {
      // The control grows by what it keeps around its caption's room.
      const QRect room = CaptionRoom(widget);
      const int width = c.widthLess > 0 ? metrics.horizontalAdvance(c.caption) - c.widthLess : room.width();
      const int height = c.lines > 0 ? c.lines * metrics.lineSpacing() : room.height();
      control.SetWidth(80 - room.width() + width);
      control.SetHeight(22 - room.height() + height);
      ASSERT_EQ(CaptionRoom(widget).size(), QSize(width, height));
    }
    control.Apply("Caption", fw::Literal(c.caption));
    ui::Settle();
    const QString shown = fw::Shown(widget->text());
    const int size = widget->font().pixelSize();
    switch (c.shows) {
      case Shows::Whole:
        EXPECT_EQ(shown, c.caption);
        EXPECT_EQ(size, c.size);
        break;
      case Shows::Smaller:
        EXPECT_EQ(shown, c.caption);
        EXPECT_LT(size, c.size);
        EXPECT_GE(size, fw::kLegibleTextSize);
        break;
      case Shows::Lines:
        EXPECT_EQ(QString(shown).replace('\n', ' '), c.caption);
        EXPECT_TRUE(shown.contains('\n')) << "on one line: " << shown.toStdString();
        EXPECT_EQ(size, c.size) << "drawn smaller instead of broken into lines";
        break;
      case Shows::Shortened:
        EXPECT_LT(shown.size(), 60);
        EXPECT_EQ(size, fw::kLegibleTextSize);
        EXPECT_EQ(widget->toolTip(), c.caption);
        // Shortened in the middle: both ends tell it from its neighbours.
        EXPECT_TRUE(c.caption.startsWith(shown.left(4))) << shown.toStdString();
        EXPECT_TRUE(c.caption.endsWith(shown.right(2))) << shown.toStdString();
        break;
    }
    const QStringList cut = ui::CutTexts(*window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    control.Apply("Caption", "Option");
    EXPECT_EQ(widget->toolTip(), "") << "a caption that fits has no tool tip";
  }
}

// The options of one group are drawn at one size, the smallest any of them fits at,
// through every change of their captions, also made while the group was hidden.
TEST_F(TextFitTest, OptionsOfOneGroupShareOneSize) {
  const auto sizes = [&] {
    std::set<int> drawn;
    for (const char* option : {"rbtn_custom", "rbtn_first", "rbtn_third"})
      drawn.insert(button(option)->font().pixelSize());
    return drawn;
  };
  EXPECT_EQ(sizes().size(), 1u);
  EXPECT_LE(*sizes().begin(), 10) << "no larger than the smallest design size of the group";
  auto& first = window->Get<fw::RadioButton>("rbtn_first");
  for (const QString caption : {"FGM-FGA", "Comp/YDS", "Receptions and Yards", "INT"}) {
    SCOPED_TRACE(caption.toStdString());
    first.SetCaption(caption);
    EXPECT_EQ(sizes().size(), 1u);
    window->Find("grp_options").SetVisible(false);
    first.SetCaption(caption + " Total");
    window->Find("grp_options").SetVisible(true);
    ui::Settle();
    EXPECT_EQ(sizes().size(), 1u);
    const QStringList cut = ui::CutTexts(*window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
  }
}

// The face of a pop-up list after each choice; its open list at the list's own size.
TEST_F(TextFitTest, APopupListsFaceFollowsEachChoiceAndItsRowsKeepTheirSize) {
  auto& columns = window->Get<fw::PopupMenu>("popm_columns");
  auto* box = static_cast<QComboBox*>(columns.widget());
  for (const char* row : {"Last Name", "First Name", "Full Name", "Position", "Team"}) columns.AddRow(row);
  columns.AddRow(Name(300));
  for (int row = 0; row < columns.ListCount(); ++row) {
    SCOPED_TRACE(row);
    emit box->activated(row);
    ui::Settle();
    const fw::TextFit& face = fw::FitterOf(*box)->Shown();
    EXPECT_GE(face.font.pixelSize(), fw::kLegibleTextSize);
    EXPECT_EQ(box->font().pixelSize(), 10) << "the open list's rows are drawn in the box's font";
    if (row < 5) {
      EXPECT_EQ(face.shown, columns.List(row));
      EXPECT_EQ(box->toolTip(), "");
    } else {
      EXPECT_LT(face.shown.size(), 40);
      EXPECT_EQ(box->toolTip(), columns.List(row));
    }
    const QStringList cut = ui::CutTexts(*window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
  }
  // A row whose ink would stand out of the face above and below, though not out of
  // the box, is drawn smaller.
  columns.SetTextSize(16);
  columns.AddRow("Ågy");
  emit box->activated(columns.ListCount() - 1);
  ui::Settle();
  EXPECT_EQ(fw::FitterOf(*box)->Shown().shown, "Ågy");
  EXPECT_LT(fw::FitterOf(*box)->Shown().font.pixelSize(), 16);
  const QStringList cut = ui::CutTexts(*window);
  EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

// A typed field keeps its size whatever its length: the text scrolls.
TEST_F(TextFitTest, ATypedFieldKeepsItsSize) {
  auto& name = window->Get<fw::ComboBox>("cbx_name");
  auto* box = static_cast<QComboBox*>(name.widget());
  for (const int length : {10, 200, 4000}) {
    name.SetText(Name(length));
    ui::Settle();
    EXPECT_EQ(box->lineEdit()->font().pixelSize(), 10) << length;
    EXPECT_EQ(box->font().pixelSize(), 10) << length;
  }
}

// A label too narrow for its text at the smallest size shows as much of it as its
// lines hold, shortened, no smaller than the window's smallest size.
TEST_F(TextFitTest, ALabelShowsWhatItsLinesHold) {
  for (const char* name : {"lbl_line", "lbl_lines"}) {
    SCOPED_TRACE(name);
    auto& label = window->Get<fw::Label>(name);
    for (const int length : {8, 200, 10'000}) {
      label.SetText(Name(length));
      ui::Settle();
      const fw::TextFit fit = label.Fitted();
      EXPECT_GE(fit.font.pixelSize(), fw::kLegibleTextSize) << length;
      if (length == 8) {
        EXPECT_EQ(fit.shown, Name(8));
      } else {
        EXPECT_LT(fit.shown.size(), 200) << "only what the label's lines hold";
      }
      const QStringList cut = ui::CutTexts(*window);
      EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    }
  }
  EXPECT_TRUE(window->Get<fw::Label>("lbl_lines").Fitted().shown.contains('\n')) << "a label of lines shows lines";
}

// What a text costs follows its room: a text far longer than its room is measured
// only as far as the room reaches, and the advance is exact within the limit.
TEST(TextFit, AnAdvanceIsExactWithinItsLimitAndPastItAtOnce) {
  QFont font;
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  for (const int length : {1, 63, 64, 65, 300, 5000}) {
    const QString text = Name(length);
    const int advance = metrics.horizontalAdvance(text);
    EXPECT_EQ(fw::AdvanceUpTo(metrics, text, advance), advance) << length;
    EXPECT_GT(fw::AdvanceUpTo(metrics, text, advance - 1), advance - 1) << length;
    // A limit its first part exactly fills is passed by the rest.
    const int firstPart = metrics.horizontalAdvance(text.left(64));
    if (length > 64) {
      EXPECT_GT(fw::AdvanceUpTo(metrics, text, firstPart), firstPart) << length;
    }
  }
  const QString tenThousand = Name(10'000);
  const fw::TextFit fit = fw::FitText(font, tenThousand, QRect(0, 0, 100, 20), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(fit.font.pixelSize(), fw::kLegibleTextSize);
  EXPECT_LT(fit.shown.size(), 40);
  EXPECT_TRUE(tenThousand.startsWith(fit.shown.chopped(1))) << "shortened at its end";
}

// The ink measured lately is kept for texts of about a million characters in all, then
// forgotten: measuring ever new texts holds no more memory than that.
TEST(TextFit, MeasuredInkIsForgottenPastAMillionCharacters) {
  QFont font;
  font.setPixelSize(12);
  const auto inUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    return (long long)(heap.uordblks + heap.hblkhd);
  };
  const QString blanks(400'000, ' ');
  const auto measure = [&](int from, int to) {
    for (int i = from; i < to; ++i) fw::InkIn(font, QString::number(i) + blanks, QRect(0, 0, 40, 20), Qt::AlignLeft);
  };
  measure(0, 3);  // past the million once
  const long long before = inUse();
  measure(3, 13);  // four million characters more
  EXPECT_LT(inUse() - before, 4 << 20);
}

}  // namespace
