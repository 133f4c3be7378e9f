/*
 * Packs rows into one byte block: each row is a number of cells, then per cell a byte length and
 * its UTF-8 bytes, all numbers in the seven-bit form of PutNumber, and starts_ holds where each
 * row begins. A cell is found by reading the row's count and stepping over the cells before it, so
 * a lookup costs more the further right the column lies. Edits never change bytes in place:
 * SetCell writes the whole row anew at the end, Remove drops its start, and both add the old bytes
 * to spare_ until Repack copies the live rows into a fresh block.
 */
#include "framework/controls/RowTexts.h"

#include <algorithm>

namespace fw {
namespace {

// Numbers in seven bits a byte, the lowest first; a set top bit says another byte follows.
void PutNumber(QByteArray& bytes, qsizetype number) {
  auto value = static_cast<quint64>(number);
  // A do-while so that 0 still writes one byte; 300 writes 0xAC (low seven bits 0x2C with the top
  // bit set), then 0x02.
  do {
    const char low = char(value & 0x7f);
    value >>= 7;
    bytes.append(value ? char(low | 0x80) : low);
  } while (value);
}

// Moves `at` past the number and reads only until a byte whose top bit is clear, so `at` must
// point at a number PutNumber wrote.
qsizetype GetNumber(const char*& at) {
  quint64 value = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*at++);
    value |= quint64(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return qsizetype(value);
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The text in UTF-8 from `out` on; a surrogate without its partner becomes U+FFFD.
void PutUtf8(char* out, QStringView text) {
  const char16_t* unit = text.utf16();
  const char16_t* const end = unit + text.size();
  while (unit < end) {
    char32_t code = *unit++;
    if (code < 0x80) {
      *out++ = char(code);
      continue;
    }
    // A pair becomes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
    // written below as four bytes.
    if (IsHighSurrogate(char16_t(code)) && unit < end && IsLowSurrogate(*unit))
      code = 0x10000 + ((code - 0xD800) << 10) + (*unit++ - 0xDC00);
    else if (IsHighSurrogate(char16_t(code)) || IsLowSurrogate(char16_t(code)))
      code = 0xFFFD;
    // Only the lead and middle bytes differ by size; the last continuation byte below is shared by
    // all three branches.
    if (code < 0x800) {
      *out++ = char(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
      *out++ = char(0xE0 | (code >> 12));
      *out++ = char(0x80 | ((code >> 6) & 0x3f));
    } else {
      *out++ = char(0xF0 | (code >> 18));
      *out++ = char(0x80 | ((code >> 12) & 0x3f));
      *out++ = char(0x80 | ((code >> 6) & 0x3f));
    }
    *out++ = char(0x80 | (code & 0x3f));
  }
}

// The bytes PutUtf8 writes for the text.
qsizetype Utf8Size(QStringView text) {
  qsizetype size = 0;
  const char16_t* unit = text.utf16();
  const char16_t* const end = unit + text.size();
  while (unit < end) {
    const char16_t code = *unit++;
    // Must match PutUtf8 byte for byte, since PutCell sizes the block by it: a lone surrogate
    // counts 3, as the U+FFFD written for it does.
    if (code < 0x80)
      size += 1;
    else if (code < 0x800)
      size += 2;
    else if (!IsHighSurrogate(code) || unit == end || !IsLowSurrogate(*unit))
      size += 3;
    else {
      size += 4;
      ++unit;
    }
  }
  return size;
}

// A cell: the number of its bytes, then the bytes.
void PutCell(QByteArray& bytes, QStringView text) {
  const qsizetype size = Utf8Size(text);
  PutNumber(bytes, size);
  const qsizetype at = bytes.size();
  // The block grows once and the UTF-8 is written straight into it, with no string in between.
  bytes.resize(at + size);
  PutUtf8(bytes.data() + at, text);
}

}  // namespace

void RowTexts::Append(std::span<const QString> cells) {
  starts_.push_back(bytes_.size());
  PutNumber(bytes_, qsizetype(cells.size()));
  for (const QString& cell : cells) PutCell(bytes_, cell);
}

void RowTexts::AppendCells(const RowTexts& from, qsizetype row, int first, int count) {
  starts_.push_back(bytes_.size());
  PutNumber(bytes_, count);
  for (int column = first; column < first + count; ++column) {
    // Bytes are copied as stored, with no decoding; a column past the row's end gives size 0, so
    // it is kept as an empty cell.
    const auto [cell, size] = from.CellBytes(row, column);
    PutNumber(bytes_, size);
    bytes_.append(cell, size);
  }
}

std::pair<const char*, qsizetype> RowTexts::CellBytes(qsizetype row, int column) const {
  const char* at = bytes_.constData() + starts_[size_t(row)];
  const qsizetype cells = GetNumber(at);
  if (column < 0 || column >= cells) return {nullptr, 0};
  // Each length read is added to `at`, skipping that cell's bytes.
  for (int passed = 0; passed < column; ++passed) at += GetNumber(at);
  const qsizetype size = GetNumber(at);
  return {at, size};
}

qsizetype RowTexts::RowSize(qsizetype row) const {
  const char* const start = bytes_.constData() + starts_[size_t(row)];
  const char* at = start;
  for (qsizetype cells = GetNumber(at); cells > 0; --cells) at += GetNumber(at);
  return at - start;
}

int RowTexts::CellCount(qsizetype row) const {
  const char* at = bytes_.constData() + starts_[size_t(row)];
  return int(GetNumber(at));
}

QString RowTexts::Cell(qsizetype row, int column) const {
  const auto [cell, size] = CellBytes(row, column);
  return QString::fromUtf8(cell, size);
}

QString RowTexts::CellStart(qsizetype row, int column, qsizetype characters, bool& more) const {
  auto [cell, size] = CellBytes(row, column);
  // No UTF-16 unit takes more than three bytes: what is read holds the characters
  // asked for, cut where a character begins.
  qsizetype taken = std::min(size, 3 * characters + 1);
  while (taken < size && taken > 0 && (static_cast<unsigned char>(cell[taken]) & 0xC0) == 0x80) --taken;
  QString text = QString::fromUtf8(cell, taken);
  // Counts are UTF-16 units; a pair cut at `characters` loses its high half too, so no lone
  // surrogate is returned.
  more = taken < size || text.size() > characters;
  if (text.size() > characters) text.truncate(IsLowSurrogate(text[characters].unicode()) ? characters - 1 : characters);
  return text;
}

QStringList RowTexts::Cells(qsizetype row, int count) const {
  QStringList cells;
  cells.reserve(count);
  for (int column = 0; column < count; ++column) cells << Cell(row, column);
  return cells;
}

void RowTexts::SetCell(qsizetype row, int column, const QString& text) {
  // A column past the row's end widens it, and the cells in between are written empty.
  const int cells = std::max(CellCount(row), column + 1);
  QByteArray written;
  PutNumber(written, cells);
  for (int other = 0; other < cells; ++other) {
    if (other == column) {
      PutCell(written, text);
      continue;
    }
    const auto [cell, size] = CellBytes(row, other);
    PutNumber(written, size);
    written.append(cell, size);
  }
  spare_ += RowSize(row);
  starts_[size_t(row)] = bytes_.size();
  bytes_.append(written);
  // With a 1000-byte block of which 600 are spare, 600 > 500 and the block is packed again.
  if (spare_ > bytes_.size() / 2) Repack();
}

void RowTexts::KeepCells(int columns) {
  bool longer = false;
  // Only looks first: when no row is longer, the block is left as it is.
  for (qsizetype row = 0; row < Count() && !longer; ++row) longer = CellCount(row) > columns;
  if (!longer) return;
  RowTexts kept;
  for (qsizetype row = 0; row < Count(); ++row) kept.AppendCells(*this, row, 0, std::min(CellCount(row), columns));
  *this = std::move(kept);
}

void RowTexts::Remove(qsizetype row) {
  spare_ += RowSize(row);
  // Later rows move up one index; once the last row goes, Clear frees the whole block.
  starts_.erase(starts_.begin() + row);
  if (starts_.empty())
    Clear();
  else if (spare_ > bytes_.size() / 2)
    Repack();
}

void RowTexts::Reorder(const std::vector<int>& order) {
  std::vector<qsizetype> starts(order.size());
  // Only the starts move; no bytes are copied and spare_ stays the same.
  for (size_t row = 0; row < order.size(); ++row) starts[row] = starts_[size_t(order[row])];
  starts_ = std::move(starts);
}

void RowTexts::Clear() {
  bytes_ = QByteArray();
  // Swapping with an empty vector also gives back its capacity.
  std::vector<qsizetype>().swap(starts_);
  spare_ = 0;
}

void RowTexts::Repack() {
  QByteArray packed;
  packed.reserve(bytes_.size() - spare_);
  for (qsizetype& start : starts_) {
    // The size is read before `start` is overwritten below, while it still points into the old
    // block; rows are copied in their current order.
    const qsizetype size = RowSize(&start - starts_.data());
    const qsizetype moved = packed.size();
    packed.append(bytes_.constData() + start, size);
    start = moved;
  }
  bytes_ = std::move(packed);
  spare_ = 0;
}

}  // namespace fw
