#include "tests/support/TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Controls.h"
#include "framework/Text.h"
#include "framework/TextFit.h"
#include "tests/support/Ui.h"

namespace ui {
namespace {

// Where an entry field lays out its text, in the field's coordinates: its contents
// less its text margins and the small margin it keeps on each side.
QRect LineEditRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int kHorizontalMargin = 2;  // the field's own, on each side
  return contents.marginsRemoved(edit.textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}


// A pixel less than an eighth dark carries none of a glyph's shape: the faint edge
// of a "T" that stands a pixel out of its line is no cut.
constexpr int kFaintest = 224;
QRect Ink(const QFont& font, const QString& text, const QRect& room, int flags) {
  return fw::InkIn(font, text, room, flags, kFaintest);
}

// How much of a text its room must hold.
enum class Whole {
  Ink,      // its ink, inside the control's clip
  Advance,  // its whole width, and its ink top to bottom (a list cell's)
  Height,   // its ink top to bottom: the text scrolls sideways (an entry field's)
};

// A text as a control shows it: where it is laid out, and how.
struct Line {
  QString what;  // the control and, for rows, which row
  QString text;  // as handed to Qt (a caption's "&&" is one "&")
  QFont font;
  QRect room;  // widget coordinates
  int flags = 0;
  // Where the control clips it; null: the control's own edges.
  QRect clip = {};
  Whole whole = Whole::Ink;
  QRect ink() const { return Ink(font, text, room, flags); }
};

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// An entry field clips its text at its contents, a little wider than the room it lays it out in.
QRect EditClip(const QRect& room) { return room.adjusted(-2, 0, 2, 0); }

// A text as a finding quotes it: a long one by its first hundred characters.
QString Quoted(const QString& text) {
  const QString shown = QString(text).replace("&&", "&").replace('\n', ' ');
  return '"' + (shown.size() > 100 ? shown.left(100) + "[...]" : shown) + '"';
}

// A text shown shortened carries the whole as its control's tool tip.
void ShownWhole(QStringList& found, const QString& what, const QString& whole, const QString& shown,
                const QWidget* widget) {
  if (QString(shown).replace('\n', ' ').simplified() == whole.simplified() || widget->toolTip() == whole) return;
  found << QString("%1 shows %2 of %3 and no tool tip with the whole").arg(what, Quoted(shown), Quoted(whole));
}

// The caption of a button, as written, shown by the label rule.
QString WholeCaption(const fw::Control& control) {
  if (auto* push = dynamic_cast<const fw::PushButton*>(&control)) return fw::Shown(push->Caption());
  if (auto* radio = dynamic_cast<const fw::RadioButton*>(&control)) return fw::Shown(radio->Caption());
  return fw::Shown(static_cast<const fw::CheckBox&>(control).Caption());
}

void Caption(std::vector<Line>& lines, QStringList& found, const fw::Control& control, QAbstractButton* button,
             QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect room = button->style()->subElementRect(element, &option, button);
  const int align = element == QStyle::SE_PushButtonContents ? Qt::AlignCenter : kLeft;
  lines.push_back({control.Name(), button->text(), button->font(), room, align | Qt::TextShowMnemonic});
  ShownWhole(found, control.Name(), WholeCaption(control), fw::Shown(button->text()), button);
}

// The face of a pop-up list: the chosen row as the list draws it there.
void Face(std::vector<Line>& lines, QStringList& found, const QString& what, QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = false;
  option.frame = box->hasFrame();
  const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  const fw::FontFitter* fitter = fw::FitterOf(*box);
  const QString shown = fitter ? fitter->Shown().shown : box->currentText();
  lines.push_back(
      {what, shown, fitter ? fitter->Shown().font : box->font(), field.adjusted(1, 0, -1, 0), kLeft, field});
  ShownWhole(found, what, box->currentText(), shown, box);
}

// Any row may be chosen, and then shows in the box: each is chosen in turn (as Qt
// shows it, which runs none of the window's handlers) and measured as shown. The
// open list shows its rows in the box's font.
void Rows(std::vector<Line>& lines, QStringList& found, const QString& what, QComboBox* box) {
  const auto shown = [&](const QString& row) {
    if (box->isEditable()) {
      const QRect room = LineEditRoom(*box->lineEdit()).translated(box->lineEdit()->pos());
      lines.push_back({row, box->currentText(), box->lineEdit()->font(), room, kLeft, EditClip(room), Whole::Height});
    } else {
      Face(lines, found, row, box);
    }
  };
  const int chosen = box->currentIndex();
  const QString typed = box->currentText();
  shown(what);
  for (int i = 0; i < box->count(); ++i) {
    box->setCurrentIndex(i);
    shown(QString("%1 row %2").arg(what).arg(i));
    lines.push_back(
        {QString("%1 open list row %2").arg(what).arg(i), box->itemText(i), box->font(), {}, kLeft, {}, Whole::Height});
  }
  box->setCurrentIndex(chosen);
  if (box->isEditable()) box->setEditText(typed);
}

void Cells(std::vector<Line>& lines, QStringList& found, const QString& what, QTableView* table, bool sideways) {
  if (table->horizontalScrollBar()->isVisible() && !sideways) found << what + ": shows a horizontal scroll bar";
  const QAbstractItemModel* rows = table->model();
  if (table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && rows->rowCount() > 0) {
    const int last = rows->rowCount() - 1;
    const int bottom = table->rowViewportPosition(last) + table->rowHeight(last);
    if (bottom > table->viewport()->height())
      found << QString("%1: its %2 rows need %3 px, the list shows %4 px")
                   .arg(what)
                   .arg(rows->rowCount())
                   .arg(bottom)
                   .arg(table->viewport()->height());
  }
  // A cell's text stands inside the cell's margins, or is shortened with "...".
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  const QPoint origin = table->viewport()->pos();
  for (int row = 0; row < rows->rowCount(); ++row)
    for (int column = 0; column < rows->columnCount(); ++column) {
      if (table->isColumnHidden(column)) continue;
      const QRect cell(table->columnViewportPosition(column), table->rowViewportPosition(row),
                       table->columnWidth(column), table->rowHeight(row));
      lines.push_back({QString("%1 row %2 column %3").arg(what).arg(row).arg(column),
                       rows->index(row, column).data().toString(), table->font(),
                       cell.adjusted(margin, 0, -margin, 0).translated(origin), kLeft, cell.translated(origin),
                       Whole::Advance});
    }
}

// Page and tab panels hold a tab bar, shown or not, and their pages.
QTabBar* TabsOf(const QWidget* widget) {
  return widget ? widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The texts a control shows; a finding that is no text (a scroll bar) goes straight to found.
std::vector<Line> LinesOf(const fw::Control& control, QStringList& found, const QStringList& sideways) {
  std::vector<Line> lines;
  QWidget* widget = control.widget();
  const QString what = control.Name();
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    Caption(lines, found, control, radio, QStyle::SE_RadioButtonContents);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    Caption(lines, found, control, check, QStyle::SE_CheckBoxContents);
  } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
    Caption(lines, found, control, push, QStyle::SE_PushButtonContents);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QRect room = LineEditRoom(*edit);
    lines.push_back({what, edit->displayText(), edit->font(), room, kLeft, EditClip(room), Whole::Height});
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    Rows(lines, found, what, box);
  } else if (auto* table = qobject_cast<QTableView*>(widget)) {
    Cells(lines, found, what, table, sideways.contains(what));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    lines.push_back({what + " title", group->title(), group->font(), title, kLeft | Qt::TextShowMnemonic});
  } else if (QTabBar* tabs = TabsOf(widget); tabs && tabs->isVisible()) {
    for (int i = 0; i < tabs->count(); ++i)
      lines.push_back({QString("%1 tab %2").arg(what).arg(i), tabs->tabText(i), tabs->font(),
                       tabs->tabRect(i).translated(tabs->pos()), Qt::AlignCenter | Qt::TextShowMnemonic});
  }
  std::erase_if(lines, [](const Line& line) { return line.text.trimmed().isEmpty(); });
  return lines;
}

// What is wrong with a text whose ink lies at `ink` in a control of that box, if anything.
QString Cut(const QString& what, const QString& text, const QRect& ink, const QRect& box) {
  if (ink.isNull() || box.contains(ink)) return {};
  QStringList edges;
  if (ink.left() < box.left()) edges << QString("left by %1 px").arg(box.left() - ink.left());
  if (ink.right() > box.right()) edges << QString("right by %1 px").arg(ink.right() - box.right());
  if (ink.top() < box.top()) edges << QString("top by %1 px").arg(box.top() - ink.top());
  if (ink.bottom() > box.bottom()) edges << QString("bottom by %1 px").arg(ink.bottom() - box.bottom());
  return QString("%1 %2 is cut at its %3").arg(what, Quoted(text), edges.join(", "));
}

QString Small(const QString& what, const QString& text, const QFont& font, int smallest) {
  if (font.pixelSize() >= smallest) return {};
  return QString("%1 %2 is drawn at %3 px, below the legible %4 px")
      .arg(what, Quoted(text))
      .arg(font.pixelSize())
      .arg(smallest);
}

QString Fault(const Line& line, const QWidget* widget, int smallest) {
  if (QString small = Small(line.what, line.text, line.font, smallest); !small.isEmpty()) return small;
  if (line.room.isNull()) return {};  // no room of its own: the open list widens to its rows
  // A list cell needs its whole width.
  const int width = QFontMetrics(line.font).horizontalAdvance(line.text);
  if (line.whole == Whole::Advance && width > line.room.width())
    return QString("%1 %2 needs %3 px, its room is %4 px").arg(line.what, Quoted(line.text)).arg(width).arg(line.room.width());
  QRect clip = line.clip.isNull() ? widget->rect() : line.clip;
  QRect ink = line.ink();
  // A text that scrolls sideways is whole from top to bottom.
  if (line.whole == Whole::Height && !ink.isNull()) ink = QRect(clip.left(), ink.top(), clip.width(), ink.height());
  return Cut(line.what, line.text, ink, clip);
}

// The parts of a showing widget that hide what lies below it: the ink of a label (its
// background is clear), the frame and title of a group box, what is on the pages of a
// panel, and the whole of anything else. Window coordinates.
void Cover(QWidget* widget, const QWidget* content, std::vector<QRect>& parts) {
  if (!widget->isVisible()) return;
  const QRect box(widget->mapTo(content, QPoint(0, 0)), widget->size());
  const auto children = [&] {
    for (QObject* child : widget->children())
      if (child->isWidgetType()) Cover(static_cast<QWidget*>(child), content, parts);
  };
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->autoFillBackground()) return parts.push_back(box);
    const QRect ink = Ink(label->font(), label->text(), label->contentsRect(), int(label->alignment()));
    if (!ink.isNull()) parts.push_back(ink.intersected(label->rect()).translated(box.topLeft()));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    constexpr int kFrame = 2;
    parts.push_back(QRect(box.left(), box.top(), box.width(), group->contentsRect().top()));
    parts.push_back(QRect(box.left(), box.bottom() - kFrame + 1, box.width(), kFrame));
    parts.push_back(QRect(box.left(), box.top(), kFrame, box.height()));
    parts.push_back(QRect(box.right() - kFrame + 1, box.top(), kFrame, box.height()));
    children();
  } else if (TabsOf(widget) || (TabsOf(widget->parentWidget()) && !qobject_cast<QTabBar*>(widget))) {
    children();  // a panel and its pages draw nothing of their own
  } else {
    parts.push_back(box);
  }
}

// What is stacked above a widget: its later siblings, and those of each container it is in.
std::vector<QRect> Above(QWidget* widget, const QWidget* content) {
  std::vector<QRect> parts;
  for (QWidget* at = widget; at && at != content; at = at->parentWidget()) {
    const QObjectList& siblings = at->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i)
      if (siblings[i]->isWidgetType()) Cover(static_cast<QWidget*>(siblings[i]), content, parts);
  }
  return parts;
}

// A control over the whole of a text's ink stands in its place (the custom field over
// the preview line, the strip over the yardage box at rest): the text is hidden, not
// cut. One over a part of it covers it.
QString Covered(const QString& what, const QString& text, const QRect& ink, const std::vector<QRect>& above) {
  for (const QRect& part : above)
    if (const QRect over = part.intersected(ink); !over.isEmpty() && !part.contains(ink))
      return QString("%1 %2 is covered at %3,%4 (%5 x %6 px) by a control stacked above it")
          .arg(what, Quoted(text))
          .arg(over.x())
          .arg(over.y())
          .arg(over.width())
          .arg(over.height());
  return {};
}

}  // namespace

QStringList CutTexts(const fw::Window& window, const QStringList& sideways) {
  QStringList found;
  const int smallest = window.SmallestTextSize();
  const QWidget* content = window.Content();
  for (const auto& control : window.Controls()) {
    QWidget* widget = control->widget();
    if (!widget || !widget->isVisible()) continue;
    const std::vector<QRect> above = Above(widget, content);
    const QPoint origin = widget->mapTo(content, QPoint(0, 0));
    const auto check = [&](const QString& what, const QString& text, const QRect& ink, const QString& fault) {
      if (!fault.isEmpty()) found << fault;
      const QRect seen = ink.intersected(widget->rect()).translated(origin);
      if (const QString covered = Covered(what, text, seen, above); !seen.isEmpty() && !covered.isEmpty())
        found << covered;
    };
    if (auto* label = dynamic_cast<const fw::Label*>(control.get())) {
      // A label draws its line where it fits (moved, or smaller): where it draws it is checked.
      const fw::TextFit fit = label->Fitted();
      const QRect ink = label->TextInk();
      if (ink.isNull()) continue;
      if (QString small = Small(control->Name(), fit.shown, fit.font, smallest); !small.isEmpty()) found << small;
      check(control->Name(), fit.shown, ink, Cut(control->Name(), fit.shown, ink, widget->rect()));
      continue;
    }
    for (const Line& line : LinesOf(*control, found, sideways)) {
      const QString fault = Fault(line, widget, smallest);
      if (line.room.isNull() && !fault.isEmpty()) found << fault;
      if (!line.room.isNull()) check(line.what, line.text, line.ink(), fault);
    }
  }
  return found;
}

void ExpectReadsWhole(const fw::Window& window, const QString& state, const QStringList& sideways) {
  const QStringList cut = CutTexts(window, sideways);
  EXPECT_TRUE(cut.isEmpty()) << window.Title().toStdString() << ", " << state.toStdString() << ":\n"
                             << cut.join("\n").toStdString();
}

QString LongName(const QString& first) {
  return (first + " Marrowfield Comets of the Northern Lakes ").repeated(6).left(200);
}

void ChooseEveryRowThenExpectWhole(const fw::Window& window, const QStringList& sideways) {
  const std::weak_ptr<void> open = window.LifeToken();
  for (const auto& control : window.Controls()) {
    auto* list = dynamic_cast<fw::RowList*>(control.get());
    if (!list || !list->widget()->isVisible() || !list->widget()->isEnabled()) continue;
    for (int row = 0; row < list->ListCount() && !open.expired(); ++row) {
      emit static_cast<QComboBox*>(list->widget())->activated(row);
      Settle();
      AwaitDatabase();
      if (!open.expired()) ExpectReadsWhole(window, QString("%1 row %2 chosen").arg(list->Name()).arg(row), sideways);
    }
  }
}

void TypeLongNamesThenExpectWhole(const fw::Window& window, const QStringList& sideways) {
  for (const auto& control : window.Controls()) {
    const QWidget* widget = control->widget();
    if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
    if (auto* field = dynamic_cast<fw::EditField*>(control.get())) field->SetText(LongName(field->Name()));
    if (auto* box = dynamic_cast<fw::ComboBox*>(control.get())) box->SetText(LongName(box->Name()));
  }
  Settle();
  AwaitDatabase();
  ExpectReadsWhole(window, "a long name in every typed field", sideways);
}

}  // namespace ui
