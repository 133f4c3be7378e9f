/*
 * Works out the texts a control shows and where Qt lays each out, asking the widget's style for
 * the rectangle it draws into. LinesOf picks a path by widget type, turning button captions, entry
 * text, pop-up rows, table cells, group titles and tabs into Lines for the room checks. Findings
 * that are not a text in a room go straight into found. Rows changes a box's chosen row while
 * measuring and puts it back.
 */
#include "tests/support/ShownTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/drawing/TextFit.h"
#include "framework/drawing/TextMeasure.h"

namespace ui::shown {
namespace {

// Where an entry field lays out its text, in the field's coordinates: its contents
// less its text margins and the small margin it keeps on each side.
QRect LineEditRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int kHorizontalMargin = 2;  // the field's own, on each side
  // For contents 100 px wide from x 0 and a left text margin of 3, the room runs from x 5 to x 97.
  return contents.marginsRemoved(edit.textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// An entry field clips its text at its contents, a little wider than the room it lays it out in.
QRect EditClip(const QRect& room) { return room.adjusted(-2, 0, 2, 0); }

// A text shown shortened carries the whole as its control's tool tip.
void ShownWhole(QStringList& found, const QString& what, const QString& whole, const QString& shown,
                const QWidget* widget) {
  // Newlines become spaces and spacing collapses before comparing, so a wrapped caption counts as
  // whole; a whole tool tip passes too.
  if (QString(shown).replace('\n', ' ').simplified() == whole.simplified() || widget->toolTip() == whole) return;
  found << QString("%1 shows %2 of %3 and no tool tip with the whole").arg(what, Quoted(shown), Quoted(whole));
}

// The caption of a button, as written, shown by the label rule.
QString WholeCaption(const fw::Control& control) {
  // Neither push nor radio button: taken as a check box, the third kind Caption is called for.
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
  // Both the caption as written and the text the button holds go through fw::Shown, so they
  // compare as the label rule draws them.
  ShownWhole(found, control.Name(), WholeCaption(control), fw::Shown(button->text()), button);
}

// The face of a pop-up list: the chosen row as the list draws it there.
void Face(std::vector<Line>& lines, QStringList& found, const QString& what, QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = false;
  option.frame = box->hasFrame();
  const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  // With a font fitter the face shows the fitter's shortened text in its font; without one, the
  // current text in the box's font.
  const fw::FontFitter* fitter = fw::FitterOf(*box);
  const QString shown = fitter ? fitter->Shown().shown : box->currentText();
  // The room is the edit field less a pixel at each side; the field itself is the clip.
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
      // The line edit's position moves its room into the box's coordinates, where Lines are kept;
      // the text scrolls, hence Whole::Height.
      const QRect room = LineEditRoom(*box->lineEdit()).translated(box->lineEdit()->pos());
      lines.push_back({row, box->currentText(), box->lineEdit()->font(), room, kLeft, EditClip(room), Whole::Height});
    } else {
      Face(lines, found, row, box);
    }
  };
  // Kept so the box is left as found: choosing rows below replaces an editable box's text.
  const int chosen = box->currentIndex();
  const QString typed = box->currentText();
  shown(what);
  for (int i = 0; i < box->count(); ++i) {
    box->setCurrentIndex(i);
    // A box "team" with two rows gives "team", "team row 0", "team row 1" and two open list rows.
    shown(QString("%1 row %2").arg(what).arg(i));
    lines.push_back(
        {QString("%1 open list row %2").arg(what).arg(i), box->itemText(i), box->font(), {}, kLeft, {}, Whole::Height});
  }
  box->setCurrentIndex(chosen);
  // Restoring the index alone would leave that row's text in an editable box.
  if (box->isEditable()) box->setEditText(typed);
}

void Cells(std::vector<Line>& lines, QStringList& found, const QString& what, QTableView* table, bool sideways) {
  if (table->horizontalScrollBar()->isVisible() && !sideways) found << what + ": shows a horizontal scroll bar";
  const QAbstractItemModel* rows = table->model();
  // With the vertical bar off, rows below the viewport cannot be reached: 10 rows of 24 px need
  // 240 px.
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
      // The room is the cell less the focus margin each side, the clip the cell; Whole::Advance
      // demands the whole width.
      lines.push_back({QString("%1 row %2 column %3").arg(what).arg(row).arg(column),
                       rows->index(row, column).data().toString(), table->font(),
                       cell.adjusted(margin, 0, -margin, 0).translated(origin), kLeft, cell.translated(origin),
                       Whole::Advance});
    }
}

}  // namespace

// The threshold handed to fw::InkIn for the rule stated at Ink's declaration.
constexpr int kFaintest = 224;
QRect Ink(const QFont& font, const QString& text, const QRect& room, int flags) {
  return fw::InkIn(font, text, room, flags, kFaintest);
}

QString Quoted(const QString& text) {
  // A caption's "&&" reads as one "&" and newlines as spaces; a 150-character text is quoted as
  // its first 100 and "[...]".
  const QString shown = QString(text).replace("&&", "&").replace('\n', ' ');
  return '"' + (shown.size() > 100 ? shown.left(100) + "[...]" : shown) + '"';
}

QTabBar* TabsOf(const QWidget* widget) {
  // Direct children only, so a tab bar nested inside a page is not taken for the panel's.
  return widget ? widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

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
  // Texts empty or only spaces put no ink to check and are dropped.
  std::erase_if(lines, [](const Line& line) { return line.text.trimmed().isEmpty(); });
  return lines;
}

}  // namespace ui::shown
