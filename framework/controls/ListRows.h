#pragma once
// The rows of a list control: each row its cells' texts and a tag that is never shown.
// The texts are packed (RowTexts) and the view asks only for the cells it draws, so a
// list of half a million rows fills and empties at once and hands its memory back. A
// cell draws the start of its text only: a text of millions of characters is laid out
// no further than a screen can show of it.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "framework/controls/RowTexts.h"

namespace fw {

class ListRows final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // A cell edited in place; writing the text it holds changes nothing and tells nothing.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Missing cells are empty, cells past the last column are dropped; each row takes
  // the tag at its index when there is one.
  void Append(const std::vector<QStringList>& rows, const QVariantList& tags = {});
  void Append(RowTexts rows);
  void Remove(int row);
  void Clear();
  QString Cell(int row, int column) const;
  const RowTexts& Texts() const { return texts_; }
  void SetCell(int row, int column, const QString& text);
  QVariant Tag(int row) const;
  void SetColumnCount(int columns);
  // More headings than columns add columns.
  void SetHeadings(const QStringList& headings);
  // Rows that compare equal keep their order; the selection stays with its row.
  void Sort(int column, bool ascending);

  // While set, the list's handlers hear nothing of a change: it is made by code.
  bool quiet = false;

 private:
  void InsertRows(qsizetype count, const std::function<void()>& add);

  RowTexts texts_;
  std::vector<QVariant> tags_;  // none until a row is given one
  int columns_ = 1;
  QStringList headings_;
};

// A change made by code: while it lasts, the list's handlers hear nothing.
class QuietRows {
 public:
  explicit QuietRows(ListRows& rows) : rows_(rows), was_(std::exchange(rows.quiet, true)) {}
  ~QuietRows() { rows_.quiet = was_; }
  QuietRows(const QuietRows&) = delete;
  QuietRows& operator=(const QuietRows&) = delete;

 private:
  ListRows& rows_;
  const bool was_;
};

}  // namespace fw
