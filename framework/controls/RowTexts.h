#pragma once
// The cell texts of many rows packed into one block of memory: each row the number of
// its cells, then each cell's UTF-8 bytes after their length. Half a million rows take
// about the bytes of their texts, with no allocation per cell; the rows can be built on
// any thread and handed to a list at once; a copy is made at once too (the block is
// shared until one of the copies changes); and the block goes back to the system
// whole when the rows go.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

namespace fw {

class RowTexts {
 public:
  qsizetype Count() const { return qsizetype(starts_.size()); }
  bool IsEmpty() const { return starts_.empty(); }

  void Append(std::span<const QString> cells);
  void Append(const QStringList& cells) { Append(std::span<const QString>(cells.cbegin(), cells.cend())); }
  // Cells first to first + count - 1 of a row of `from`, as they stand there (missing ones empty).
  void AppendCells(const RowTexts& from, qsizetype row, int first, int count);

  int CellCount(qsizetype row) const;
  // Empty past the row's last cell.
  QString Cell(qsizetype row, int column) const;
  // At most the first `characters` of the cell; `more` tells whether it holds more.
  QString CellStart(qsizetype row, int column, qsizetype characters, bool& more) const;
  // `count` cells from the row's first: missing ones empty.
  QStringList Cells(qsizetype row, int count) const;

  // The row is written anew at the end of the block; the old bytes count as spare, and
  // the block is packed again once more of it is spare than in use.
  void SetCell(qsizetype row, int column, const QString& text);
  // Drops the cells of every row from `columns` on.
  void KeepCells(int columns);
  void Remove(qsizetype row);
  // Row i takes the place of row order[i]'s text: order holds each row once.
  void Reorder(const std::vector<int>& order);
  void Clear();

 private:
  // Where the cell's bytes begin in the block, and how many there are (none past the
  // row's last cell).
  std::pair<const char*, qsizetype> CellBytes(qsizetype row, int column) const;
  qsizetype RowSize(qsizetype row) const;
  void Repack();

  QByteArray bytes_;
  std::vector<qsizetype> starts_;  // where each row begins in bytes_
  qsizetype spare_ = 0;            // bytes of rows written anew or removed
};

}  // namespace fw
