/*
 * A flat table model of string rows, each with one tag, a column count and optional headings.
 * Append, Remove, Clear and SetColumnCount wrap every change in Qt's begin/end notifications so
 * attached views stay in step. A row may hold fewer cells than there are columns, and missing
 * cells read as empty text. Sort reorders rows and remaps persistent indexes so selections follow
 * their rows.
 */
#include "framework/ListRows.h"

#include <algorithm>
#include <numeric>

namespace fw {

// Any valid parent has no children, which keeps the model a single-level list.
int ListRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ListRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(index.row(), index.column());
}

bool ListRows::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
  QStringList& cells = rows_[size_t(index.row())].cells;
  const QString text = value.toString();
  // Writing the text a cell already holds reports success but emits no dataChanged.
  if (index.column() < cells.size() && cells[index.column()] == text) return true;
  while (cells.size() <= index.column()) cells << QString();
  cells[index.column()] = text;
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

// Editing starts only from code (or a click the list turns into code), never from a key.
Qt::ItemFlags ListRows::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant ListRows::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // A null or missing heading, and every vertical header, falls back to the 1-based section
  // number, so section 0 shows 1.
  if (orientation == Qt::Horizontal && section < headings_.size() && !headings_[section].isNull())
    return headings_[section];
  return section + 1;
}

void ListRows::Append(std::vector<QStringList> rows, const QVariantList& tags) {
  if (rows.empty()) return;
  const int first = rowCount();
  // Appending 2 rows to 5 announces rows 5 to 6.
  beginInsertRows({}, first, first + int(rows.size()) - 1);
  // Room grows by half again at least, so rows added one at a time cost no more each
  // as the list grows.
  if (rows_.capacity() < rows_.size() + rows.size())
    rows_.reserve(std::max(rows_.size() + rows.size(), rows_.capacity() * 3 / 2));
  for (size_t row = 0; row < rows.size(); ++row) {
    QStringList& cells = rows[row];
    // Cells past the column count are dropped before the row is stored.
    if (cells.size() > columns_) cells.resize(columns_);
    // Tags pair with rows by position, and rows beyond the tag list get a null QVariant.
    rows_.push_back({std::move(cells), row < size_t(tags.size()) ? tags[qsizetype(row)] : QVariant()});
  }
  endInsertRows();
}

void ListRows::Remove(int row) {
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ListRows::Clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

const QString& ListRows::Cell(int row, int column) const {
  // A static empty string lets a missing cell be returned by reference like a stored one.
  static const QString empty;
  const QStringList& cells = rows_[size_t(row)].cells;
  return column < cells.size() ? cells[column] : empty;
}

// Going through setData means unchanged text emits nothing.
void ListRows::SetCell(int row, int column, const QString& text) { setData(index(row, column), text, Qt::EditRole); }

void ListRows::SetColumnCount(int columns) {
  columns = std::max(columns, 0);
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  } else if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    columns_ = columns;
    for (Row& row : rows_)
      if (row.cells.size() > columns) row.cells.resize(columns);
    if (headings_.size() > columns) headings_.resize(columns);
    endRemoveColumns();
  }
}

void ListRows::SetHeadings(const QStringList& headings) {
  // Headings wider than the model add columns first.
  if (headings.size() > columns_) SetColumnCount(int(headings.size()));
  for (int column = 0; column < headings.size(); ++column) {
    while (headings_.size() <= column) headings_ << QString();
    headings_[column] = headings[column];
  }
  if (!headings.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(headings.size()) - 1);
}

void ListRows::Sort(int column, bool ascending) {
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps rows with equal cells in their earlier order, in both directions.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int compared = Cell(a, column).compare(Cell(b, column));
    return ascending ? compared < 0 : compared > 0;
  });
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> newRow(rows_.size());
  for (size_t row = 0; row < order.size(); ++row) {
    sorted.push_back(std::move(rows_[size_t(order[row])]));
    // newRow maps an old row to its new place: with order [2, 0, 1], newRow[2] is 0.
    newRow[size_t(order[row])] = int(row);
  }
  rows_ = std::move(sorted);
  // Persistent indexes still carry old row numbers here, so newRow translates each one.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  for (const QModelIndex& index : before) after << this->index(newRow[size_t(index.row())], index.column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace fw
