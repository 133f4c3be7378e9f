// The player statistics of the Stat Control group: the chosen team and
// player, the player list, the chosen player's row and the preview line.
// Every value is bound; table and column names come from the fixed lists.
#include "common/PlayerKey.h"
#include "common/Schema.h"
#include "framework/Controls.h"
#include "framework/Text.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/consoles/core/StatisticLines.h"
#include "tallovar/consoles/core/RunHandlers.h"

bool ScoreConsole::HomeStatsChosen() const { return Get<fw::RadioButton>("rbtn_statshome").Value(); }

QString ScoreConsole::StatsTeam() const { return HomeStatsChosen() ? Scripts::Home : Scripts::Away; }

QString ScoreConsole::StatsTeamCaption() const {
  return fw::Shown(Get<fw::RadioButton>(HomeStatsChosen() ? "rbtn_statshome" : "rbtn_statsaway").Caption());
}

QString ScoreConsole::ChosenPlayer() const { return Get<fw::ComboBox>("cbx_statsplayer").Text(); }

std::optional<std::vector<common::PlayerKey>> ScoreConsole::ReadPlayers(common::DbAction& action,
                                                                        const QString& table, const QString& team,
                                                                        const QStringList& positions) {
  using namespace common;
  QString sql =
      QString("SELECT %1, %2 FROM %3 WHERE %4=?").arg(column::FirstName, column::LastName, table, column::Team);
  QVariantList values{team};
  if (!positions.isEmpty()) {
    sql +=
        QString(" AND %1 COLLATE NOCASE IN (%2)").arg(column::Position, QStringList(positions.size(), "?").join(','));
    for (const QString& position : positions) values << position;
  }
  sql += QString(" ORDER BY %1 DESC, %2").arg(column::Starter, column::LastName);
  auto rows = action.Select(sql, values);
  if (!rows) return std::nullopt;
  std::vector<PlayerKey> players;
  for (; !rows->Eof(); rows->MoveNext()) players.push_back({rows->Text(1), rows->Text(2)});
  return players;
}

void ScoreConsole::RerunStoredOption() {
  static const char* const kLowerThird[] = {"rbtn_game", "rbtn_season", "rbtn_bio"};
  static const char* const kBar[] = {"rbtn_s1", "rbtn_s2", "rbtn_s3", "rbtn_s4", "rbtn_s5", "rbtn_s6"};
  const bool lowerThird = Get<fw::RadioButton>("rbtn_lowerthird").Value();
  for (const char* name : lowerThird ? std::span<const char* const>(kLowerThird) : std::span<const char* const>(kBar)) {
    if (auto& option = Get<fw::RadioButton>(name); option.Value()) {
      run_handler::RunOn(option);
      return;
    }
  }
}

void ScoreConsole::ListPlayers(const QString& table, const QString& team, const QStringList& positions) {
  auto& box = Get<fw::ComboBox>("cbx_statsplayer");
  box.DeleteAllRows();
  listed_.clear();
  {
    common::DbAction action(statsLookups_);
    if (auto players = ReadPlayers(action, table, team, positions)) listed_ = std::move(*players);
    for (const common::PlayerKey& player : listed_) box.AddRow(player.first + " " + player.last);
    action.Check();
  }
  // Choosing the first row after a refill always counts as a change.
  if (box.ListCount() > 0)
    box.SetListIndex(0);
  else
    run_handler::RunText(box, "");
}

void ScoreConsole::ListNoPlayers() {
  auto& box = Get<fw::ComboBox>("cbx_statsplayer");
  box.DeleteAllRows();
  listed_.clear();
  run_handler::RunText(box, "");
}

std::optional<QStringList> ScoreConsole::ReadChosenPlayer(const QString& table, const QStringList& columns,
                                                          bool* failed) {
  using namespace common;
  const PlayerKey key = ChosenPlayerKey(Get<fw::ComboBox>("cbx_statsplayer"), listed_);
  DbAction action(statsLookups_);
  auto rows = action.Select(QString("SELECT %1 FROM %2 WHERE %3=? AND %4=? AND %5=?")
                                .arg(columns.join(", "), table, column::FirstName, column::LastName, column::Team),
                            {key.first, key.last, StatsTeam()});
  const bool read = rows && !action.Failed() && action.Connected();
  // Nothing stale stands beside the failure while it is told.
  if (!read) SetPreview(QString());
  action.Check();
  if (failed) *failed = !read;
  if (!read || rows->Eof()) return std::nullopt;
  QStringList texts;
  for (int i = 1; i <= columns.size(); ++i) texts << rows->Text(i);
  return texts;
}

void ScoreConsole::SetPreview(const QString& line) {
  barPreview_.reset();
  Get<fw::Label>("txt_stats").SetText(fw::Literal(line));
}

void ScoreConsole::SetBarPreview(const QString& figure) {
  const QString player = ChosenPlayer();
  SetPreview(player + ": " + figure);
  barPreview_ = BarPreview{player, figure};
}

std::optional<QString> ScoreConsole::BarStatisticText(const QString& lead) const {
  if (!barPreview_) return std::nullopt;
  return statistic_lines::BarText(lead, barPreview_->player, StatsTeamCaption(), barPreview_->figure);
}

QString ScoreConsole::Preview() const { return fw::Shown(Get<fw::Label>("txt_stats").Text()); }

void ScoreConsole::rbtn_custom_Action() {
  run_handler::RunText(Get<fw::EditField>("edit_custom"), "");
  Find("edit_custom").SetVisible(true);
}

void ScoreConsole::edit_custom_TextChange() {
  const QString typed = Get<fw::EditField>("edit_custom").Text();
  const bool barLine = Get<fw::RadioButton>("rbtn_custom").Value() && Get<fw::RadioButton>("rbtn_dropdown").Value();
  if (barLine)
    SetBarPreview(typed);
  else
    SetPreview(typed);
}
