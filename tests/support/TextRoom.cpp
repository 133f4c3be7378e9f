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
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>

#include <vector>

#include "framework/Controls.h"
#include "framework/TextFit.h"

namespace ui {
namespace {

// A pixel less than an eighth dark carries none of a glyph's shape: the faint edge
// of a "T" that stands a pixel out of its line is no cut.
constexpr int kFaintest = 224;
QRect Ink(const QFont& font, const QString& text, const QRect& room, int flags) {
  return fw::InkIn(font, text, room, flags, kFaintest);
}

// A text as a control shows it: where it is laid out, and how.
struct Line {
  QString what;  // the control and, for rows, which row
  QString text;  // as handed to Qt (a caption's "&&" is one "&")
  QFont font;
  QRect room;  // widget coordinates
  int flags = 0;
  // Where the control clips it; null: the control's own edges.
  QRect clip = {};
  // The text scrolls in its room (an entry field's): all of it must fit there.
  bool scrolls = false;
  QRect ink() const { return Ink(font, text, room, flags); }
};

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// An entry field clips its text at its contents, a little wider than the room it lays it out in.
QRect EditClip(const QRect& room) { return room.adjusted(-2, 0, 2, 0); }

void Caption(std::vector<Line>& lines, const QString& what, QAbstractButton* button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect room = button->style()->subElementRect(element, &option, button);
  const int align = element == QStyle::SE_PushButtonContents ? Qt::AlignCenter : kLeft;
  lines.push_back({what, button->text(), button->font(), room, align | Qt::TextShowMnemonic});
}

// Any row may be chosen, and then shows in the box: each is chosen in turn (as Qt
// shows it, which runs none of the window's handlers) and measured as shown.
void Rows(std::vector<Line>& lines, const QString& what, QComboBox* box) {
  const auto shown = [&](const QString& row) {
    if (box->isEditable()) {
      const QRect room = fw::LineEditRoom(*box->lineEdit()).translated(box->lineEdit()->pos());
      lines.push_back({row, box->currentText(), box->lineEdit()->font(), room, kLeft, EditClip(room), true});
    } else {
      QStyleOptionComboBox option;
      option.initFrom(box);
      option.editable = false;
      option.frame = box->hasFrame();
      const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
      lines.push_back({row, box->currentText(), box->font(), field.adjusted(1, 0, -1, 0), kLeft, field});
    }
  };
  const int chosen = box->currentIndex();
  const QString typed = box->currentText();
  shown(what);
  for (int i = 0; i < box->count(); ++i) {
    box->setCurrentIndex(i);
    shown(QString("%1 row %2").arg(what).arg(i));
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
                       cell.adjusted(margin, 0, -margin, 0).translated(origin), kLeft, cell.translated(origin), true});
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
    Caption(lines, what, radio, QStyle::SE_RadioButtonContents);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    Caption(lines, what, check, QStyle::SE_CheckBoxContents);
  } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
    Caption(lines, what, push, QStyle::SE_PushButtonContents);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QRect room = fw::LineEditRoom(*edit);
    lines.push_back({what, edit->displayText(), edit->font(), room, kLeft, EditClip(room), true});
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    Rows(lines, what, box);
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

QString Quoted(const QString& text) { return '"' + QString(text).replace("&&", "&").replace('\n', ' ') + '"'; }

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

QString Fault(const Line& line, const QWidget* widget) {
  // A text that scrolls needs its whole width, and a pixel after it for the cursor.
  const int width = QFontMetrics(line.font).horizontalAdvance(line.text) + 1;
  if (line.scrolls && width > line.room.width())
    return QString("%1 %2 needs %3 px, its room is %4 px").arg(line.what, Quoted(line.text)).arg(width).arg(line.room.width());
  return Cut(line.what, line.text, line.ink(), line.clip.isNull() ? widget->rect() : line.clip);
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

QString Covered(const QString& what, const QString& text, const QRect& ink, const std::vector<QRect>& above) {
  for (const QRect& part : above)
    if (const QRect over = part.intersected(ink); !over.isEmpty())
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
      const QString text = static_cast<QLabel*>(widget)->text();
      const QRect ink = label->TextInk();
      if (!ink.isNull()) check(control->Name(), text, ink, Cut(control->Name(), text, ink, widget->rect()));
      continue;
    }
    for (const Line& line : LinesOf(*control, found, sideways)) check(line.what, line.text, line.ink(), Fault(line, widget));
  }
  return found;
}

}  // namespace ui
