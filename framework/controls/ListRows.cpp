/*
 * Serves a list's rows to a Qt table view. Cell texts live packed in RowTexts, and tags sit in a
 * parallel vector that stays empty until some row is given one. Each change is wrapped in the
 * matching Qt begin/end or layout signals, so views and persistent indexes such as the selection
 * follow the rows. Both appends go through InsertRows, and once any tag exists it keeps tags_ one
 * entry per row.
 */
#include "framework/controls/ListRows.h"

#include <algorithm>
#include <numeric>

namespace fw {
namespace {

// More than a screen's width of any font shows: the rest of a cell's text is never laid out.
constexpr qsizetype kDrawnCharacters = 2000;

}  // namespace

// A valid parent would be a cell, and cells have no children, so the table is flat.
int ListRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(texts_.Count()); }

int ListRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  // An editor gets the whole text, while drawing gets only its start.
  if (role == Qt::EditRole) return Cell(index.row(), index.column());
  bool more = false;
  // For example, a cell of 5000 characters draws its first 2000 followed by an ellipsis.
  const QString start = texts_.CellStart(index.row(), index.column(), kDrawnCharacters, more);
  return more ? start + QChar(0x2026) : start;  // an ellipsis where the text goes on
}

bool ListRows::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
  const QString text = value.toString();
  // Equal text returns true but emits no dataChanged, so the list's CellAction never fires for it.
  if (Cell(index.row(), index.column()) == text) return true;
  texts_.SetCell(index.row(), index.column(), text);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

// Editing starts only from code (or a click the list turns into code), never from a key.
Qt::ItemFlags ListRows::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant ListRows::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // A padded null heading falls back to the column number, so section 2 shows 3, but an explicitly
  // given empty heading shows empty. Vertical headers always show the number.
  if (orientation == Qt::Horizontal && section < headings_.size() && !headings_[section].isNull())
    return headings_[section];
  return section + 1;
}

void ListRows::InsertRows(qsizetype count, const std::function<void()>& add) {
  // An empty insert returns early, since beginInsertRows with last below first is not a valid
  // range.
  if (count == 0) return;
  const int first = rowCount();
  // Adding 3 rows to 10 announces rows 10 to 12.
  beginInsertRows({}, first, first + int(count) - 1);
  add();
  // This pads with null tags any rows appended without one, keeping tags_ aligned with texts_.
  if (!tags_.empty()) tags_.resize(size_t(texts_.Count()));
  endInsertRows();
}

void ListRows::Append(const std::vector<QStringList>& rows, const QVariantList& tags) {
  InsertRows(qsizetype(rows.size()), [&] {
    // The first tags ever given need null tags for all older rows first, so each new tag lands at
    // its row's index: with 10 old rows, the first tag goes to index 10.
    if (!tags.isEmpty()) tags_.resize(size_t(texts_.Count()));
    for (const QStringList& cells : rows)
      texts_.Append(std::span<const QString>(cells.cbegin(), std::min<qsizetype>(cells.size(), columns_)));
    // Tags beyond the number of new rows are ignored.
    for (const QVariant& tag : tags.mid(0, qsizetype(rows.size()))) tags_.push_back(tag);
  });
}

void ListRows::Append(RowTexts rows) {
  rows.KeepCells(columns_);
  InsertRows(rows.Count(), [&] {
    if (texts_.IsEmpty()) {
      // An empty list simply takes over the whole packed block rather than copying it cell by
      // cell.
      texts_ = std::move(rows);
      return;
    }
    for (qsizetype row = 0; row < rows.Count(); ++row) texts_.AppendCells(rows, row, 0, rows.CellCount(row));
  });
}

void ListRows::Remove(int row) {
  beginRemoveRows({}, row, row);
  texts_.Remove(row);
  // Tags are erased only while they exist, so an untagged list stays tag-free.
  if (!tags_.empty()) tags_.erase(tags_.begin() + row);
  endRemoveRows();
}

void ListRows::Clear() {
  beginResetModel();
  texts_.Clear();
  // Swapping with an empty vector gives the memory back, which clear() would keep.
  std::vector<QVariant>().swap(tags_);
  endResetModel();
}

// The unsigned cast turns a negative row into a huge one, so -1, like any row past the tags, gets
// an invalid QVariant.
QVariant ListRows::Tag(int row) const { return size_t(row) < tags_.size() ? tags_[size_t(row)] : QVariant(); }

QString ListRows::Cell(int row, int column) const { return texts_.Cell(row, column); }

void ListRows::SetCell(int row, int column, const QString& text) { setData(index(row, column), text, Qt::EditRole); }

void ListRows::SetColumnCount(int columns) {
  columns = std::max(columns, 0);
  if (columns > columns_) {
    // Going from 2 to 5 columns announces columns 2 to 4.
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  } else if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    columns_ = columns;
    // Cells past the new count are dropped before endRemoveColumns, so views never read them.
    texts_.KeepCells(columns);
    if (headings_.size() > columns) headings_.resize(columns);
    endRemoveColumns();
  }
}

void ListRows::SetHeadings(const QStringList& headings) {
  if (headings.size() > columns_) SetColumnCount(int(headings.size()));
  // Only the given positions are overwritten; later headings keep their old texts.
  for (int column = 0; column < headings.size(); ++column) {
    while (headings_.size() <= column) headings_ << QString();
    headings_[column] = headings[column];
  }
  if (!headings.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(headings.size()) - 1);
}

void ListRows::Sort(int column, bool ascending) {
  QStringList keys;
  keys.reserve(texts_.Count());
  // Keys are the whole texts, read once before reordering, and compared case-sensitively.
  for (int row = 0; row < rowCount(); ++row) keys << Cell(row, column);
  std::vector<int> order(size_t(texts_.Count()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int compared = keys[a].compare(keys[b]);
    // Descending flips the test instead of reversing the result, so equal rows keep their old
    // order either way.
    return ascending ? compared < 0 : compared > 0;
  });
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  texts_.Reorder(order);
  if (!tags_.empty()) {
    std::vector<QVariant> tags;
    tags.reserve(order.size());
    for (const int row : order) tags.push_back(std::move(tags_[size_t(row)]));
    tags_ = std::move(tags);
  }
  std::vector<int> newRow(order.size());
  // This inverts order, where order[i] is the old row now at i: for order {2,0,1}, newRow is
  // {1,2,0}.
  for (size_t row = 0; row < order.size(); ++row) newRow[size_t(order[row])] = int(row);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  // Each persistent index, the selection among them, is moved to its row's new place in the same
  // column.
  for (const QModelIndex& index : before) after << this->index(newRow[size_t(index.row())], index.column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace fw
