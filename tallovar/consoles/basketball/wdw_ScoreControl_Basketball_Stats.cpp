// The Stat Control group: a team and a player of the roster, an option whose
// line the preview shows, and Stats, which puts the statistic on air as a
// lower third or in the information bar and takes it down again. Every line
// is built from the database afresh; a player without a row gives no line,
// never the previous player's figures.
#include "common/Schema.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/core/RunHandlers.h"
#include "tallovar/consoles/core/StatisticLines.h"
#include "tallovar/onair/Lowerthird.h"
#include "tallovar/onair/TextFitting.h"
#include "tallovar/onair/wdw_Scoreboard.h"

using basketball::BarStatistic;

namespace {

// The stats-bar options in the order they are re-run, each with its statistic.
struct BarOption {
  const char* radio;
  BarStatistic statistic;
};
const BarOption kBarOptions[] = {{"rbtn_s1", BarStatistic::Points},     {"rbtn_s2", BarStatistic::Fouls},
                                 {"rbtn_s3", BarStatistic::FreeThrows}, {"rbtn_s4", BarStatistic::Assists},
                                 {"rbtn_s5", BarStatistic::Rebounds},   {"rbtn_s6", BarStatistic::ThreePointers}};

const QString& Table() { return common::table::Basketball; }
QStringList GameColumns() { return {common::GameStatColumns.begin(), common::GameStatColumns.end()}; }
QStringList SeasonColumns() {
  const auto& season = common::SeasonColumns;
  return {season[0], season[1], season[2], season[3]};
}

}  // namespace

void wdw_ScoreControl_Basketball::BindStatistics() {
  using C = wdw_ScoreControl_Basketball;
  const auto radio = [this](const char* name, void (C::*handler)()) {
    Bind(&fw::RadioButton::Action, name, this, handler);
  };
  radio("rbtn_statshome", &C::rbtn_statshome_Action);
  radio("rbtn_statsaway", &C::rbtn_statsaway_Action);
  BindChoice("cbx_statsplayer", this, &C::cbx_statsplayer_TextChanged);
  radio("rbtn_lowerthird", &C::rbtn_lowerthird_Action);
  radio("rbtn_dropdown", &C::rbtn_dropdown_Action);
  for (const char* option : {"rbtn_game", "rbtn_season", "rbtn_bio"}) radio(option, &C::LowerThirdOption_Action);
  radio("rbtn_manual", &C::rbtn_manual_Action);
  for (const BarOption& option : kBarOptions)
    Get<fw::RadioButton>(option.radio).Action = [this, option] {
      Find("edit_custom").SetVisible(false);
      PreviewBar(option.statistic);
    };
}

bool wdw_ScoreControl_Basketball::On(const char* radio) const { return Get<fw::RadioButton>(radio).Value(); }

// Choosing the home team also brings the game lower third back.
void wdw_ScoreControl_Basketball::rbtn_statshome_Action() {
  stats_.List(Table(), Scripts::Home);
  Get<fw::RadioButton>("rbtn_lowerthird").SetValue(true);
  Get<fw::RadioButton>("rbtn_game").SetValue(true);
}

void wdw_ScoreControl_Basketball::rbtn_statsaway_Action() { stats_.List(Table(), Scripts::Away); }

void wdw_ScoreControl_Basketball::cbx_statsplayer_TextChanged() {
  using namespace common;
  const auto row = stats_.ReadChosen(Table(), {column::Number, column::Position});
  Scripts::Number = row ? row->at(0) : QString();
  Scripts::Position = row ? row->at(1) : QString();
  RefreshPreview();
}

void wdw_ScoreControl_Basketball::RefreshPreview() {
  if (On("rbtn_lowerthird")) {
    if (On("rbtn_game")) return PreviewGame();
    if (On("rbtn_season")) return PreviewSeason();
    if (On("rbtn_bio")) return PreviewBio();
    if (On("rbtn_manual")) return edit_custom_TextChange();
    return;
  }
  if (On("rbtn_custom")) return edit_custom_TextChange();
  for (const BarOption& option : kBarOptions)
    if (On(option.radio)) return PreviewBar(option.statistic);
}

// The lower-third groups and the preview of the option chosen there; the
// custom field shows only for the lower third's Custom.
void wdw_ScoreControl_Basketball::rbtn_lowerthird_Action() {
  Find("group_ddoptions").SetVisible(false);
  Find("group_lt").SetVisible(true);
  Find("edit_custom").SetVisible(On("rbtn_manual"));
  RefreshPreview();
  Get<fw::Label>("txt_statplayer").SetText("Player");
}

// The stats bar always starts on Points.
void wdw_ScoreControl_Basketball::rbtn_dropdown_Action() {
  Find("group_lt").SetVisible(false);
  Find("group_ddoptions").SetVisible(true);
  run_handler::RunOn(Get<fw::RadioButton>("rbtn_s1"));
  Get<fw::Label>("txt_statplayer").SetText("Player");
}

// Game, Season and Bio: the lower third's handler builds the chosen line.
void wdw_ScoreControl_Basketball::LowerThirdOption_Action() { run_handler::RunOn(Get<fw::RadioButton>("rbtn_lowerthird")); }

// Each choice of a Custom empties the field for a new text.
void wdw_ScoreControl_Basketball::rbtn_manual_Action() {
  Get<fw::EditField>("edit_custom").SetText("");
  run_handler::RunOn(Get<fw::RadioButton>("rbtn_lowerthird"));
}

std::optional<basketball::GameCounts> wdw_ScoreControl_Basketball::ReadGameCounts() {
  const auto row = stats_.ReadChosen(Table(), GameColumns());
  if (!row) return std::nullopt;
  return basketball::GameCountsFrom(*row);
}

std::optional<basketball::SeasonTotals> wdw_ScoreControl_Basketball::ReadSeasonTotals() {
  const auto row = stats_.ReadChosen(Table(), SeasonColumns());
  if (!row) return std::nullopt;
  return basketball::SeasonTotalsFrom(*row);
}

void wdw_ScoreControl_Basketball::PreviewGame() {
  const auto counts = ReadGameCounts();
  stats_.SetPreview(counts ? basketball::GameLine(*counts) : QString());
}

void wdw_ScoreControl_Basketball::PreviewSeason() {
  const auto totals = ReadSeasonTotals();
  stats_.SetPreview(totals ? basketball::SeasonLine(*totals) : QString());
}

void wdw_ScoreControl_Basketball::PreviewBio() {
  const auto row = stats_.ReadChosen(Table(), statistic_lines::BioColumns());
  stats_.SetPreview(row ? statistic_lines::BioLine(statistic_lines::BioOf(*row)) : QString());
}

void wdw_ScoreControl_Basketball::PreviewBar(BarStatistic statistic) {
  const auto counts = ReadGameCounts();
  if (counts)
    stats_.SetBarPreview(basketball::BarValue(statistic, *counts));
  else
    stats_.SetPreview(QString());
}

// Ends the boards first; with "Hide" it takes down what it put up, whatever
// the form radios now say.
void wdw_ScoreControl_Basketball::Stats() {
  boards_.EndForStatistic();
  if (Reads("btn_stats", caption::Hide))
    TakeDownStatistic();
  else if (On("rbtn_lowerthird"))
    PutUpLowerThird();
  else
    SendStatisticBar();
}

void wdw_ScoreControl_Basketball::TakeDownStatistic() {
  if (statistic_ == OnAirForm::Bar) {
    if (bar_.Moving()) return;  // the press waits for the slide under way
    bar_.Slide();
  } else {
    OnAir().Get<fw::Canvas>("lowerthird").SetVisible(false);
  }
  SetCaption("btn_stats", caption::Show);
  statistic_ = OnAirForm::None;
}

// Game and Season read the player's figures afresh, Bio and Custom take the
// preview line; a player without a row puts nothing up, and is told.
void wdw_ScoreControl_Basketball::PutUpLowerThird() {
  fw::PicturePtr backdrop = Pictures::lt_4();
  QStringList headings, values;
  const QString line = stats_.Preview();
  if (On("rbtn_bio") || On("rbtn_manual")) {
    if (On("rbtn_bio") && line.isEmpty()) return;
    backdrop = Pictures::lt_basic();
  } else if (On("rbtn_game")) {
    const auto row = stats_.ReadForAir(Table(), GameColumns());
    if (!row) return;
    headings = {"FGM - FGA", "PTS", "ASST", "REB"};
    values = basketball::GameValues(basketball::GameCountsFrom(*row));
  } else if (On("rbtn_season")) {
    const auto row = stats_.ReadForAir(Table(), SeasonColumns());
    if (!row) return;
    headings = {"GP", "PTS", "ASST", "REB"};
    values = basketball::SeasonValues(basketball::SeasonTotalsFrom(*row));
  } else {
    return;
  }

  wdw_Scoreboard& onAir = OnAir();
  const auto write = [&onAir](const QString& name, const QString& text, bool fitted) {
    auto& label = onAir.Get<fw::Label>(name);
    label.SetText(fw::Literal(text));
    if (fitted) Scripts::ResizeText(label, 24);
  };
  DressLowerThird(Scripts::Number, stats_.Player());

  auto& lowerThird = onAir.Get<fw::Canvas>("lowerthird");
  lowerThird.SetBackdrop(backdrop);
  // The headings are fitted and placed by the layout; the values follow it.
  for (int i = 0; i < headings.size(); ++i) write("txt_h" + QString::number(i + 1), headings[i], false);
  Scripts::Lowerthird(lowerThird);
  for (int i = 0; i < values.size(); ++i) write("txt_s" + QString::number(i + 1), values[i], true);
  if (headings.isEmpty()) write("txt_bot", line, true);

  PutLowerThirdUp();
  statistic_ = OnAirForm::LowerThird;
}

// The preview line goes into the bar with the player's number and team,
// unless the sponsor or the timeouts hold the bar, or there is no line.
void wdw_ScoreControl_Basketball::SendStatisticBar() {
  if (bar_.SponsorOut() || bar_.TimeoutsIn() || bar_.Moving()) return;
  const std::optional<QString> text = stats_.BarText(Scripts::Number.isEmpty() ? QString() : "#" + Scripts::Number);
  if (!text) return;
  if (Reads("btn_hidescoreboard", caption::ShowScoreboard)) ShowScoreboard();
  ClearRoomForBar();
  OnAir().bartext = fw::Literal(*text);
  SetCaption("btn_stats", caption::Hide);
  statistic_ = OnAirForm::Bar;
  bar_.Slide();
}
