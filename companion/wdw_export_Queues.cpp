// Writing a queue into the sport's table: each page's "Export Queue to DB" writes its
// own queue and empties it once every player is stored.
#include <memory>

#include "companion/QueueExport.h"
#include "companion/UnstoredQueue.h"
#include "companion/wdw_export.h"
#include "framework/base/Dialogs.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"
#include "framework/database/WorkQueue.h"

namespace rostavel {
namespace {

// What reads or changes a queue: none of it acts while a roster is read or a queue stored.
const char* const kQueueControls[] = {"btn_load",   "btn_export", "lbox_bio",   "lbox_csvstats", "PushButton1",
                                      "btn_remove", "btn_clear",  "btn_import", "lbox_manstats"};

}  // namespace

void wdw_export::SetWorking(bool working) {
  working_ = working;
  for (const char* name : kQueueControls) Find(name).SetEnabled(!working);
  ShowPointer(working);
}

void wdw_export::btn_import_Action() {
  if (working_) return;
  const auto& queue = Get<fw::ListBox>("lbox_manstats");
  Export({fw::RowsOf(queue), {}, queue.ColumnCount()}, {"lbox_manstats"});
}

void wdw_export::btn_export_Action() {
  if (working_) return;
  auto& bio = Get<fw::ListBox>("lbox_bio");
  auto& stats = Get<fw::ListBox>("lbox_csvstats");
  bio.CommitEdit();
  stats.CommitEdit();
  Export({fw::RowsOf(bio), fw::RowsOf(stats), bio.ColumnCount()}, {"lbox_bio", "lbox_csvstats"});
}

// The lists are emptied once every player is stored; a failure is told in the window,
// which keeps the queue to be exported again. With the window gone (Quit, the session's
// end, the window closed) nobody can: the players are stored at a last try or written out.
void wdw_export::Export(QueuedPlayers players, const QStringList& lists) {
  SetWorking(true);
  fw::WorkQueue::Database().Post([players = std::move(players), sport = sport_, lists, self = fw::WeakWindow(this)] {
    const QString failure = StoreQueue(*sport, players);
    return fw::WorkQueue::Then([failure, lists, self, sport, unstored = failure.isEmpty() ? QueuedPlayers() : players] {
      auto* window = static_cast<wdw_export*>(self.get());
      if (window) {
        window->SetWorking(false);
        if (failure.isEmpty())
          for (const QString& list : lists) window->Get<fw::ListBox>(list).DeleteAllRows();
      }
      if (failure.isEmpty()) return;
      if (window) return fw::MsgBox(failure);
      StoreOrWriteOut(*sport, unstored);
    });
  });
}

}  // namespace rostavel
