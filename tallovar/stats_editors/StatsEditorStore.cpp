// A statistics editor's clicks and reset: each shows at once and goes to the
// database's work queue, to be made on what the player's row holds when it gets
// there (StoredCounts.h); the editor then shows what the row holds, with the
// changes still on their way made on it.
#include <QPointer>
#include <algorithm>

#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/WorkQueue.h"
#include "tallovar/stats_editors/StatsEditor.h"

namespace {

// Told once the editor has closed (at quit, say). %1: the player, %2: why.
const QString kNotStored = QStringLiteral("The figures last counted for %1 were not stored.\n%2");
const QString kStoreWhileHeld = QStringLiteral("Another program held the database file.");

// What a refused store did not do, of the changes it took back.
QString NotMade(const std::vector<stats_editors::Change>& changes) {
  const auto resets = std::count(changes.begin(), changes.end(), nullptr);
  const qsizetype clicks = qsizetype(changes.size()) - resets;
  if (resets == 0)
    return clicks == 1 ? "The click was not counted" : QString("The last %1 clicks were not counted").arg(clicks);
  if (clicks == 0) return "The reset was not made";
  return clicks == 1 ? "The reset and a click were not made"
                     : QString("The reset and %1 clicks were not made").arg(clicks);
}

}  // namespace

void StatsEditor::Click(const stats_editors::ArrowRule& rule) {
  SetFocus();  // the space bar runs the clock while counting
  Count(rule);
}

void StatsEditor::Count(const stats_editors::ArrowRule& rule) {
  if (NotNow("counted", [this, &rule] { Count(rule); })) return;
  ShowChanged(&rule);
  pending_.push_back(&rule);
  storeTimer_.start();
}

void StatsEditor::btn_reset_Action() {
  SetFocus();
  Reset();
}

void StatsEditor::Reset() {
  if (NotNow("reset", [this] { Reset(); })) return;
  ShowChanged(nullptr);
  pending_.push_back(nullptr);
  StorePending();
}

void StatsEditor::ShowChanged(stats_editors::Change change) {
  const stats_editors::Figures before = ReadFigures();
  for (const auto& [text, value] : stats_editors::Apply(before, {&change, 1}))
    if (before.at(text) != value) Get<fw::Label>(text).SetText(QString::number(value));
}

void StatsEditor::ShowStored() {
  for (size_t i = 0; i < counters_.size(); ++i) ShowFigure(counters_[i].text, stored_[i]);
  ShowDerived();
  for (const Batch& batch : unanswered_)
    for (const stats_editors::Change change : batch.changes) ShowChanged(change);
  for (const stats_editors::Change change : pending_) ShowChanged(change);
}

// The changes of this turn are sent to the loaded row, by rowid and the names it
// was loaded by, after every store and load sent before.
void StatsEditor::StorePending() {
  storeTimer_.stop();
  if (pending_.empty()) return;
  std::vector<stats_editors::Change> changes = std::exchange(pending_, {});
  if (!row_) return;
  const int serial = ++serial_;
  unanswered_.push_back({serial, changes});
  ++sending_;
  fw::WorkQueue::Database().Post([self = QPointer<StatsEditor>(this), ticket = ticket_, serial, refused = refused_,
                                  table = table_, counters = counters_, row = *row_, changes] {
    Stored stored;
    if (*refused)
      stored.outcome = Stored::Dropped;
    else if (stored = stats_editors::StoreChanges(table, counters, row, changes); stored.outcome != Stored::Done)
      *refused = true;
    return fw::WorkQueue::Then([self, ticket, serial, changes, stored, player = row.key.Shown()] {
      if (self && !self->IsClosing())
        self->StoreAnswered(ticket, {serial, changes}, stored);
      else if (stored.outcome == Stored::Failed || stored.outcome == Stored::RowGone)
        fw::MsgBox(kNotStored.arg(player, Why(stored)));
    });
  });
}

void StatsEditor::StoreAnswered(int ticket, const Batch& sent, const Stored& stored) {
  --sending_;
  if (stored.outcome == Stored::Dropped) return;  // taken back with the refused store before it
  const bool loaded = row_ && ticket == ticket_;
  if (stored.outcome == Stored::Done) {
    Lookups().failing = false;
    if (loaded) {
      while (!unanswered_.empty() && unanswered_.front().serial <= sent.serial) unanswered_.pop_front();
      stored_ = stored.figures;
      ShowStored();
    }
    ScheduleRefresh();
    return;
  }
  // Refused: the figures go back to what is stored before the operator is told,
  // without the changes made since, which are taken back with it.
  std::vector<stats_editors::Change> takenBack = sent.changes;
  if (loaded) {
    takenBack.clear();
    refused_ = std::make_shared<std::atomic<bool>>(false);
    storeTimer_.stop();
    for (const Batch& batch : unanswered_)
      takenBack.insert(takenBack.end(), batch.changes.begin(), batch.changes.end());
    takenBack.insert(takenBack.end(), pending_.begin(), pending_.end());
    unanswered_.clear();
    pending_.clear();
    ShowStored();
  }
  // Every refused store is told. A failure told so is not told again by the
  // look-ups that run on their own.
  if (stored.outcome == Stored::Failed) Lookups().failing = true;
  fw::MsgBox(stored.outcome == Stored::Failed ? NotCounted(NotMade(takenBack), stored) : stored.said);
  // The row changed from outside: the editor and the console's preview show it
  // as it is now stored.
  if (stored.outcome == Stored::RowGone) {
    if (loaded) Reload();
    ScheduleRefresh();
  }
}

QString StatsEditor::NotCounted(const QString& what, const Stored& stored) {
  if (stored.said == common::DatabaseBusyMessage) return common::DatabaseBusyMessage;  // it says to try again
  if (stored.because.isEmpty()) return stored.said + "\n" + what + ".";
  return what + ": " + stored.because + ".\nThe database said: " + stored.said;
}

QString StatsEditor::Why(const Stored& stored) {
  if (stored.said == common::DatabaseBusyMessage) return kStoreWhileHeld;
  if (stored.because.isEmpty()) return stored.said;
  return stored.because.left(1).toUpper() + stored.because.mid(1) + ".\nThe database said: " + stored.said;
}
