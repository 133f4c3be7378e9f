#pragma once
// The statistics editor as its two helpers see it: the reader of the chosen
// player's row (RowReader.h) and the store of the clicks made on it
// (ChangeStore.h). They work on the database's work queue and call back through
// this when an answer comes; the editor owns both and implements it, so neither
// reaches into the window.
#include <QString>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "tallovar/stats_editors/StoredCounts.h"

namespace stats_editors {

class EditorView {
 public:
  // The look-ups' state: one failure is told once, however many look-ups meet it.
  virtual common::LookupOutage& Lookups() = 0;
  // False once the editor has begun to close: answers that come later show nothing.
  virtual bool StillOpen() const = 0;

  // The player's row has been read: its figures show, and the clicks go to it.
  virtual void Loaded(const LoadedRow& row, std::vector<int> figures) = 0;
  // No row carries the player: no figures show, and he leaves the list.
  virtual void Gone(const common::PlayerKey& key) = 0;

  // The figures last stored, with the changes not stored yet made on them.
  virtual void ShowStored() = 0;
  // Each change as the operator made it: "Assists up", "YDS down by 10"; empty: the reset.
  virtual std::vector<QString> Described(const std::vector<Change>& changes) const = 0;
  // The console's preview rebuilt from the stored figures, once the event loop turns.
  virtual void ScheduleRefresh() = 0;
  // The loaded row read again: it changed from outside.
  virtual void Reload() = 0;

 protected:
  ~EditorView() = default;
};

}  // namespace stats_editors
