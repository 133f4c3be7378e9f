/*
 * Builds the Set Favorites form, where a team's short name, colours and venues, and the network
 * and sponsor lists, are edited. Opening it closes the set-up window, makes itself the current
 * window and fills the team, network and sponsor boxes, each behind a blank first row. Changing
 * the team text looks the team up and refills the form and venue grid; Tab moves from the short
 * name into the venues and down through their empty cells.
 */
#include "tallovar/shell/FormPieces.h"
#include "tallovar/shell/wdw_SetFavorites.h"

#include "common/ColorText.h"
#include "common/DbAction.h"
#include "common/NameLists.h"
#include "common/Schema.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Text.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/base/Scripts.h"

namespace {

using fw::Kind;

// A team without venues gets this many empty rows to type them into.
constexpr int kEmptyVenueRows = 20;

// Property sets for the 10-point labels and buttons the table below repeats.
fw::Props Text10(const char* text) { return {{"Text", text}, {"TextSize", 10}}; }
fw::Props Multiline10(const char* text) { return {{"Text", text}, {"TextSize", 10}, {"Multiline", true}}; }
fw::Props Caption10(const char* caption) { return {{"Caption", caption}, {"TextSize", 10}}; }

// LimitText caps the short name at 5 characters.
const fw::ControlSpec kControls[] = {
    {"StaticText1", Kind::Label, 16, 14, 272, 24,
     Multiline10("Add teams to your favorites list to make them easily accessible:")},
    {"edit_shortnamefavorite", Kind::EditField, 16, 102, 100, 22, {{"LimitText", 5}, {"TextSize", 10}}},
    {"ST2", Kind::Label, 252, 50, 61, 20, Text10("Team Name")},
    {"SNT", Kind::Label, 122, 104, 108, 20, Text10("Shortname")},
    {"ST3", Kind::Label, 17, 72, 233, 20, Text10("Used for Full-Screen and Commercial Graphic")},
    {"ST4", Kind::Label, 16, 129, 150, 20, Text10("Used for Scorebar and Infobar")},
    {"btn_addfavorite", Kind::PushButton, 207, 286, 95, 23, Caption10("Add to Favorites")},
    {"Separator2", Kind::Separator, 16, 320, 272, 1},
    {"SG5", Kind::Label, 252, 194, 82, 20, Text10("Venues")},
    {"lbox_venuefavorites",
     Kind::ListBox,
     25,
     194,
     224,
     85,
     {{"ColumnCount", 1}, {"GridLines", true}, {"ScrollBarVertical", true}, {"TextSize", 10}}},
    {"ch_defaultteam", Kind::CheckBox, 16, 288, 95, 20, Caption10("Default Team")},
    {"btn_homecolor", Kind::RoundRectangle, 16, 157, 25, 25, SwatchProps(kHomeDesignColor)},
    {"btn_awaycolor", Kind::RoundRectangle, 122, 157, 25, 25, SwatchProps(kAwayDesignColor)},
    {"SG51", Kind::Label, 52, 159, 64, 20, Text10("Home Color")},
    {"SG511", Kind::Label, 158, 159, 64, 20, Text10("Away Color")},
    {"cbx_networkname", Kind::ComboBox, 16, 337, 206, 20, {{"TextSize", 10}}},
    {"StaticText2", Kind::Label, 232, 338, 56, 27, Multiline10("Broadcast Network")},
    {"StaticText3", Kind::Label, 232, 388, 47, 20, Text10("Sponsors")},
    {"cbx_sponsorname", Kind::ComboBox, 16, 387, 206, 20, {{"TextSize", 10}}},
    {"ST31", Kind::Label, 16, 363, 233, 20, Text10("Used for Full-Screen and Commercial Graphic")},
    {"ST41", Kind::Label, 17, 411, 150, 20, Text10("Used for Infobar")},
    {"btn_removenetwork", Kind::BevelButton, 312, 339, 20, 18, Caption10("X")},
    {"btn_removenetwork1", Kind::BevelButton, 312, 389, 20, 18, Caption10("X")},
    {"btn_removenetwork2", Kind::BevelButton, 309, 287, 23, 20, Caption10("X")},
    {"btn_removenetwork11", Kind::BevelButton, 288, 389, 20, 18, Caption10("+")},
    {"btn_removenetwork12", Kind::BevelButton, 288, 339, 20, 18, Caption10("+")},
    {"cbx_teamname", Kind::ComboBox, 16, 48, 224, 20},
};

// Windows are told apart by their titles, letter case ignored.
fw::Window* OpenWindowTitled(const QString& title) {
  // Returns the first open window with that title, or nullptr when none is open.
  for (int i = 0; i < fw::WindowCount(); ++i)
    if (fw::SameText(fw::WindowAt(i)->Title(), title)) return fw::WindowAt(i);
  return nullptr;
}

}  // namespace

void wdw_SetFavorites::Layout() {
  // No menu bar of its own: the window shows the application's.
  ApplyRecord({.title = "Set Favorites", .width = 340, .height = 438});
}

void wdw_SetFavorites::CreateControls() {
  AddControls(kControls);
  Bind(&fw::EditField::KeyDown, "edit_shortnamefavorite", this, &wdw_SetFavorites::edit_shortnamefavorite_KeyDown);
  Bind(&fw::PushButton::Action, "btn_addfavorite", this, &wdw_SetFavorites::btn_addfavorite_Action);
  Bind(&fw::ListBox::CellKeyDown, "lbox_venuefavorites", this, &wdw_SetFavorites::lbox_venuefavorites_CellKeyDown);
  Bind(&fw::Shape::MouseDown, "btn_homecolor", this, &wdw_SetFavorites::btn_homecolor_MouseDown);
  Bind(&fw::Shape::MouseDown, "btn_awaycolor", this, &wdw_SetFavorites::btn_awaycolor_MouseDown);
  Bind(&fw::PushButton::Action, "btn_removenetwork", this, &wdw_SetFavorites::btn_removenetwork_Action);
  Bind(&fw::PushButton::Action, "btn_removenetwork1", this, &wdw_SetFavorites::btn_removenetwork1_Action);
  Bind(&fw::PushButton::Action, "btn_removenetwork2", this, &wdw_SetFavorites::btn_removenetwork2_Action);
  Bind(&fw::PushButton::Action, "btn_removenetwork11", this, &wdw_SetFavorites::btn_removenetwork11_Action);
  Bind(&fw::PushButton::Action, "btn_removenetwork12", this, &wdw_SetFavorites::btn_removenetwork12_Action);
  Bind(&fw::ComboBox::Change, "cbx_teamname", this, &wdw_SetFavorites::cbx_teamname_Change);
}

void wdw_SetFavorites::Event_Open() {
  // This form and the set-up window are not kept open together: opening this one closes the
  // set-up. It becomes Scripts::CurrentWindow, the window SubmitSport closes when a game starts.
  if (fw::Window* setup = OpenWindowTitled("Select Sport")) setup->Close();
  Scripts::CurrentWindow = this;
  ChangeSport().Enabled = true;
  Get<fw::ListBox>("lbox_venuefavorites").SetColumnType(0, 3);

  auto& team = Get<fw::ComboBox>("cbx_teamname");
  auto& network = Get<fw::ComboBox>(kNetworks.box);
  auto& sponsor = Get<fw::ComboBox>(kSponsors.box);
  // Each box starts with a blank row, the row that index 0 chooses below, so no name is
  // preselected.
  for (fw::ComboBox* box : {&team, &network, &sponsor}) box->AddRow("");

  // A list that cannot be read ends the opening there, its empty row not chosen.
  common::DbAction action;
  if (!AddNameRows(action, TeamListStatement(), {&team})) return;
  team.SetListIndex(0);
  if (!AddNameRows(action, kNetworks.ListStatement(), {&network})) return;
  network.SetListIndex(0);
  if (!AddNameRows(action, kSponsors.ListStatement(), {&sponsor})) return;
  sponsor.SetListIndex(0);
}

// Rebuilds one list with its blank row first; the blank row is chosen only when the read
// succeeded, otherwise no row is chosen.
void wdw_SetFavorites::Refill(common::DbAction& action, fw::ComboBox& box, const QString& sql) {
  box.DeleteAllRows();
  box.AddRow("");
  if (AddNameRows(action, sql, {&box})) box.SetListIndex(0);
}

// Runs at every change of the team text, typed or chosen: a stored team
// fills the form, any other name empties it.
void wdw_SetFavorites::cbx_teamname_Change() {
  common::DbAction action(lookups_);
  using namespace common;
  const QString name = Get<fw::ComboBox>("cbx_teamname").Text();
  auto& shortName = Get<fw::EditField>("edit_shortnamefavorite");
  auto& home = Get<fw::Shape>("btn_homecolor");
  auto& away = Get<fw::Shape>("btn_awaycolor");
  // Columns 1 to 3 are short name, home colour and away colour, in the select's order.
  auto team =
      action.Select(QString("Select %1,%2,%3 from %4 Where %5=?")
                        .arg(column::ShortName, column::HomeColor, column::AwayColor, table::Teams, column::TeamName),
                    {name});
  if (team && !team->Eof()) {
    shortName.SetText(team->Text(1));
    home.SetFillColor(ColorFromText(team->Text(2)));
    away.SetFillColor(ColorFromText(team->Text(3)));
  } else {
    shortName.SetText("");
    home.SetFillColor(kHomeDesignColor);
    away.SetFillColor(kAwayDesignColor);
  }
  // A database error returns here, before the grid is emptied, so the previous venues stay listed.
  if (!action.Check()) return;

  // A team may list thousands of venues: they are read where the select stands and
  // added to the list in one pass.
  auto& venues = Get<fw::ListBox>("lbox_venuefavorites");
  venues.DeleteAllRows();
  std::vector<QStringList> rows;
  const bool read = action.SelectEach(
      QString("Select %1 from %2 Where %3=? ORDER BY %1").arg(column::Venue, table::Venues, column::TeamName), {name},
      [&rows](const RowValues& row) { rows.push_back({row.Text(1)}); });
  // A failed read or a team with no venues gets the empty rows to type into; a team with 3 venues
  // gets exactly 3 rows and no empty ones.
  if (!read || rows.empty()) rows.assign(kEmptyVenueRows, {QString()});
  fw::AddRows(venues, std::move(rows));
  // Check runs after the rows are added, so a read error still leaves the empty rows in the grid.
  action.Check();
}

// The physical Tab key, not the key given, moves on into the first venue cell.
bool wdw_SetFavorites::edit_shortnamefavorite_KeyDown(const QString&) {
  // Any other key is passed on. Tab is kept from the edit field and starts editing cell (0,0) if
  // the grid has rows; with none it only moves the focus.
  if (!fw::AsyncKeyDown(fw::vk::Tab)) return false;
  auto& venues = Get<fw::ListBox>("lbox_venuefavorites");
  venues.SetFocus();
  if (venues.ListCount() > 0) venues.EditCell(0, 0);
  return true;
}

// Tab walks down through empty venue cells; above a filled cell or in the last
// row it ends the editing with the edited row chosen. It never adds a row.
bool wdw_SetFavorites::lbox_venuefavorites_CellKeyDown(int row, int column, const QString&) {
  if (!fw::AsyncKeyDown(fw::vk::Tab)) return false;
  auto& venues = Get<fw::ListBox>("lbox_venuefavorites");
  // With 20 rows, Tab in row 4 edits row 5 when row 5 is empty; if row 5 is filled, row 4 stays
  // chosen and editing ends, as it does in row 19. A row outside the grid changes nothing, but the
  // Tab is still kept.
  if (row < venues.ListCount() - 1 && venues.Cell(row + 1, column).isEmpty()) {
    venues.SetFocus();
    venues.SetListIndex(row + 1);
    venues.EditCell(row + 1, column);
  } else if (row < venues.ListCount()) {
    venues.SetFocus();
    venues.SetListIndex(row);
  }
  return true;
}

// As on the set-up window, each swatch's picker starts from that swatch's own colour.
bool wdw_SetFavorites::btn_homecolor_MouseDown(int, int) { return PickSwatchColor(Get<fw::Shape>("btn_homecolor")); }

bool wdw_SetFavorites::btn_awaycolor_MouseDown(int, int) { return PickSwatchColor(Get<fw::Shape>("btn_awaycolor")); }

// Keeps Change Sport enabled; RunChangeSport answers it by closing this window and showing the
// set-up window.
void wdw_SetFavorites::OnEnableMenuItems() { ChangeSport().Enabled = true; }
