// Writing a queue into the sport's table: each page's "Export Queue to DB" writes its
// own queue and empties it once every player is stored.
#include "companion/QueueExport.h"
#include "companion/wdw_export.h"
#include "framework/Controls.h"

namespace rostavel {
namespace {

QStringList RowCells(const fw::ListBox& list, int row, int columns) {
  QStringList cells;
  for (int column = 0; column < columns; ++column) cells << list.Cell(row, column);
  return cells;
}

}  // namespace

std::vector<QStringList> wdw_export::ManualQueue() const {
  const auto& queue = Get<fw::ListBox>("lbox_manstats");
  std::vector<QStringList> players;
  for (int row = 0; row < queue.ListCount(); ++row) players.push_back(RowCells(queue, row, FieldCount(*sport_)));
  return players;
}

std::vector<QStringList> wdw_export::CsvQueue() {
  auto& bio = Get<fw::ListBox>("lbox_bio");
  auto& stats = Get<fw::ListBox>("lbox_csvstats");
  bio.CommitEdit();
  stats.CommitEdit();
  std::vector<QStringList> players;
  for (int row = 0; row < bio.ListCount(); ++row)
    players.push_back(RowCells(bio, row, Field::Height) + RowCells(stats, row, FieldCount(*sport_) - Field::Height));
  return players;
}

void wdw_export::btn_import_Action() {
  if (ExportQueue(*sport_, ManualQueue())) Get<fw::ListBox>("lbox_manstats").DeleteAllRows();
}

void wdw_export::btn_export_Action() {
  if (!ExportQueue(*sport_, CsvQueue())) return;
  Get<fw::ListBox>("lbox_bio").DeleteAllRows();
  Get<fw::ListBox>("lbox_csvstats").DeleteAllRows();
}

}  // namespace rostavel
