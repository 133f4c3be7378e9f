/*
 * Free helpers that reach past the ListBox and ComboBox wrappers into their Qt widgets: sorting,
 * tagging and bulk-adding table rows, scroll and row-height settings, caret access, and type-ahead
 * completion. Table and Box downcast each control's widget, so they rely on a list being backed by
 * a QTableWidget and a combo box by a QComboBox. Completion keeps its state as two dynamic
 * properties on the combo box itself, so no separate object has to live alongside it.
 */
#include "framework/ControlTools.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "framework/Controls.h"
#include "framework/Failure.h"

namespace fw {
namespace {

QTableWidget* Table(const ListBox& list) { return static_cast<QTableWidget*>(list.widget()); }
QComboBox* Box(const ComboBox& box) { return static_cast<QComboBox*>(box.widget()); }

// Widget properties of a combo box that completes typing: on or off, and the text last typed.
constexpr const char* kAutoComplete = "fwAutoComplete";
constexpr const char* kCompleting = "fwCompleting";

}  // namespace

void SortRows(ListBox& list, int column, bool ascending) {
  if (column < 0 || column >= list.ColumnCount()) throw Failure("Column index out of range");
  // A pending cell edit is committed first so the sort sees its text, and the blocker keeps the
  // table's signals from reaching handlers while rows are reordered.
  list.CommitEdit();
  const QSignalBlocker quiet(Table(list));
  // Qt's table sort is stable, so equal rows keep their order.
  Table(list)->sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QVariant RowTag(const ListBox& list, int row) {
  if (row < 0 || row >= list.ListCount()) throw Failure("List index out of range");
  // The tag sits on the row's first cell under Qt::UserRole, where AddRows puts it, so it moves
  // with the row when the list is sorted.
  return Table(list)->item(row, 0)->data(Qt::UserRole);
}

void AddRows(ListBox& list, const std::vector<QStringList>& rows, const QVariantList& tags) {
  QTableWidget* table = Table(list);
  const QSignalBlocker quiet(table);
  const int first = table->rowCount();
  const int columns = table->columnCount();
  // New rows go after the existing ones; with 4 rows present and 3 given, they fill rows 4 to 6.
  table->setRowCount(first + int(rows.size()));
  {
    // The view learns of the new rows above; cell by cell it would redraw each one.
    const QSignalBlocker quietCells(table->model());
    for (int r = 0; r < int(rows.size()); ++r) {
      const QStringList& cells = rows[size_t(r)];
      for (int column = 0; column < columns; ++column) {
        // A short row gets empty cells for its missing columns, and cells beyond the column count
        // are dropped.
        auto* item = new QTableWidgetItem(column < cells.size() ? cells[column] : QString());
        // Rows past the end of tags get no tag, so RowTag returns an invalid QVariant for them.
        if (column == 0 && r < tags.size()) item->setData(Qt::UserRole, tags[r]);
        table->setItem(first + r, column, item);
      }
    }
  }
  // The model's signals were blocked while cells were set, so without this call the view would not
  // repaint them.
  table->viewport()->update();
}

int ScrollPosition(const ListBox& list) { return Table(list)->verticalScrollBar()->value(); }

void SetScrollPosition(ListBox& list, int position) { Table(list)->verticalScrollBar()->setValue(position); }

void SetScrollBars(ListBox& list, bool horizontal, bool vertical) {
  Table(list)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  Table(list)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void SetOneLineRows(ListBox& list) {
  QTableWidget* table = Table(list);
  table->setWordWrap(false);
  table->verticalHeader()->setMinimumSectionSize(1);
  // Each row is one line of the font plus 4 pixels; a minimum of 1 lets rows go below the header's
  // own minimum height.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
}

int CaretPosition(const ComboBox& box) { return Box(box)->lineEdit()->cursorPosition(); }

void SetCaretPosition(ComboBox& box, int position) { Box(box)->lineEdit()->setCursorPosition(position); }

void SetAutoComplete(ComboBox& box, bool on) {
  QComboBox* combo = Box(box);
  combo->setProperty(kAutoComplete, on);
  // The completing property also marks that the handler is connected; later calls only switch the
  // on/off property.
  if (combo->property(kCompleting).isValid()) return;  // connected once
  combo->setProperty(kCompleting, QString());
  QLineEdit* edit = combo->lineEdit();
  // Completes only what was just typed at the end, so deleting never brings it back.
  QObject::connect(edit, &QLineEdit::textEdited, combo, [combo, edit] {
    const QString typed = edit->text();
    const QString before = combo->property(kCompleting).toString();
    combo->setProperty(kCompleting, typed);
    // Completion needs it to be switched on, the text to have grown and the caret to be at the
    // end. Deleting or replacing never grows the text. With entries Baseball and Basketball,
    // typing ba after b fills in Baseball and selects seball.
    if (!combo->property(kAutoComplete).toBool() || typed.size() <= before.size() ||
        edit->cursorPosition() != typed.size())
      return;
    for (int row = 0; row < combo->count(); ++row) {
      const QString entry = combo->itemText(row);
      if (!entry.startsWith(typed, Qt::CaseInsensitive)) continue;
      // setText does not emit textEdited, so filling in the entry does not re-enter this handler.
      edit->setText(entry);
      edit->setSelection(int(typed.size()), int(entry.size() - typed.size()));
      return;
    }
  });
}

}  // namespace fw
