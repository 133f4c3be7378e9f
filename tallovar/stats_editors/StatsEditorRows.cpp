// A statistics editor and the player table: the side's player list, and the
// chosen player's row loaded by key, into which the clicks are stored
// (StatsEditorStore.cpp). Every value is bound; the table comes from the sport
// whitelist and the columns from the fixed game columns.
#include <QPointer>
#include <QVariantList>
#include <algorithm>

#include "common/Schema.h"
#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/OperatorAction.h"
#include "framework/Text.h"
#include "framework/WorkQueue.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/RosterQueries.h"
#include "tallovar/consoles/core/StatsEditorConsole.h"
#include "tallovar/stats_editors/StatsEditor.h"
#include "tallovar/consoles/core/RunHandlers.h"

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

fw::ComboBox& StatsEditor::PlayerBox() const { return Get<fw::ComboBox>("cbx_editstatsplayer"); }

QString StatsEditor::Team() const {
  return Get<fw::RadioButton>("rbtn_editstatshome").Value() ? Scripts::Home : Scripts::Away;
}

// A row of the list stands for the names it was built from; only typed text
// is split at the blank.
common::PlayerKey StatsEditor::ChosenKey() const { return common::ChosenPlayerKey(PlayerBox(), listed_); }

void StatsEditor::ListPlayers() {
  using namespace common;
  StorePending();
  fw::ComboBox& box = PlayerBox();
  box.DeleteAllRows();
  listed_.clear();
  {
    DbAction action(Lookups());
    auto players = roster::ReadPlayers(action, table_, Team(), Positions());
    action.Check();
    // Told once: the player, his figures and the row a click writes stay as they were.
    if (!players) return;
    listed_ = std::move(*players);
    for (const PlayerKey& player : listed_) box.AddRow(player.Shown());
  }
  // The player handler runs once either way: choosing a row after a refill always
  // counts as a change.
  if (box.ListCount() == 0) {
    run_handler::RunText(box, "");
    return;
  }
  int row = 0;
  while (row < box.ListCount() && box.List(row) != preferred_) ++row;
  box.SetListIndex(row < box.ListCount() ? row : 0);
}

// Also when the player is chosen again: that reads his figures anew.
void StatsEditor::cbx_editstatsplayer_TextChanged() {
  StorePending();
  // The figures go blank before the console reads: no name stands beside another
  // player's figures while a failure is told.
  Load(ChosenKey(), Team());
  if (StatsEditorConsole* console = Console()) console->ChoosePlayer(PlayerBox().Text());
  ScheduleRefresh();
}

common::LookupOutage& StatsEditor::Lookups() {
  StatsEditorConsole* console = Console();
  return console ? console->StatsLookups() : loads_;
}

// The first row of the key, by rowid, read on the work queue after every store
// sent before. Until it is read the figures show nothing and no row is loaded:
// the arrows and the reset pressed meanwhile wait for it.
void StatsEditor::Load(const common::PlayerKey& key, const QString& team) {
  using namespace common;
  DropEarly(false);
  row_.reset();
  unanswered_.clear();  // their answers are for the row loaded before
  unread_.clear();
  loading_ = key;
  stores_ = std::make_shared<RowStores>();
  ShowAll("");
  QStringList columns;
  for (const Counter& counter : counters_) columns << counter.column;
  const QString sql = QString("SELECT rowid, %1 FROM %2 WHERE %3=? AND %4=? AND %5=? ORDER BY rowid LIMIT 1")
                          .arg(columns.join(", "), table_, column::FirstName, column::LastName, column::Team);
  const bool wait = !Lookups().failing;  // an outage already told is not waited for again
  fw::WorkQueue::Database().Post([self = QPointer<StatsEditor>(this), ticket = ++ticket_, sql, key, team, wait,
                                  count = int(columns.size()), asked = fw::OperatorAction::Current()] {
    Loaded loaded;
    DbAction action(DbAction::Untold{wait});
    auto rows = action.Select(sql, {key.first, key.last, team});
    loaded.read = rows && !action.Failed();
    if (!loaded.read) loaded.message = action.FailureMessage();
    if (loaded.read && !rows->Eof()) {
      loaded.rowid = rows->Stored("rowid").Value().toLongLong();
      for (int column = 2; column <= count + 1; ++column) loaded.figures.push_back(rows->Integer(column));
    }
    return fw::WorkQueue::Then([self, ticket, key, team, loaded, asked] {
      if (self && !self->IsClosing() && ticket == self->ticket_) self->ShowLoaded(key, team, loaded, asked);
    });
  });
}

// When the row could not be read the figures show nothing rather than figures of
// another player, and the failure is told once. The clicks made meanwhile are
// counted now, or told why not in one message.
void StatsEditor::ShowLoaded(const common::PlayerKey& key, const QString& team, const Loaded& loaded, int action) {
  loading_.reset();
  const std::vector<Deferred> early = std::exchange(early_, {});
  if (!loaded.read) {
    unread_ = loaded.message == common::DatabaseBusyMessage ? kReadWhileHeld : ".\n" + loaded.message;
    if (Lookups().Tells(action) && early.empty()) fw::MsgBox(loaded.message);
  } else {
    Lookups().failing = false;
    if (loaded.rowid) {
      row_ = LoadedRow{*loaded.rowid, key, team};
      stored_ = loaded.figures;
      ShowStored();
    } else {
      ShowGone(key);
    }
  }
  if (early.empty()) return;
  if (!row_) return SayWhyNotLoaded(early.front().done);
  for (const Deferred& deferred : early) deferred.run();
}

// No row carries the player: no figures show, and a listed player leaves the list.
void StatsEditor::ShowGone(const common::PlayerKey& key) {
  ShowAll("");
  for (size_t row = 0; row < listed_.size(); ++row)
    if (listed_[row].first == key.first && listed_[row].last == key.last) {
      PlayerBox().RemoveRow(int(row));
      listed_.erase(listed_.begin() + ptrdiff_t(row));
      return;
    }
}

void StatsEditor::DropEarly(bool closing) {
  if (!loading_ || std::exchange(early_, {}).empty()) return;
  fw::MsgBox((closing ? kClosedBeforeRead : kChosenBeforeRead).arg(loading_->Shown()));
}

void StatsEditor::Reload() {
  if (!row_) return;
  const LoadedRow row = *row_;
  Load(row.key, row.team);
}

void StatsEditor::SayWhyNotLoaded(const char* done) {
  fw::MsgBox(unread_.isEmpty() ? kNotInDatabase.arg(done) : kNotRead.arg(done, unread_));
}

bool StatsEditor::NotNow(const char* done, std::function<void()> later) {
  if (PlayerBox().Text().isEmpty()) return true;  // no player, nothing to do
  if (loading_) {
    early_.push_back({done, std::move(later)});
    return true;
  }
  if (!row_) SayWhyNotLoaded(done);
  return !row_;
}

std::vector<const char*> StatsEditor::ValueTexts() const {
  std::vector<const char*> texts;
  for (const Counter& counter : counters_) texts.push_back(counter.text);
  texts.insert(texts.end(), shownOnly_.begin(), shownOnly_.end());
  return texts;
}

stats_editors::Figures StatsEditor::ReadFigures() const {
  stats_editors::Figures figures;
  for (const char* text : ValueTexts()) figures[text] = Figure(text);
  return figures;
}

int StatsEditor::Figure(const char* text) const { return fw::ToInt32(fw::Val(Get<fw::Label>(text).Text())); }

void StatsEditor::ShowFigure(const char* text, int value) { Get<fw::Label>(text).SetText(QString::number(value)); }

void StatsEditor::ShowAll(const QString& text) {
  for (const char* name : ValueTexts()) Get<fw::Label>(name).SetText(text);
}
