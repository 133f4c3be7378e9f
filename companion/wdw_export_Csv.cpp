// The "CSV Import" page: a roster file read into the CSV queue, whose two lists are
// edited in place and scroll together.
#include <QFileInfo>
#include <memory>

#include "companion/PlayerFile.h"
#include "companion/TypingRules.h"
#include "companion/wdw_export.h"
#include "framework/base/Dialogs.h"
#include "framework/base/TextFiles.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"
#include "framework/database/WorkQueue.h"
#include "framework/input/Keyboard.h"

namespace rostavel {
namespace {

// A refused file leaves the queue as it was, and the message says so.
const QString kNothingImported = QStringLiteral(" Nothing was imported, and the queue is unchanged.");

// Tab walks down the column; the number columns take only digits.
bool QueueCellKey(fw::ListBox& list, int row, int column, const QString& key, bool digitsOnly) {
  if (fw::AsyncKeyDown(fw::vk::Tab)) {
    keys::EditDown(list, row, column, false);
    return true;
  }
  return digitsOnly && keys::Refuse(key, keys::Digits);
}

// A roster file read into the CSV queue's two halves, each player's first five fields
// and the rest, or why it cannot be imported.
struct CsvQueueRead {
  fw::RowTexts bio, stats;
  QString problem;
};

// Runs off the event loop: it touches no window.
CsvQueueRead ReadCsvQueue(const QString& path, const common::Sport& sport) {
  const QString name = QFileInfo(path).fileName();
  PlayerFile file;
  {
    const fw::FileText read = fw::ReadTextFileAnyEncoding(path);
    if (!read.readError.isEmpty())
      return {{}, {}, QString("The file \"%1\" could not be read: %2.").arg(name, read.readError)};
    file = ReadPlayerFile(read.decoded, sport);
  }  // the file's text goes before the queue is made
  if (file.problem.isEmpty() && file.players.IsEmpty())
    file.problem = QString("The file \"%1\" holds no player.").arg(name);
  if (!file.problem.isEmpty()) return {{}, {}, file.problem};
  CsvQueueRead queue;
  for (qsizetype row = 0; row < file.players.Count(); ++row) {
    queue.bio.AppendCells(file.players, row, 0, Field::Height);
    queue.stats.AppendCells(file.players, row, Field::Height, FieldCount(sport) - Field::Height);
  }
  return queue;
}

}  // namespace

// The file is read and checked whole before the queue changes; it is asked for anew
// at every import.
void wdw_export::btn_load_Action() {
  if (working_) return;
  const QString path = fw::GetOpenFile("CSV files (*.csv *.txt);;All files (*)");
  if (path.isEmpty()) return;
  SetWorking(true);
  fw::WorkQueue::Database().Post([path, sport = sport_, self = fw::WeakWindow(this)] {
    auto read = std::make_shared<CsvQueueRead>(ReadCsvQueue(path, *sport));
    return fw::WorkQueue::Then([read, self] {
      auto* window = static_cast<wdw_export*>(self.get());
      if (!window) return;  // closed meanwhile: the roster goes with it
      window->SetWorking(false);
      if (read->problem.isEmpty())
        window->ShowCsvQueue(std::move(read->bio), std::move(read->stats));
      else
        fw::MsgBox(read->problem + kNothingImported);
    });
  });
}

void wdw_export::ShowCsvQueue(fw::RowTexts bio, fw::RowTexts stats) {
  auto& bioList = Get<fw::ListBox>("lbox_bio");
  auto& statsList = Get<fw::ListBox>("lbox_csvstats");
  bioList.DeleteAllRows();
  statsList.DeleteAllRows();
  fw::AddRows(bioList, std::move(bio));
  fw::AddRows(statsList, std::move(stats));
}

bool wdw_export::lbox_bio_CellKeyDown(int row, int column, const QString& key) {
  return QueueCellKey(Get<fw::ListBox>("lbox_bio"), row, column, key, column == Field::Number);
}

bool wdw_export::lbox_csvstats_CellKeyDown(int row, int column, const QString& key) {
  const int field = column + Field::Height;
  return QueueCellKey(Get<fw::ListBox>("lbox_csvstats"), row, column, key,
                      field == Field::Height || field == Field::Weight || field >= Field::FirstStat);
}

}  // namespace rostavel
