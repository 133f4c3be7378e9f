// A statistics editor's clicks and reset: each shows at once and goes to the
// database's work queue, to be made on what the player's row holds when it gets
// there (StoredCounts.h); the editor then shows what the row holds, with the
// changes still on their way made on it.
#include <QPointer>
#include <algorithm>

#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/Text.h"
#include "framework/WorkQueue.h"
#include "tallovar/stats_editors/StatsEditor.h"

namespace {

// Told once the editor has closed (at quit, say), or once another player is loaded.
// %1: the player, %2: the changes, %3: why.
const QString kNotStored = QStringLiteral("The figures last counted for %1 were not stored: %2.\n%3");
const QString kStoreWhileHeld = QStringLiteral("Another program held the database file.");
// Past the wait for a file another program held, in a notice. %1: the player, %2: the changes.
const QString kNotCountedWhileHeld = QStringLiteral(
    "Not counted for %1: %2.\nAnother program held the database file. The figures shown are those stored.");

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
  ++stores_->out;
  fw::WorkQueue::Database().Post([self = QPointer<StatsEditor>(this), ticket = ticket_, serial, stores = stores_,
                                  table = table_, counters = counters_, row = *row_, changes,
                                  made = Described(changes)] {
    Stored stored;
    if (stores->refused)
      stored.outcome = Stored::Dropped;
    else if (stored = stats_editors::StoreChanges(table, counters, row, changes); stored.outcome != Stored::Done)
      stores->refused = true;
    return fw::WorkQueue::Then([self, ticket, serial, changes, stored, stores, made, player = row.key.Shown()] {
      --stores->out;
      StatsEditor* open = self && !self->IsClosing() ? self.data() : nullptr;
      if (open) open->StoreAnswered(ticket, {serial, changes}, stored, *stores);
      if (stored.outcome != Stored::Done) Gather(stores, stored, made, player, open);
    });
  });
}

void StatsEditor::Gather(const std::shared_ptr<RowStores>& stores, const Stored& stored,
                         const std::vector<QString>& made, const QString& player, StatsEditor* open) {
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

std::vector<QString> StatsEditor::Described(const std::vector<stats_editors::Change>& changes) const {
  std::vector<QString> made;
  for (const stats_editors::Change change : changes) {
    if (!change) {
      made.emplace_back();
      continue;
    }
    const auto* group = dynamic_cast<const fw::GroupBox*>(Find(change->control).Parent());
    QString kind = (group ? fw::Shown(group->Caption()) : QString(change->control)) + (change->up ? " up" : " down");
    if (const int by = change->steps.front().by; by != 1) kind += QString(" by %1").arg(by);
    made.push_back(kind);
  }
  return made;
}

void StatsEditor::StoreAnswered(int ticket, const Batch& sent, const Stored& stored, RowStores& stores) {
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
  // A failure told is not told again by the look-ups that run on their own.
  if (stored.outcome == Stored::Failed) Lookups().failing = true;
  // The row changed from outside: the editor and the console's preview show it
  // as it is now stored.
  if (stored.outcome == Stored::RowGone) ScheduleRefresh();
  // Of a row loaded before, the refused changes are told once all its stores have answered.
  if (!loaded || &stores != stores_.get()) return;
  // Refused: the figures go back to what is stored before the operator is told,
  // without the changes made since, which are taken back with it.
  stores.told = true;
  stores_ = std::make_shared<RowStores>();
  storeTimer_.stop();
  std::vector<stats_editors::Change> takenBack;
  for (const Batch& batch : unanswered_) takenBack.insert(takenBack.end(), batch.changes.begin(), batch.changes.end());
  takenBack.insert(takenBack.end(), pending_.begin(), pending_.end());
  unanswered_.clear();
  pending_.clear();
  ShowStored();
  // Every refused store is told; past the wait for another program's hold, in a
  // notice that blocks no further click.
  if (stored.said == common::DatabaseBusyMessage)
    fw::Notice(kNotCountedWhileHeld.arg(row_->key.Shown(), Changes(Described(takenBack))));
  else
    fw::MsgBox(stored.outcome == Stored::Failed ? NotCounted(NotMade(takenBack), stored) : stored.said);
  if (stored.outcome == Stored::RowGone) Reload();
}

QString StatsEditor::NotCounted(const QString& what, const Stored& stored) {
  if (stored.because.isEmpty()) return stored.said + "\n" + what + ".";
  return what + ": " + stored.because + ".\nThe database said: " + stored.said;
}

QString StatsEditor::Why(const Stored& stored) {
  if (stored.said == common::DatabaseBusyMessage) return kStoreWhileHeld;
  if (stored.because.isEmpty()) return stored.said;
  return stored.because.left(1).toUpper() + stored.because.mid(1) + ".\nThe database said: " + stored.said;
}
