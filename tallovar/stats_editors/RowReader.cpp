/*
 * Reads the chosen player's row on the database work queue and hands the answer back on the event
 * loop. Read raises a ticket and records whose figures are being read; the answer reaches Answered
 * only if the reader still exists, the editor is still open and no newer read was asked for.
 * Clicks and resets made in between are queued by Defers, then replayed in order or summed up in
 * one message; DropEarly drops them with a message when the read will go unanswered.
 */
#include "tallovar/stats_editors/RowReader.h"

#include <QPointer>
#include <utility>

#include "common/DbAction.h"
#include "common/Schema.h"
#include "framework/base/Dialogs.h"
#include "framework/database/WorkQueue.h"
#include "framework/input/OperatorAction.h"
#include "tallovar/stats_editors/EditorView.h"

namespace stats_editors {
namespace {

// %1: what a click or reset would have done ("counted", "reset").
const QString kNotInDatabase = QStringLiteral("Nothing was %1: this player is not in the database.");
// %2: why, after the fact.
const QString kNotRead =
    QStringLiteral("Nothing was %1: this player's figures could not be read%2\nChoose the player again to read them.");
const QString kReadWhileHeld = QStringLiteral(" while another program held the file.");
// %1: the player.
const QString kChosenBeforeRead =
    QStringLiteral("Nothing was counted for %1: another player was chosen before his figures were read.");
const QString kClosedBeforeRead =
    QStringLiteral("Nothing was counted for %1: the editor closed before his figures were read.");

}  // namespace

RowReader::RowReader(EditorView& editor, QString table, QStringList columns)
    : editor_(editor), table_(std::move(table)), columns_(std::move(columns)) {}

void RowReader::Read(const common::PlayerKey& key, const QString& team) {
  using namespace common;
  unread_.clear();
  reading_ = key;
  const QString sql = QString("SELECT rowid, %1 FROM %2 WHERE %3=? AND %4=? AND %5=? ORDER BY rowid LIMIT 1")
                          .arg(columns_.join(", "), table_, column::FirstName, column::LastName, column::Team);
  const bool wait = !editor_.Lookups().failing;  // an outage already told is not waited for again
  // QPointer lets the answer see that the reader was destroyed; the names and team are bound to
  // the placeholders, not spliced into the text.
  fw::WorkQueue::Database().Post([self = QPointer<RowReader>(this), ticket = ++ticket_, sql, key, team, wait,
                                  count = int(columns_.size()), asked = fw::OperatorAction::Current()] {
    Found found;
    DbAction action(DbAction::Untold{wait});
    auto rows = action.Select(sql, {key.first, key.last, team});
    found.read = rows && !action.Failed();
    if (!found.read) found.message = action.FailureMessage();
    if (found.read && !rows->Eof()) {
      found.rowid = rows->Stored("rowid").Value().toLongLong();
      // Column 1 holds rowid, so with three counter columns the figures come from columns 2, 3 and
      // 4, in the order of columns_.
      for (int column = 2; column <= count + 1; ++column) found.figures.push_back(rows->Integer(column));
    }
    return fw::WorkQueue::Then([self, ticket, key, team, found, asked] {
      if (self && self->editor_.StillOpen() && ticket == self->ticket_) self->Answered(key, team, found, asked);
    });
  });
}

// When the row could not be read the figures show nothing rather than figures of
// another player, and the failure is told once. The clicks made meanwhile are
// counted now, or told why not in one message.
void RowReader::Answered(const common::PlayerKey& key, const QString& team, const Found& found, int action) {
  // Cleared before the replay below, so the replayed clicks pass Defers and are done on the new
  // row instead of waiting again.
  reading_.reset();
  const std::vector<Deferred> early = std::exchange(early_, {});
  if (!found.read) {
    // Any failure but the busy one is put after ".\n", so kNotRead ends with the failure's own
    // message on a new line.
    unread_ = found.message == common::DatabaseBusyMessage ? kReadWhileHeld : ".\n" + found.message;
    // Told here only when nothing waited; otherwise SayWhyNotRead below covers the failure in its
    // one message.
    if (editor_.Lookups().Tells(action) && early.empty()) fw::MsgBox(found.message);
  } else {
    editor_.Lookups().failing = false;
    if (found.rowid)
      editor_.Loaded(LoadedRow{*found.rowid, key, team}, found.figures);
    else
      editor_.Gone(key);
  }
  if (early.empty()) return;
  // Only the first waiting action's word is used: two clicks then a reset give one "Nothing was
  // counted" message.
  if (!found.read || !found.rowid) return SayWhyNotRead(early.front().done);
  for (const Deferred& deferred : early) deferred.run();
}

bool RowReader::Defers(const char* done, std::function<void()> later) {
  if (!reading_) return false;
  early_.push_back({done, std::move(later)});
  return true;
}

void RowReader::SayWhyNotRead(const char* done) const {
  fw::MsgBox(unread_.isEmpty() ? kNotInDatabase.arg(done) : kNotRead.arg(done, unread_));
}

void RowReader::DropEarly(bool closing) {
  // Nothing is told unless a read is out and clicks waited for it; the waiting clicks are
  // discarded either way.
  if (!reading_ || std::exchange(early_, {}).empty()) return;
  fw::MsgBox((closing ? kClosedBeforeRead : kChosenBeforeRead).arg(reading_->Shown()));
}

}  // namespace stats_editors
