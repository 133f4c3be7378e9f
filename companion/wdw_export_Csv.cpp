// The "CSV Import" page: a roster file read into the CSV queue, whose two lists are
// edited in place and scroll together.
#include <QFileInfo>

#include "companion/PlayerFile.h"
#include "companion/TypingRules.h"
#include "companion/wdw_export.h"
#include "framework/ControlTools.h"
#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/Keyboard.h"
#include "framework/TextFiles.h"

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

}  // namespace

// The file is read whole and checked before the queue changes; it is asked for anew
// at every import.
void wdw_export::btn_load_Action() {
  const QString path = fw::GetOpenFile("CSV files (*.csv *.txt);;All files (*)");
  if (path.isEmpty()) return;
  const fw::FileText read = fw::ReadTextFileAnyEncoding(path);
  if (!read.readError.isEmpty()) {
    fw::MsgBox(QString("The file \"%1\" could not be read: %2.").arg(QFileInfo(path).fileName(), read.readError) +
               kNothingImported);
    return;
  }
  const PlayerFile file = ReadPlayerFile(read.decoded);
  if (!file.problem.isEmpty()) {
    fw::MsgBox(file.problem + kNothingImported);
    return;
  }
  std::vector<QStringList> bio, stats;
  for (const QStringList& player : file.players) {
    bio.push_back(player.mid(0, Field::Height));
    stats.push_back(player.mid(Field::Height));
  }
  auto& bioList = Get<fw::ListBox>("lbox_bio");
  auto& statsList = Get<fw::ListBox>("lbox_csvstats");
  bioList.DeleteAllRows();
  statsList.DeleteAllRows();
  fw::AddRows(bioList, bio);
  fw::AddRows(statsList, stats);
}

bool wdw_export::lbox_bio_CellKeyDown(int row, int column, const QString& key) {
  return QueueCellKey(Get<fw::ListBox>("lbox_bio"), row, column, key, column == Field::Number);
}

bool wdw_export::lbox_csvstats_CellKeyDown(int row, int column, const QString& key) {
  const int field = column + Field::Height;
  return QueueCellKey(Get<fw::ListBox>("lbox_csvstats"), row, column, key,
                      field == Field::Height || field == Field::Weight || field >= Field::FirstStat);
}

// The player's two halves stay side by side: the first list follows the second.
void wdw_export::Timer1_Action() {
  fw::SetScrollPosition(Get<fw::ListBox>("lbox_bio"), fw::ScrollPosition(Get<fw::ListBox>("lbox_csvstats")));
}

}  // namespace rostavel
