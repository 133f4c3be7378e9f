#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"
#include "framework/controls/Controls.h"
#include "framework/controls/ListRows.h"
#include "framework/input/KeyFilter.h"
#include "framework/input/Keyboard.h"

namespace fw {
namespace {

QTableView* Table(const Control& control) { return static_cast<QTableView*>(control.widget()); }
ListRows& Rows(const Control& control) { return *static_cast<ListRows*>(Table(control)->model()); }

// Offers the keys typed into a cell editor to CellKeyDown before the list's
// own handling of Tab and Return sees them.
class CellEditorDelegate : public QStyledItemDelegate {
 public:
  CellEditorDelegate(ListBox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setProperty("row", index.row());
    editor->setProperty("column", index.column());
    open_ = editor;
    return editor;
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (editor == open_) open_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  // The view opens no second editor while one is open, and a click on a
  // button leaves the editor open: both need the edit ended from code.
  void Finish() {
    if (QWidget* editor = open_) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }

  bool eventFilter(QObject* editor, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(editor, event);
    const auto& press = *static_cast<QKeyEvent*>(event);
    if (list_.CellKeyDown && IsTypedKey(press)) {
      const QString key = KeyText(press);
      const int row = editor->property("row").toInt();
      const int column = editor->property("column").toInt();
      if (Offer([&] { return list_.CellKeyDown(row, column, key); })) return true;
    }
    // Return ends the edit at once. Qt would end it at the loop's next turn, once per
    // press: the repeats of a held Return would end an editor that is already gone.
    if (press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter) {
      if (editor == open_) Finish();
      return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  ListBox& list_;
  mutable QPointer<QWidget> open_;
};

void RenewRowHeader(QTableView& table) {
  const QHeaderView* old = table.verticalHeader();
  auto* header = new QHeaderView(Qt::Vertical, &table);
  header->setVisible(!old->isHidden());
  header->setMinimumSectionSize(old->minimumSectionSize());
  header->setDefaultSectionSize(old->defaultSectionSize());
  table.setVerticalHeader(header);  // deletes the old one
}

CellEditorDelegate& Delegate(const Control& control) {
  return *static_cast<CellEditorDelegate*>(Table(control)->itemDelegate());
}

}  // namespace

ListBox::ListBox(Window& window, const ControlSpec& row) : Control(window, row, new QTableView) {
  QTableView* table = Table(*this);
  auto* rows = new ListRows(table);
  table->setModel(rows);
  table->verticalHeader()->hide();
  table->horizontalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setShowGrid(false);
  table->setFocusPolicy(Qt::StrongFocus);
  table->setTabKeyNavigation(false);  // Tab leaves the list, it never moves the selection
  table->setItemDelegate(new CellEditorDelegate(*this, table));
  QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table, [this, rows] {
    if (!rows->quiet && !changing_.Inside()) Guard([this] { changing_.Run(Change); });
  });
  QObject::connect(table, &QTableView::pressed, table, [this, table](const QModelIndex& index) {
    const QPoint at = table->viewport()->mapFromGlobal(QCursor::pos());
    if (CellClick) Offer([&] { return CellClick(index.row(), index.column(), at.x(), at.y()); });
  });
  QObject::connect(table, &QTableView::clicked, table, [this](const QModelIndex& index) {
    if (ColumnType(index.column()) == 3) Guard([&] { EditCell(index.row(), index.column()); });
  });
  QObject::connect(rows, &ListRows::dataChanged, table, [this, rows](const QModelIndex& cell) {
    if (CellAction && !rows->quiet) Guard([&] { CellAction(cell.row(), cell.column()); });
  });
  Seat(row);
}

void ListBox::AddRow(const QStringList& cells) {
  const QuietRows quiet(Rows(*this));  // a change made by code: the handlers hear nothing
  Rows(*this).Append({cells});
}

void ListBox::DeleteAllRows() {
  const QuietRows quiet(Rows(*this));
  const bool held = ListCount() > 0;
  Rows(*this).Clear();
  // The row header (hidden) keeps room for every row it was shown, a few megabytes for
  // half a million rows, until the list fills again: a new one gives that back.
  if (held) RenewRowHeader(*Table(*this));
}

void ListBox::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) throw Failure("List index out of range");
  const int selected = ListIndex();
  const QuietRows quiet(Rows(*this));
  Rows(*this).Remove(row);
  // Qt would select a neighbour of a removed selected row; removing, like
  // deleting all rows, selects nothing and fires nothing.
  if (row == selected) Table(*this)->clearSelection();
}

int ListBox::ListCount() const { return Rows(*this).rowCount(); }
int ListBox::ColumnCount() const { return Rows(*this).columnCount(); }

QString ListBox::Cell(int row, int column) const {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) throw Failure("Cell index out of range");
  return Rows(*this).Cell(row, column);
}

void ListBox::SetCell(int row, int column, const QString& text) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) throw Failure("Cell index out of range");
  const QuietRows quiet(Rows(*this));
  Rows(*this).SetCell(row, column, text);
}

int ListBox::ListIndex() const {
  const auto rows = Table(*this)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetListIndex(int row) {
  if (row < -1 || row >= ListCount()) throw Failure("List index out of range");
  CommitEdit();  // choosing a row ends the editing, also of the chosen row
  if (row == ListIndex()) return;
  QTableView* table = Table(*this);
  {
    const QuietRows quiet(Rows(*this));
    if (row < 0)
      table->clearSelection();
    else
      table->selectRow(row);
  }
  table->viewport()->update();
  changing_.Run(Change);
}

void ListBox::EditCell(int row, int column) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) throw Failure("Cell index out of range");
  QTableView* table = Table(*this);
  const QModelIndex cell = table->model()->index(row, column);
  CommitEdit();
  table->setFocus();
  table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
  table->edit(cell);
}

void ListBox::CommitEdit() { Delegate(*this).Finish(); }

int ListBox::ColumnType(int column) const {
  const auto type = columnTypes_.find(column);
  return type == columnTypes_.end() ? 0 : type->second;
}

void ListBox::SetColumnType(int column, int type) {
  if (column < 0 || column >= ColumnCount()) throw Failure("Column index out of range");
  columnTypes_[column] = type;
}

void ListBox::SetColumnWidths(const QString& widths) {
  const QStringList parts = widths.split(',', Qt::SkipEmptyParts);
  for (int column = 0; column < parts.size() && column < ColumnCount(); ++column)
    Table(*this)->setColumnWidth(column, parts[column].trimmed().remove('%').toInt());
}

void ListBox::Apply(const QString& key, const QVariant& value) {
  QTableView* table = Table(*this);
  if (key == "ColumnCount")
    Rows(*this).SetColumnCount(value.toInt());
  else if (key == "ColumnWidths")
    SetColumnWidths(value.toString());
  else if (key == "HasHeading")
    table->horizontalHeader()->setVisible(value.toBool());
  else if (key == "Headings")
    Rows(*this).SetHeadings(value.toStringList());
  else if (key == "GridLines")
    table->setShowGrid(value.toBool());
  else if (key == "ScrollBarVertical")
    table->setVerticalScrollBarPolicy(value.toBool() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  else if (key == "InitialValue") {
    for (const QString& row : value.toString().split('\n', Qt::SkipEmptyParts)) AddRow(row.split('\t'));
  } else
    Control::Apply(key, value);
}

}  // namespace fw
