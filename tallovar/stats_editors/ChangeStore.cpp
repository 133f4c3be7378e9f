#include "tallovar/stats_editors/ChangeStore.h"

#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "common/DbAction.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"
#include "framework/database/WorkQueue.h"
#include "tallovar/stats_editors/EditorView.h"

namespace stats_editors {
namespace {

// Told once the editor has closed (at quit, say), or once another player is loaded.
// %1: the player, %2: the changes, %3: why.
const QString kNotStored = QStringLiteral("The figures last counted for %1 were not stored: %2.\n%3");
const QString kStoreWhileHeld = QStringLiteral("Another program held the database file.");
// Past the wait for a file another program held, in a notice. %1: the player, %2: the changes.
const QString kNotCountedWhileHeld = QStringLiteral("Not counted for %1: %2.\nAnother program held the database file.");
// Beside his figures read again once it let go; beside those read before, while it holds the file still.
const QString kShownAsStored = kNotCountedWhileHeld + QStringLiteral(" The figures shown are those stored.");
const QString kShownAsLastRead = QStringLiteral(
    "Not counted for %1: %2.\nAnother program held the database file and holds it still: the figures shown are "
    "those last read from it.");

// "5 clicks of Assists up, 1 click of Reb. down, the reset": each kind of change
// once, in the order first made.
QString Changes(const std::vector<QString>& made) {
  std::vector<std::pair<QString, int>> kinds;
  for (const QString& kind : made) {
    auto seen = std::ranges::find(kinds, kind, &std::pair<QString, int>::first);
    if (seen == kinds.end())
      kinds.emplace_back(kind, 1);
    else
      ++seen->second;
  }
  QStringList said;
  for (const auto& [kind, times] : kinds) {
    if (kind.isEmpty())
      said << (times == 1 ? QStringLiteral("the reset") : QString("%1 resets").arg(times));
    else
      said << QString("%1 click%2 of %3").arg(times).arg(times == 1 ? "" : "s", kind);
  }
  return said.join(", ");
}

// What a refused store did not do, of the changes it took back.
QString NotMade(const std::vector<Change>& changes) {
  const auto resets = std::count(changes.begin(), changes.end(), nullptr);
  const qsizetype clicks = qsizetype(changes.size()) - resets;
  if (resets == 0)
    return clicks == 1 ? "The click was not counted" : QString("The last %1 clicks were not counted").arg(clicks);
  if (clicks == 0) return "The reset was not made";
  return clicks == 1 ? "The reset and a click were not made"
                     : QString("The reset and %1 clicks were not made").arg(clicks);
}

// What a refused store tells: what was not done ("The click was not counted"),
// why, and the database's reason.
QString NotCounted(const QString& what, const Stored& stored) {
  if (stored.because.isEmpty()) return stored.said + "\n" + what + ".";
  return what + ": " + stored.because + ".\nThe database said: " + stored.said;
}

// Why, for a store refused once the editor has gone.
QString Why(const Stored& stored) {
  if (stored.said == common::DatabaseBusyMessage) return kStoreWhileHeld;
  if (stored.because.isEmpty()) return stored.said;
  return stored.because.left(1).toUpper() + stored.because.mid(1) + ".\nThe database said: " + stored.said;
}

}  // namespace

ChangeStore::ChangeStore(EditorView& editor, QString table, std::vector<Counter> counters)
    : editor_(editor), table_(std::move(table)), counters_(std::move(counters)) {
  // Runs once the event loop has drawn what the click changed.
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, [this] { fw::Guard([this] { Send(); }); });
}

void ChangeStore::Forget() {
  row_.reset();
  ++rows_;
  unanswered_.clear();  // their answers are for the row loaded before
  stores_ = std::make_shared<RowStores>();
}

void ChangeStore::WriteInto(const LoadedRow& row, std::vector<int> figures) {
  row_ = row;
  stored_ = std::move(figures);
}

std::vector<Change> ChangeStore::OnTheirWay() const {
  std::vector<Change> changes;
  for (const Batch& batch : unanswered_) changes.insert(changes.end(), batch.changes.begin(), batch.changes.end());
  changes.insert(changes.end(), pending_.begin(), pending_.end());
  return changes;
}

void ChangeStore::Add(Change change) {
  pending_.push_back(change);
  timer_.start();
}

// Sent by rowid and the names the row was read by, after every store and read sent before.
void ChangeStore::Send() {
  timer_.stop();
  if (pending_.empty()) return;
  std::vector<Change> changes = std::exchange(pending_, {});
  if (!row_) return;
  const int serial = ++serial_;
  unanswered_.push_back({serial, changes});
  ++sending_;
  ++stores_->out;
  fw::WorkQueue::Database().Post([self = QPointer<ChangeStore>(this), row = rows_, serial, stores = stores_,
                                  table = table_, counters = counters_, loaded = *row_, changes,
                                  made = editor_.Described(changes)] {
    Stored stored;
    if (stores->refused)
      stored.outcome = Stored::Dropped;
    else if (stored = StoreChanges(table, counters, loaded, changes); stored.outcome != Stored::Done)
      stores->refused = true;
    return fw::WorkQueue::Then([self, row, serial, changes, stored, stores, made, player = loaded.key.Shown()] {
      --stores->out;
      ChangeStore* open = self && self->editor_.StillOpen() ? self.data() : nullptr;
      if (open) open->Answered(row, {serial, changes}, stored, *stores);
      if (stored.outcome != Stored::Done) Gather(stores, stored, made, player, open != nullptr);
    });
  });
}

// Stores sent after it come back after it, so what it read is what they were made on.
void ChangeStore::LookAgain() {
  if (!row_ || looking_ || !AllAnswered() || !pending_.empty()) return;
  looking_ = true;
  fw::WorkQueue::Database().Post(
      [self = QPointer<ChangeStore>(this), row = rows_, table = table_, counters = counters_, loaded = *row_] {
        const Stored seen = LookAtRow(table, counters, loaded);
        return fw::WorkQueue::Then([self, row, seen] {
          if (!self) return;
          self->looking_ = false;
          if (!self->editor_.StillOpen() || row != self->rows_ || seen.outcome != Stored::Done ||
              seen.figures == self->stored_)
            return;
          self->stored_ = seen.figures;
          self->editor_.ShowStored();
          self->editor_.ScheduleRefresh();
        });
      });
}

void ChangeStore::Gather(const std::shared_ptr<RowStores>& stores, const Stored& stored,
                         const std::vector<QString>& made, const QString& player, bool open) {
  if (stores->told) return;
  if (stored.outcome != Stored::Dropped) stores->refusal = stored;
  stores->notStored.insert(stores->notStored.end(), made.begin(), made.end());
  if (stores->out > 0) return;
  stores->told = true;
  const QString changes = Changes(stores->notStored);
  if (open && stores->refusal.said == common::DatabaseBusyMessage)
    fw::Notice(kNotCountedWhileHeld.arg(player, changes));
  else
    fw::MsgBox(kNotStored.arg(player, changes, Why(stores->refusal)));
}

void ChangeStore::Answered(int row, const Batch& sent, const Stored& stored, RowStores& stores) {
  --sending_;
  if (stored.outcome == Stored::Dropped) return;  // taken back with the refused store before it
  const bool loaded = row_ && row == rows_;
  if (stored.outcome == Stored::Done) {
    editor_.Lookups().failing = false;
    if (loaded) {
      while (!unanswered_.empty() && unanswered_.front().serial <= sent.serial) unanswered_.pop_front();
      stored_ = stored.figures;
      editor_.ShowStored();
    }
    editor_.ScheduleRefresh();
    return;
  }
  // A failure told is not told again by the look-ups that run on their own.
  if (stored.outcome == Stored::Failed) editor_.Lookups().failing = true;
  // The row changed from outside: the editor and the console's preview show it
  // as it is now stored.
  if (stored.outcome == Stored::RowGone) editor_.ScheduleRefresh();
  // Of a row loaded before, the refused changes are told once all its stores have answered.
  if (!loaded || &stores != stores_.get()) return;
  // Refused: the figures go back to what is stored before the operator is told,
  // without the changes made since, which are taken back with it.
  stores.told = true;
  stores_ = std::make_shared<RowStores>();
  timer_.stop();
  const std::vector<Change> takenBack = OnTheirWay();
  unanswered_.clear();
  pending_.clear();
  editor_.ShowStored();
  // Every refused store is told; past the wait for another program's hold, in a
  // notice that blocks no further click.
  if (stored.said == common::DatabaseBusyMessage) return ReadAgainThenTell(Changes(editor_.Described(takenBack)));
  fw::MsgBox(stored.outcome == Stored::Failed ? NotCounted(NotMade(takenBack), stored) : stored.said);
  if (stored.outcome == Stored::RowGone) editor_.Reload();
}

// Another program may have stored figures of his before it held the file: the notice
// waits until the row has been read again, with a store's patience, and stands beside
// what was read. The clicks made meanwhile go after the read, made on what it read.
void ChangeStore::ReadAgainThenTell(const QString& changes) {
  fw::WorkQueue::Database().Post([self = QPointer<ChangeStore>(this), row = rows_, table = table_, counters = counters_,
                                  loaded = *row_, changes] {
    const Stored read = ReadStored(table, counters, loaded);
    return fw::WorkQueue::Then([self, row, read, changes, player = loaded.key.Shown()] {
      ChangeStore* open = self && self->editor_.StillOpen() ? self.data() : nullptr;
      if (!open) return fw::MsgBox(kNotStored.arg(player, changes, kStoreWhileHeld));
      if (row != open->rows_) return fw::Notice(kNotCountedWhileHeld.arg(player, changes));  // another player shown
      if (read.outcome != Stored::Done)
        return fw::Notice(
            (read.said == common::DatabaseBusyMessage ? kShownAsLastRead : kNotCountedWhileHeld).arg(player, changes));
      open->editor_.Lookups().failing = false;
      open->stored_ = read.figures;
      open->editor_.ShowStored();
      open->editor_.ScheduleRefresh();
      fw::Notice(kShownAsStored.arg(player, changes));
    });
  });
}

}  // namespace stats_editors
