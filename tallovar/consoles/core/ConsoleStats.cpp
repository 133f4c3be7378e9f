/*
 * Reads and drives the console's statistics controls by name: the team radios, the player box and
 * the preview line. List and ListNone refill cbx_statsplayer, and listed_ keeps the stored names
 * behind each row, so ReadChosen looks up the row by those names rather than by the shown text.
 * SetPreview always drops barPreview_, and SetBarPreview sets it again afterwards, so BarText
 * answers only for a preview built as a bar statistic. Both list and row look-ups go through
 * DbAction on the shared lookups_ state.
 */
#include "tallovar/consoles/core/ConsoleStats.h"

#include <span>

#include "common/Schema.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/RosterQueries.h"
#include "tallovar/consoles/core/RunHandlers.h"
#include "tallovar/consoles/core/StatisticLines.h"

bool ConsoleStats::HomeChosen() const { return console_.Get<fw::RadioButton>("rbtn_statshome").Value(); }

QString ConsoleStats::Team() const { return HomeChosen() ? Scripts::Home : Scripts::Away; }

QString ConsoleStats::TeamCaption() const {
  return fw::Shown(console_.Get<fw::RadioButton>(HomeChosen() ? "rbtn_statshome" : "rbtn_statsaway").Caption());
}

QString ConsoleStats::Player() const { return console_.Get<fw::ComboBox>("cbx_statsplayer").Text(); }

void ConsoleStats::RerunStoredOption() {
  static const char* const kLowerThird[] = {"rbtn_game", "rbtn_season", "rbtn_bio"};
  static const char* const kBar[] = {"rbtn_s1", "rbtn_s2", "rbtn_s3", "rbtn_s4", "rbtn_s5", "rbtn_s6"};
  const bool lowerThird = console_.Get<fw::RadioButton>("rbtn_lowerthird").Value();
  // Only the group picked by rbtn_lowerthird is searched. The first option found on is run through
  // RunOn so its handler fires even though it is already on; when none is on, nothing runs.
  for (const char* name : lowerThird ? std::span<const char* const>(kLowerThird) : std::span<const char* const>(kBar)) {
    if (auto& option = console_.Get<fw::RadioButton>(name); option.Value()) {
      run_handler::RunOn(option);
      return;
    }
  }
}

void ConsoleStats::List(const QString& table, const QString& team, const QStringList& positions) {
  auto& box = console_.Get<fw::ComboBox>("cbx_statsplayer");
  box.DeleteAllRows();
  // listed_ is cleared before the read, so a failed read leaves both the box and the names empty
  // and still in step.
  listed_.clear();
  {
    common::DbAction action(lookups_);
    if (auto players = roster::ReadPlayers(action, table, team, positions)) listed_ = std::move(*players);
    // Rows are added in listed_'s order, so row i of the box stands for listed_[i].
    for (const common::PlayerKey& player : listed_) box.AddRow(player.Shown());
    action.Check();
  }
  // Choosing the first row after a refill always counts as a change.
  if (box.ListCount() > 0)
    box.SetListIndex(0);
  else
    run_handler::RunText(box, "");
}

void ConsoleStats::ListNone() {
  auto& box = console_.Get<fw::ComboBox>("cbx_statsplayer");
  box.DeleteAllRows();
  listed_.clear();
  run_handler::RunText(box, "");
}

std::optional<QStringList> ConsoleStats::ReadChosen(const QString& table, const QStringList& columns, bool* failed) {
  using namespace common;
  const PlayerKey key = ChosenPlayerKey(console_.Get<fw::ComboBox>("cbx_statsplayer"), listed_);
  DbAction action(lookups_);
  auto rows = action.Select(QString("SELECT %1 FROM %2 WHERE %3=? AND %4=? AND %5=?")
                                .arg(columns.join(", "), table, column::FirstName, column::LastName, column::Team),
                            {key.first, key.last, Team()});
  // A read counts only when Select returned rows and the action neither failed nor lost its
  // connection.
  const bool read = rows && !action.Failed() && action.Connected();
  // Nothing stale stands beside the failure while it is told.
  if (!read) SetPreview(QString());
  action.Check();
  // failed is set whether or not a row matched, so a caller can tell no matching row (false) from
  // a failed statement (true).
  if (failed) *failed = !read;
  if (!read || rows->Eof()) return std::nullopt;
  QStringList texts;
  // Result columns are numbered from 1, in the order they were asked for.
  for (int i = 1; i <= columns.size(); ++i) texts << rows->Text(i);
  return texts;
}

std::optional<QStringList> ConsoleStats::ReadForAir(const QString& table, const QStringList& columns) {
  bool failed = false;
  auto row = ReadChosen(table, columns, &failed);
  if (row) return row;
  // Both a missing row and a failure clear the preview; only a missing row for a named player gets
  // a message here.
  SetPreview(QString());
  // With no player chosen (a team without players) nothing was to go up.
  if (!failed && !Player().trimmed().isEmpty())
    fw::MsgBox(QString("Nothing was put on air: %1 is not in the database.").arg(Player()));
  return std::nullopt;
}

void ConsoleStats::SetPreview(const QString& line) {
  // Any plain preview forgets the bar statistic, so BarText returns none until SetBarPreview runs
  // again.
  barPreview_.reset();
  console_.Get<fw::Label>("txt_stats").SetText(fw::Literal(line));
}

void ConsoleStats::SetBarPreview(const QString& figure) {
  const QString player = Player();
  SetPreview(player + ": " + figure);
  // Stored after SetPreview, which would otherwise reset it straight away.
  barPreview_ = BarPreview{player, figure};
}

std::optional<QString> ConsoleStats::BarText(const QString& lead) const {
  if (!barPreview_) return std::nullopt;
  return statistic_lines::BarText(lead, barPreview_->player, TeamCaption(), barPreview_->figure);
}

QString ConsoleStats::Preview() const { return fw::Shown(console_.Get<fw::Label>("txt_stats").Text()); }

void ConsoleStats::CustomChosen() {
  run_handler::RunText(console_.Get<fw::EditField>("edit_custom"), "");
  console_.Find("edit_custom").SetVisible(true);
}

void ConsoleStats::StatsBarLeft() { console_.Find("edit_custom").SetVisible(false); }

void ConsoleStats::CustomTyped() {
  const QString typed = console_.Get<fw::EditField>("edit_custom").Text();
  // The typed text becomes a bar statistic, led by the player's name, only while both the Custom
  // and the dropdown radios are on; otherwise it is the preview line exactly as typed.
  const bool barLine = console_.Get<fw::RadioButton>("rbtn_custom").Value() &&
                       console_.Get<fw::RadioButton>("rbtn_dropdown").Value();
  if (barLine)
    SetBarPreview(typed);
  else
    SetPreview(typed);
}
