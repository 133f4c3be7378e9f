// A statistics editor and the player table: the side's player list, the
// chosen player's row loaded by key, the figures counted and stored into
// exactly that row, and the reset. Every value is bound; the table comes from
// the sport whitelist and the columns from the fixed game columns.
#include <QVariantList>
#include <algorithm>

#include "common/Schema.h"
#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/Text.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/stats_editors/StatsEditor.h"

namespace {

const QString kRowGone =
    QStringLiteral("This player is no longer in the database as loaded, so the change was not stored.");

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
    DbAction action;
    auto players = ScoreConsole::ReadPlayers(action, table_, Team(), Positions());
    if (action.Connected()) action.Check();
    // Told once: the player, his figures and the row a click writes stay as they were.
    if (!players) return;
    listed_ = std::move(*players);
    for (const PlayerKey& player : listed_) box.AddRow(player.first + " " + player.last);
  }
  // The player handler runs once either way: choosing a row after a refill always
  // counts as a change.
  if (box.ListCount() == 0) {
    ScoreConsole::RunText(box, "");
    return;
  }
  int row = 0;
  while (row < box.ListCount() && box.List(row) != preferred_) ++row;
  box.SetListIndex(row < box.ListCount() ? row : 0);
}

void StatsEditor::cbx_editstatsplayer_TextChanged() {
  StorePending();
  if (ScoreConsole* console = Console()) console->Get<fw::ComboBox>("cbx_statsplayer").SetText(PlayerBox().Text());
  Load(ChosenKey(), Team());
  ScheduleRefresh();
}

// The first row of the key, by rowid. With no such row the figures read 0;
// when the row could not be read they show nothing rather than figures of
// another player. Either way no row is loaded, and arrows and reset change
// nothing.
void StatsEditor::Load(const common::PlayerKey& key, const QString& team) {
  using namespace common;
  row_.reset();
  QStringList columns;
  for (const Counter& counter : counters_) columns << counter.column;
  DbAction action(loads_);
  auto rows = action.Select(QString("SELECT rowid, %1 FROM %2 WHERE %3=? AND %4=? AND %5=? ORDER BY rowid LIMIT 1")
                                .arg(columns.join(", "), table_, column::FirstName, column::LastName, column::Team),
                            {key.first, key.last, team});
  if (action.Connected()) action.Check();
  if (!rows || rows->Eof()) {
    ShowAll(rows ? "0" : "");
    return;
  }
  row_ = LoadedRow{rows->Stored("rowid").Value().toLongLong(), key, team};
  for (const Counter& counter : counters_) ShowFigure(counter.text, rows->Integer(counter.column));
  ShowDerived();
}

void StatsEditor::Reload() {
  if (!row_) return;
  const LoadedRow row = *row_;
  Load(row.key, row.team);
}

StatsEditor::Write StatsEditor::WriteRow(const QStringList& columns, const QVariantList& values) {
  using namespace common;
  DbAction action;
  if (!action.Connected()) return Write::NotConnected;  // the operator has been told
  QStringList assignments;
  for (const QString& column : columns) assignments << column + "=?";
  QVariantList bound = values;
  bound << row_->rowid << row_->key.first << row_->key.last << row_->team;
  const bool done =
      action.Execute(QString("UPDATE %1 SET %2 WHERE rowid=? AND %3=? AND %4=? AND %5=?")
                         .arg(table_, assignments.join(", "), column::FirstName, column::LastName, column::Team),
                     bound);
  if (done && action.RowsChanged() == 1) return Write::Stored;
  if (done)
    fw::MsgBox(kRowGone);
  else
    action.Check();
  return Write::Refused;
}

void StatsEditor::Click(const stats_editors::ArrowRule& rule) {
  SetFocus();  // the space bar runs the clock while counting
  if (!row_) return;
  if (!pending_) {
    pending_.emplace();
    for (const char* text : ValueTexts()) pending_->before.emplace_back(text, Get<fw::Label>(text).Text());
  }
  const stats_editors::Figures before = ReadFigures();
  for (const auto& [text, value] : stats_editors::Count(before, rule))
    if (before.at(text) != value) Get<fw::Label>(text).SetText(QString::number(value));
  for (const char* text : rule.stored)
    if (std::find(pending_->stored.begin(), pending_->stored.end(), text) == pending_->stored.end())
      pending_->stored.push_back(text);
  storeTimer_.start();
}

void StatsEditor::StorePending() {
  storeTimer_.stop();
  if (!pending_) return;
  const Pending pending = std::move(*pending_);
  pending_.reset();
  if (!row_) return;
  QStringList columns;
  QVariantList values;
  for (const char* text : pending.stored) {
    columns << ColumnOf(text);
    values << Figure(text);
  }
  switch (WriteRow(columns, values)) {
    case Write::Stored:
      ScheduleRefresh();
      break;
    case Write::NotConnected:
      for (const auto& [text, shown] : pending.before) Get<fw::Label>(text).SetText(shown);
      break;
    case Write::Refused:
      Reload();
      break;
  }
}

void StatsEditor::btn_reset_Action() {
  SetFocus();
  StorePending();
  if (PlayerBox().Text().isEmpty() || !row_) return;
  const QStringList columns(common::GameStatColumns.begin(), common::GameStatColumns.end());
  switch (WriteRow(columns, QVariantList(columns.size(), 0))) {
    case Write::Stored:
      ShowAll("0");
      ScheduleRefresh();
      break;
    case Write::NotConnected:
      break;
    case Write::Refused:
      Reload();
      break;
  }
}

QString StatsEditor::ColumnOf(const char* text) const {
  for (const Counter& counter : counters_)
    if (qstrcmp(counter.text, text) == 0) return counter.column;
  throw fw::NilObjectException("No column is counted in " + QString(text));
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
