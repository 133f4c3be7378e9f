// Writing a queue into the sport's table: each page's "Export Queue to DB" writes its
// own queue and empties it once every player is stored.
#include "companion/QueueExport.h"
#include "companion/wdw_export.h"
#include "framework/Controls.h"

namespace rostavel {
namespace {

// A player's cells in list order, as many as the sport has, from one list or two side
// by side; the texts are shared with the lists, not copied.
QStringList PlayerCells(const fw::ListBox& first, const fw::ListBox* second, int row, int fields) {
  QStringList cells;
  cells.reserve(fields);
  const int inFirst = second ? first.ColumnCount() : fields;
  for (int column = 0; column < inFirst; ++column) cells << first.Cell(row, column);
  for (int column = 0; second && column < fields - inFirst; ++column) cells << second->Cell(row, column);
  return cells;
}

}  // namespace

std::vector<QStringList> wdw_export::ManualQueue() const {
  const auto& queue = Get<fw::ListBox>("lbox_manstats");
  std::vector<QStringList> players;
  players.reserve(size_t(queue.ListCount()));
  for (int row = 0; row < queue.ListCount(); ++row)
    players.push_back(PlayerCells(queue, nullptr, row, FieldCount(*sport_)));
  return players;
}

std::vector<QStringList> wdw_export::CsvQueue() {
  auto& bio = Get<fw::ListBox>("lbox_bio");
  auto& stats = Get<fw::ListBox>("lbox_csvstats");
  bio.CommitEdit();
  stats.CommitEdit();
  std::vector<QStringList> players;
  players.reserve(size_t(bio.ListCount()));
  for (int row = 0; row < bio.ListCount(); ++row) players.push_back(PlayerCells(bio, &stats, row, FieldCount(*sport_)));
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
