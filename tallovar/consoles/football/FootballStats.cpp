// Football players on air: the team and position that list the players, the
// chosen player's number and position, the preview line of each content
// option, and Stats, which puts the prepared statistic up as a lower third or
// in the information bar and takes it down. Figures come from the Football
// table; a player without a row previews 0 and puts nothing on air, a failed
// look-up shows nothing and puts nothing up, never the previous player's figures.
#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/RunHandlers.h"
#include "tallovar/consoles/core/StatisticLines.h"
#include "tallovar/consoles/football/FootballLines.h"
#include "tallovar/consoles/football/FootballRules.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/Lowerthird.h"
#include "tallovar/onair/SyncPopup.h"
#include "tallovar/onair/TextFitting.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

using namespace common;

const char* const kBarOptions[] = {"rbtn_s1", "rbtn_s2", "rbtn_s3", "rbtn_s4", "rbtn_s5", "rbtn_s6"};
const char* const kHeadings[] = {"txt_h1", "txt_h2", "txt_h3", "txt_h4"};
const char* const kValues[] = {"txt_s1", "txt_s2", "txt_s3", "txt_s4"};

template <size_t N>
QStringList First(const std::array<QString, N>& columns, size_t count) {
  return QStringList(columns.begin(), columns.begin() + count);
}

// Stored figures as whole numbers; a player without a row reads 0.
template <size_t N>
std::array<int32_t, N> Whole(const std::optional<QStringList>& row) {
  std::array<int32_t, N> values{};
  if (row)
    for (size_t i = 0; i < N; ++i) values[i] = fw::ToInt32(fw::Val(row->at(int(i))));
  return values;
}

}  // namespace

void wdw_ScoreControl_Football::BindStatistics() {
  using W = wdw_ScoreControl_Football;
  Bind(&fw::RadioButton::Action, "rbtn_statshome", this, &W::rbtn_statshome_Action);
  Bind(&fw::RadioButton::Action, "rbtn_statsaway", this, &W::ListPlayersOfPosition);
  BindChoice("cbx_statsplayer", this, &W::cbx_statsplayer_TextChanged);
  Bind(&fw::PopupMenu::Change, "popm_position", this, &W::popm_position_Change);
  Bind(&fw::RadioButton::Action, "rbtn_lowerthird", this, &W::rbtn_lowerthird_Action);
  Bind(&fw::RadioButton::Action, "rbtn_dropdown", this, &W::rbtn_dropdown_Action);
  Bind(&fw::RadioButton::Action, "rbtn_manual", this, &W::rbtn_manual_Action);
  Bind(&fw::RadioButton::Action, "rbtn_game", this, &W::rbtn_game_Action);
  Bind(&fw::RadioButton::Action, "rbtn_season", this, &W::rbtn_season_Action);
  Bind(&fw::RadioButton::Action, "rbtn_bio", this, &W::rbtn_bio_Action);
  for (int option = 1; option <= 6; ++option)
    Get<fw::RadioButton>(kBarOptions[option - 1]).Action = [this, option] { BarOption(option); };
}

// The list's rows stand for fixed sets of stored codes; any other text stands for none.
QStringList wdw_ScoreControl_Football::ListedPositions() const {
  const QString chosen = Get<fw::PopupMenu>("popm_position").Text();
  if (!football::kPositionRows.contains(chosen, Qt::CaseInsensitive)) return {};
  return common::SportNamed(table::Football).StoredPositions(chosen);
}

void wdw_ScoreControl_Football::ListPlayersOfPosition() {
  const QStringList positions = ListedPositions();
  if (positions.isEmpty())
    stats_.ListNone();
  else
    stats_.List(table::Football, stats_.Team(), positions);
}

// Choosing the home team also brings back the game lower third.
void wdw_ScoreControl_Football::rbtn_statshome_Action() {
  ListPlayersOfPosition();
  Get<fw::RadioButton>("rbtn_lowerthird").SetValue(true);
  Get<fw::RadioButton>("rbtn_game").SetValue(true);
}

void wdw_ScoreControl_Football::popm_position_Change() {
  const bool kicker = fw::SameText(Get<fw::PopupMenu>("popm_position").Text(), "K");
  Get<fw::RadioButton>("rbtn_s1").SetCaption(kicker ? "FGM-FGA" : "Comp/YDS");
  ListPlayersOfPosition();
}

// A player whose position could not be read shows no line: the figures would be
// laid out for another position, under headings that are not theirs.
void wdw_ScoreControl_Football::cbx_statsplayer_TextChanged() {
  bool failed = false;
  const auto key = stats_.ReadChosen(table::Football, {column::Number, column::Position}, &failed);
  Scripts::Number = key ? key->at(0) : QString();
  Scripts::Position = key ? key->at(1) : QString();
  if (failed)
    stats_.SetPreview(QString());
  else
    RerunOption();
}

// A new player re-runs the option that is on; the lower third's typed Custom
// keeps its text, the bar's Custom starts again with an empty one.
void wdw_ScoreControl_Football::RerunOption() {
  auto& custom = Get<fw::RadioButton>("rbtn_custom");
  if (custom.Value() && Get<fw::RadioButton>("rbtn_dropdown").Value())
    run_handler::RunOn(custom);
  else
    RerunStoredOption();
}

void wdw_ScoreControl_Football::rbtn_lowerthird_Action() {
  Find("edit_custom").SetVisible(false);
  Find("group_ddoptions").SetVisible(false);
  Find("group_lt").SetVisible(true);
  if (auto& game = Get<fw::RadioButton>("rbtn_game"); game.Value()) run_handler::RunOn(game);
}

// The bar always starts from its first figure.
void wdw_ScoreControl_Football::rbtn_dropdown_Action() {
  Find("group_lt").SetVisible(false);
  Find("group_ddoptions").SetVisible(true);
  run_handler::RunOn(Get<fw::RadioButton>("rbtn_s1"));
}

void wdw_ScoreControl_Football::rbtn_manual_Action() {
  Get<fw::RadioButton>("rbtn_lowerthird").SetValue(true);
  rbtn_custom_Action();
}

// The stored columns of the game or the season figures.
QStringList wdw_ScoreControl_Football::FigureColumns(bool season) {
  return season ? First(SeasonColumns, 8) : First(GameStatColumns, 7);
}

// The chosen player's game or season figures as read (none: a player without
// a row) as a line and as columns, by the position last copied.
wdw_ScoreControl_Football::Figures wdw_ScoreControl_Football::FiguresOf(bool season,
                                                                       const std::optional<QStringList>& row) const {
  if (season) {
    const auto figures = Whole<8>(row);
    return {football::SeasonLine(position, figures), football::SeasonColumns(position, figures)};
  }
  const auto figures = Whole<7>(row);
  return {football::GameLine(position, figures), football::GameColumns(position, figures)};
}

// Game, Season and Bio choose the lower third and show their line where the
// custom field stood, as on every console.
void wdw_ScoreControl_Football::LowerThirdLineChosen() {
  Get<fw::RadioButton>("rbtn_lowerthird").SetValue(true);
  Find("edit_custom").SetVisible(false);
}

// No player, no line: no figures of nobody.
bool wdw_ScoreControl_Football::NoPlayerLine() {
  if (!stats_.Player().isEmpty()) return false;
  stats_.SetPreview(QString());
  return true;
}

void wdw_ScoreControl_Football::FiguresPreview(bool season) {
  LowerThirdLineChosen();
  position = Scripts::Position;
  if (NoPlayerLine()) return;
  bool failed = false;
  const auto row = stats_.ReadChosen(table::Football, FigureColumns(season), &failed);
  stats_.SetPreview(failed ? QString() : FiguresOf(season, row).line);
}

void wdw_ScoreControl_Football::rbtn_bio_Action() {
  LowerThirdLineChosen();
  if (NoPlayerLine()) return;
  bool failed = false;
  const auto bio = stats_.ReadChosen(table::Football, statistic_lines::BioColumns(), &failed);
  stats_.SetPreview(failed ? QString() : statistic_lines::BioLine(statistic_lines::BioOf(bio.value_or(QStringList()))));
}

void wdw_ScoreControl_Football::BarOption(int option) {
  Find("edit_custom").SetVisible(false);
  if (NoPlayerLine()) return;
  bool failed = false;
  const auto figures = Whole<7>(stats_.ReadChosen(table::Football, First(GameStatColumns, 7), &failed));
  if (failed)
    stats_.SetPreview(QString());
  else
    stats_.SetBarPreview(football::BarFigure(option, Scripts::Position, figures));
}

void wdw_ScoreControl_Football::Stats() {
  boards_.EndForStatistic();
  if (Get<fw::RadioButton>("rbtn_lowerthird").Value())
    LowerThirdStats();
  else
    BarStats();
}

// The headings, the backdrop for their number, the arrangement, then the values.
void wdw_ScoreControl_Football::ShowColumns(const QStringList& headings, const QStringList& values) {
  wdw_Scoreboard& onAir = OnAir();
  for (int i = 0; i < headings.size(); ++i) onAir.Get<fw::Label>(kHeadings[i]).SetText(headings[i]);
  auto& lowerThird = onAir.Get<fw::Canvas>("lowerthird");
  lowerThird.SetBackdrop(headings.size() == 4 ? Pictures::lt_4() : Pictures::lt_3());
  Scripts::Lowerthird(lowerThird);
  for (int i = 0; i < headings.size(); ++i) onAir.Get<fw::Label>(kValues[i]).SetText(values.at(i));
  for (const char* value : kValues) Scripts::ResizeText(onAir.Get<fw::Label>(value), 24);
}

// A statistic in the bar goes back first, as a bar press takes a lower third
// down first; the next press puts up the other. A press never reverses a
// slide under way: it waits.
bool wdw_ScoreControl_Football::TookStatisticBarIn() {
  if (!bar_.StatisticIn()) return false;
  if (!bar_.Moving()) {
    bar_.Slide();
    SetCaption("btn_stats", caption::Show);
  }
  return true;
}

// Rebuilt on every press that puts it up; taking it down needs no database.
// No player puts up nothing but a typed line, and figures that could not be
// read (a player without a row, a failed look-up) nothing at all.
void wdw_ScoreControl_Football::LowerThirdStats() {
  if (TookStatisticBarIn()) return;
  wdw_Scoreboard& onAir = OnAir();
  auto& lowerThird = onAir.Get<fw::Canvas>("lowerthird");
  if (lowerThird.Visible()) {
    lowerThird.SetVisible(false);
    SetCaption("btn_stats", caption::Show);
    return;
  }
  const bool game = Get<fw::RadioButton>("rbtn_game").Value();
  const bool season = Get<fw::RadioButton>("rbtn_season").Value();
  if (stats_.Player().isEmpty() && !Get<fw::RadioButton>("rbtn_manual").Value()) return;
  // A line of text shows the chosen player's own position, as the figures do.
  if (!game && !season) position = Scripts::Position;
  if (game || season) {
    const auto row = stats_.ReadForAir(table::Football, FigureColumns(season));
    if (!row) return;
    const football::Columns columns = FiguresOf(season, row).columns;
    DressLowerThird(position, stats_.Player());
    ShowColumns(columns.headings, columns.values);
  } else {
    DressLowerThird(position, stats_.Player());
    lowerThird.SetBackdrop(Pictures::lt_basic());
    Scripts::Lowerthird(lowerThird);
    auto& bottom = onAir.Get<fw::Label>("txt_bot");
    bottom.SetText(fw::Literal(stats_.Preview()));
    Scripts::ResizeText(bottom, 24);
  }
  PutLowerThirdUp();
}

// One text in the bar at a time, and a press never reverses a slide under way.
void wdw_ScoreControl_Football::BarStats() {
  auto& lowerThird = OnAir().Get<fw::Canvas>("lowerthird");
  if (Reads("btn_stats", caption::Hide) && lowerThird.Visible()) {
    lowerThird.SetVisible(false);
    SetCaption("btn_stats", caption::Show);
    return;
  }
  if (bar_.Moving() || TookStatisticBarIn()) return;
  const std::optional<QString> text = stats_.BarText(Scripts::Position);
  if (!text) return;  // no statistic previewed: nothing goes out
  if (Reads("btn_hidescoreboard", caption::ShowScoreboard)) ShowScoreboard();
  if (!ClearRoomForBar()) return;
  OnAir().bartext = fw::Literal(*text);
  if (bar_.InUse()) {
    bar_.TakeIn();  // another text goes back; the statistic comes at the next press
    return;
  }
  bar_.Slide();
  SetCaption("btn_stats", caption::Hide);
}

void wdw_ScoreControl_Football::ShowPositionIn(fw::PopupMenu& list) const {
  Scripts::SyncPopup(list, Get<fw::PopupMenu>("popm_position"));
}

void wdw_ScoreControl_Football::FollowPosition(const fw::PopupMenu& list) {
  Scripts::SyncPopup(Get<fw::PopupMenu>("popm_position"), list);
}
