/*
 * Builds the set-up window and keeps its lists filled from the database. Opening it fills the
 * sport and period lists from fixed values, then reads the team and network lists, retrying on
 * namesAgain_ while the read fails. Only after the first successful read does a team-name change
 * look up the short name and colour, and for the home side the venues. Choosing a sport sets the
 * period text and whether stats can be reset; the game itself starts in SubmitSport.
 */
#include "tallovar/shell/wdw_SelectSport.h"

#include "common/ColorText.h"
#include "common/DbAction.h"
#include "common/NameLists.h"
#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/shell/FormPieces.h"
#include "tallovar/shell/Sports.h"

namespace {

using fw::Kind;

const fw::ControlSpec kControls[] = {
    {"StaticText1", Kind::Label, 9, 21, 129, 25, {{"Text", "Please Select Sport:"}, {"TextAlign", 1}}},
    {"pop_selectsport",
     Kind::PopupMenu,
     142,
     20,
     139,
     26,
     {{"InitialValue", "Basic"}, {"ListIndex", 0}, {"TabStop", true}}},
    {"StaticText3", Kind::Label, 51, 52, 80, 20, {{"Text", "Home Team:"}, {"TextAlign", 3}}},
    {"edit_home", Kind::ComboBox, 142, 51, 139, 20, {{"TextSize", 10}}},
    {"StaticText4", Kind::Label, 9, 76, 122, 20, {{"Text", "Scorebar Shortname:"}, {"TextAlign", 3}, {"TextSize", 10}}},
    {"edit_homeshort", Kind::EditField, 142, 78, 139, 22, {{"TextSize", 10}}},
    {"txt_period1", Kind::Label, 51, 132, 80, 20, {{"Text", "Away Team:"}, {"TextAlign", 3}}},
    {"edit_away", Kind::ComboBox, 142, 131, 139, 20, {{"TextSize", 10}}},
    {"txt_period11",
     Kind::Label,
     20,
     162,
     111,
     20,
     {{"Text", "Scorebar Shortname:"}, {"TextAlign", 3}, {"TextSize", 10}}},
    {"edit_awayshort", Kind::EditField, 142, 160, 139, 22, {{"TextSize", 10}}},
    {"btn_homecolor", Kind::RoundRectangle, 20, 50, 25, 25, SwatchProps(kHomeDesignColor)},
    {"btn_awaycolor", Kind::RoundRectangle, 20, 130, 25, 25, SwatchProps(kAwayDesignColor)},
    {"txt_period", Kind::Label, 31, 203, 100, 20, {{"Text", "Period Length:"}, {"TextAlign", 3}}},
    {"cbx_period", Kind::ComboBox, 144, 202, 137, 20, {{"TabStop", false}}},
    {"StaticText2", Kind::Label, 31, 243, 100, 20, {{"Text", "Venue:"}, {"TextAlign", 3}}},
    {"cbx_venue", Kind::ComboBox, 144, 242, 137, 20, {{"TextSize", 10}}},
    {"txt_network", Kind::Label, 9, 282, 122, 20, {{"Text", "Broadcast Network:"}, {"TextAlign", 3}}},
    {"cbx_network", Kind::ComboBox, 144, 281, 137, 20, {{"TextSize", 10}}},
    {"chk_resetstats",
     Kind::CheckBox,
     142,
     312,
     138,
     20,
     {{"Caption", "Reset In-Game Stats"}, {"TextSize", 10}, {"TabStop", true}}},
    {"btn_selectsport", Kind::BevelButton, 221, 344, 60, 22, {{"Caption", "Enter"}}},
};

// How often the lists are read again while the file cannot be read.
constexpr int kNamesAgainMs = 500;

// An empty box is left untouched, so a failed or empty read never selects an index that does not
// exist.
void SelectFirst(fw::ComboBox& box) {
  if (box.ListCount() > 0) box.SetListIndex(0);
}

}  // namespace

void wdw_SelectSport::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "Select Sport", .width = 294, .height = 375, .placement = 2});
}

void wdw_SelectSport::CreateControls() {
  AddControls(kControls);
  Bind(&fw::PopupMenu::Change, "pop_selectsport", this, &wdw_SelectSport::pop_selectsport_Change);
  Bind(&fw::ComboBox::Change, "edit_home", this, &wdw_SelectSport::edit_home_Change);
  Bind(&fw::ComboBox::Change, "edit_away", this, &wdw_SelectSport::edit_away_Change);
  Bind(&fw::ComboBox::KeyDown, "cbx_period", this, &wdw_SelectSport::cbx_period_KeyDown);
  Bind(&fw::Shape::MouseDown, "btn_homecolor", this, &wdw_SelectSport::btn_homecolor_MouseDown);
  Bind(&fw::Shape::MouseDown, "btn_awaycolor", this, &wdw_SelectSport::btn_awaycolor_MouseDown);
  Bind(&fw::PushButton::Action, "btn_selectsport", this, &wdw_SelectSport::btn_selectsport_Action);
  Bind(&fw::PopupMenu::KeyDown, "pop_selectsport", this, &wdw_SelectSport::pop_selectsport_KeyDown);
}

void wdw_SelectSport::Event_Open() {
  SetFocus();
  auto& sport = Get<fw::PopupMenu>("pop_selectsport");
  auto& period = Get<fw::ComboBox>("cbx_period");
  // The team and network lists are emptied as they are read.
  for (fw::RowList* list : std::initializer_list<fw::RowList*>{&sport, &Get<fw::ComboBox>("cbx_venue"), &period})
    list->DeleteAllRows();

  // The sport rows follow the table's order, so index 0 is its first row, Basic; the period list
  // starts at index 1, 15 minutes.
  for (const Sport& row : Sports()) sport.AddRow(row.name);
  sport.SetListIndex(0);
  for (const char* row : {"10", "15", "20", "30", "45"}) period.AddRow(row);
  period.SetListIndex(1);

  // Each tick reads the names again through fw::Guard; the first attempt runs at once, and the
  // timer only starts if that attempt fails.
  namesAgain_.setInterval(kNamesAgainMs);
  connect(&namesAgain_, &QTimer::timeout, this, [this] { fw::Guard([this] { ListNames(); }); });
  ListNames();
}

void wdw_SelectSport::Event_Close() { namesAgain_.stop(); }

void wdw_SelectSport::ListNames() {
  // A failed read starts the timer again, so the next tick retries the whole read.
  if (!ReadNames()) {
    namesAgain_.start();
    return;
  }
  namesAgain_.stop();
  // Set before the first rows are chosen below: edit_home_Change and edit_away_Change return at
  // once while it is false, so no look-up runs while the lists fill.
  FinishedAddingTeam = true;
  // What the operator typed meanwhile, or Change Sport wrote, stays.
  for (const char* name : {"edit_home", "edit_away", "cbx_network"})
    if (auto& box = Get<fw::ComboBox>(name); box.Text().isEmpty()) SelectFirst(box);
}

bool wdw_SelectSport::ReadNames() {
  using namespace common;
  auto& home = Get<fw::ComboBox>("edit_home");
  auto& away = Get<fw::ComboBox>("edit_away");
  auto& network = Get<fw::ComboBox>("cbx_network");
  // Each attempt empties all three boxes first, so a retry after a partial read does not list
  // names twice.
  for (fw::RowList* list : std::initializer_list<fw::RowList*>{&home, &away, &network}) list->DeleteAllRows();
  DbAction action(names_);
  // The && stops at the first failure, so networks are read only after the teams were. Teams with
  // the greater DefaultTeam value come first, then by name; both sides get the same list.
  return AddNameRows(
             action,
             QString("Select %1 from %2 Order by %3 DESC, %1").arg(column::TeamName, table::Teams, column::DefaultTeam),
             {&home, &away}) &&
         AddNameRows(action, QString("Select %1 from %2 Order by %1").arg(column::NetworkName, table::Network),
                     {&network});
}

// An unknown name leaves the form as it is. Otherwise the sport's period is written as text, e.g.
// Basketball puts "20" in cbx_period, and the reset box is unticked and disabled when the sport
// keeps no players.
void wdw_SelectSport::pop_selectsport_Change() {
  const Sport* sport = FindSport(Get<fw::PopupMenu>("pop_selectsport").Text());
  if (!sport) return;
  Get<fw::ComboBox>("cbx_period").SetText(QString::number(sport->periodMinutes));
  auto& reset = Get<fw::CheckBox>("chk_resetstats");
  if (!sport->Facts().KeepsPlayers()) {
    reset.SetValue(false);
    reset.SetEnabled(false);
  } else {
    reset.SetEnabled(true);
  }
}

bool wdw_SelectSport::LookUpTeam(common::DbAction& action, const QString& team, const QString& colourColumn,
                                 const char* shortField, const char* swatch) {
  using namespace common;
  const QString sql =
      QString("Select %1,%2 from %3 Where %4=?").arg(column::ShortName, colourColumn, table::Teams, column::TeamName);
  // Columns are counted from 1. A team with no row, or a failed select, leaves the short name and
  // colour as they were; the result comes from Check alone.
  if (auto rows = action.Select(sql, {team}); rows && !rows->Eof()) {
    Get<fw::EditField>(shortField).SetText(rows->Text(1));
    Get<fw::Shape>(swatch).SetFillColor(ColorFromText(rows->Text(2)));
  }
  return action.Check();
}

void wdw_SelectSport::edit_home_Change() {
  if (!FinishedAddingTeam) return;
  common::DbAction action(lookups_);
  const QString team = Get<fw::ComboBox>("edit_home").Text();
  // A database error returns before the venues are touched; otherwise the venue list is rebuilt
  // for this team, sorted, its first venue chosen, and left empty for a team with none.
  if (!LookUpTeam(action, team, common::column::HomeColor, "edit_homeshort", "btn_homecolor")) return;
  auto& venue = Get<fw::ComboBox>("cbx_venue");
  venue.DeleteAllRows();
  using namespace common;
  AddNameRows(action,
              QString("Select %1 from %2 Where %3=? ORDER BY %1").arg(column::Venue, table::Venues, column::TeamName),
              {&venue}, {team});
  SelectFirst(venue);
}

void wdw_SelectSport::edit_away_Change() {
  if (!FinishedAddingTeam) return;
  // Only the home team's change refills the venues; the away side gets its short name and colour
  // only.
  common::DbAction action(lookups_);
  LookUpTeam(action, Get<fw::ComboBox>("edit_away").Text(), common::column::AwayColor, "edit_awayshort",
             "btn_awaycolor");
}

// True holds the key back from the box. With Delete or Return physically down every key passes;
// otherwise a single digit passes, so "7" is typed while "a", "-" or a longer key name is held
// back.
bool wdw_SelectSport::cbx_period_KeyDown(const QString& key) {
  if (fw::AsyncKeyDown(fw::vk::Delete) || fw::AsyncKeyDown(fw::vk::Return)) return false;
  return key.size() != 1 || !QString("0123456789").contains(key);
}

bool wdw_SelectSport::btn_homecolor_MouseDown(int, int) { return PickSwatchColor(Get<fw::Shape>("btn_homecolor")); }

bool wdw_SelectSport::btn_awaycolor_MouseDown(int, int) { return PickSwatchColor(Get<fw::Shape>("btn_awaycolor")); }

// Enables the Set Favorites command whenever the menus are updated for this window.
void wdw_SelectSport::OnEnableMenuItems() { SetFavorites().Enabled = true; }
