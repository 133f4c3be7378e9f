/*
 * Free functions that work on the Qt widgets behind ListBox and ComboBox. A list's widget is cast
 * to a QTableView and its model to ListRows, and row changes run while a QuietRows is held. A
 * combo box keeps its completion state as dynamic properties on the QComboBox itself, so one
 * connection serves every later SetAutoComplete call.
 */
#include "framework/controls/ControlTools.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <memory>
#include <utility>

#include "framework/base/Failure.h"
#include "framework/controls/Controls.h"
#include "framework/controls/ListRows.h"
#include "framework/windows/Window.h"

namespace fw {
namespace {

// The casts are unchecked: each one relies on the ListBox widget being a QTableView whose model is
// a ListRows.
QTableView* Table(const ListBox& list) { return static_cast<QTableView*>(list.widget()); }
ListRows& Rows(const ListBox& list) { return *static_cast<ListRows*>(Table(list)->model()); }
QComboBox* Box(const ComboBox& box) { return static_cast<QComboBox*>(box.widget()); }

// Widget properties of a combo box that completes typing: on or off, and the text last typed.
constexpr const char* kAutoComplete = "fwAutoComplete";
// This property is invalid until the first SetAutoComplete call, and its validity marks the
// connection as made.
constexpr const char* kCompleting = "fwCompleting";

}  // namespace

void SortRows(ListBox& list, int column, bool ascending) {
  if (column < 0 || column >= list.ColumnCount()) throw Failure("Column index out of range");
  // An open edit is committed first, so its text stays with its row when the rows move.
  list.CommitEdit();
  const QuietRows quiet(Rows(list));
  Rows(list).Sort(column, ascending);
}

QVariant RowTag(const ListBox& list, int row) {
  if (row < 0 || row >= list.ListCount()) throw Failure("List index out of range");
  return Rows(list).Tag(row);
}

void AddRows(ListBox& list, const std::vector<QStringList>& rows, const QVariantList& tags) {
  const QuietRows quiet(Rows(list));
  Rows(list).Append(rows, tags);
}

void AddRows(ListBox& list, RowTexts rows) {
  const QuietRows quiet(Rows(list));
  Rows(list).Append(std::move(rows));
}

RowTexts RowsOf(const ListBox& list) { return Rows(list).Texts(); }

int ScrollPosition(const ListBox& list) { return Table(list)->verticalScrollBar()->value(); }

void SetScrollPosition(ListBox& list, int position) { Table(list)->verticalScrollBar()->setValue(position); }

// A list that follows never moves back the one it follows: where its rows end sooner,
// the one scrolled keeps the place it was scrolled to.
void ScrollTogether(ListBox& first, ListBox& second) {
  QScrollBar* const bars[] = {Table(first)->verticalScrollBar(), Table(second)->verticalScrollBar()};
  // Both directions share one flag. Setting the follower emits its own valueChanged signal, and
  // the flag makes that echo return at once; a follower clamped at its maximum therefore never
  // pushes back.
  auto following = std::make_shared<bool>(false);
  for (const int led : {0, 1}) {
    QScrollBar* follower = bars[1 - led];
    // The follower is the context object, so each connection ends when the follower is destroyed.
    QObject::connect(bars[led], &QScrollBar::valueChanged, follower, [follower, following](int position) {
      if (std::exchange(*following, true)) return;
      follower->setValue(position);
      *following = false;
    });
  }
}

void SetScrollBars(ListBox& list, bool horizontal, bool vertical) {
  Table(list)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  Table(list)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void SetOneLineRows(ListBox& list) {
  QTableView* table = Table(list);
  table->setWordWrap(false);
  // A minimum section size of 1 lets the default row height fall below Qt's usual minimum.
  table->verticalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
}

int CaretPosition(const ComboBox& box) { return Box(box)->lineEdit()->cursorPosition(); }

void SetCaretPosition(ComboBox& box, int position) { Box(box)->lineEdit()->setCursorPosition(position); }

void SetAutoComplete(ComboBox& box, bool on) {
  QComboBox* combo = Box(box);
  combo->setProperty(kAutoComplete, on);
  // A valid property means the lambda is already connected; later calls only switch the flag.
  if (combo->property(kCompleting).isValid()) return;  // connected once
  combo->setProperty(kCompleting, QString());
  QLineEdit* edit = combo->lineEdit();
  // Completes only what was just typed at the end, so deleting never brings it back.
  QObject::connect(edit, &QLineEdit::textEdited, combo, [combo, edit] {
    const QString typed = edit->text();
    const QString before = combo->property(kCompleting).toString();
    combo->setProperty(kCompleting, typed);
    // Completion happens only when the text grew and the caret is at its end. Going from "ap" to
    // "app" completes it, while deleting back to "ap" does not.
    if (!combo->property(kAutoComplete).toBool() || typed.size() <= before.size() ||
        edit->cursorPosition() != typed.size())
      return;
    for (int row = 0; row < combo->count(); ++row) {
      const QString entry = combo->itemText(row);
      if (!entry.startsWith(typed, Qt::CaseInsensitive)) continue;
      edit->setText(entry);
      // With "ap" typed and the entry "Apple", the text becomes "Apple" with characters 2 to 4
      // selected. The next keystroke replaces that tail, and the entry's letter case replaces what
      // was typed.
      edit->setSelection(int(typed.size()), int(entry.size() - typed.size()));
      return;
    }
  });
}

void SetBusyPointer(Window& window, bool busy) {
  if (busy)
    window.Handle()->setCursor(Qt::BusyCursor);
  else
    window.Handle()->unsetCursor();
}

}  // namespace fw
