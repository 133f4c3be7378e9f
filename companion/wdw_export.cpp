/*
 * Lays out the player entry window on two tab pages: a manual form with its queue, and a CSV
 * import whose queue is split over two lists. CreateControls builds the controls from kControls
 * and binds their handlers. Event_Open reads the chosen sport from the application, fills the year
 * and state lists, and sets the queues' columns and headings through SportsSpecific. It then
 * starts FillTeams. sport_ must be set before SportsSpecific and FillTeams, which both read it.
 * The team list may arrive later, while another program holds the database file.
 */
#include "companion/wdw_export.h"

#include "common/DbAction.h"
#include "common/NameLists.h"
#include "common/Schema.h"
#include "companion/Rostavel.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"

namespace rostavel {
namespace {

using fw::Kind;

// Every control on a page names this panel and one of the two page indices below.
const QString kTabs = "tab_stats";
constexpr int kManual = 0;
constexpr int kCsv = 1;

// Event_Open adds these from the second entry on; the first is the same text as the combo box's
// InitialValue in kControls.
const QStringList kYears = {"Fr.", "So.", "Jr.", "Sr."};
const QStringList kStates = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL",
                             "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT",
                             "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI",
                             "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};

// One width for each column of the manual queue. SportsSpecific applies them again once the column
// count is set to the sport's field count.
const QString kManualWidths =
    "100,100, 50, 100, 50, 50, 50,50,100,50,100,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50";

// Small property builders for kControls; Text defaults to size 10.
fw::Props Text(const char* text, int size = 10) { return {{"Text", text}, {"TextSize", size}}; }
fw::Props Limit(int characters) { return {{"TextSize", 10}, {"LimitText", characters}}; }
fw::Props Caption(const char* caption, int size) { return {{"Caption", caption}, {"TextSize", size}}; }
fw::Props List(int columns, bool heading, int size) {
  return {{"ColumnCount", columns}, {"HasHeading", heading}, {"GridLines", true}, {"TextSize", size}};
}

// Window coordinates, also for the controls on the tab panel's two pages.
const fw::ControlSpec kControls[] = {
    {"tab_stats", Kind::TabPanel, 18, 6, 737, 467, {{"Tabs", QStringList{"Manual Input", "CSV Import"}}}},
    {"edit_impfirstname", Kind::EditField, 32, 59, 152, 22, Limit(0), kTabs, kManual},
    {"edit_implastname", Kind::EditField, 193, 59, 152, 22, Limit(0), kTabs, kManual},
    {"edit_impnum", Kind::EditField, 357, 59, 45, 22, Limit(2), kTabs, kManual},
    {"popm_impposition", Kind::PopupMenu, 421, 61, 66, 20, {{"TextSize", 10}}, kTabs, kManual},
    {"cbx_impteam", Kind::ComboBox, 495, 59, 186, 20, {{"TextSize", 10}}, kTabs, kManual},
    {"edit_impheight", Kind::EditField, 32, 126, 42, 19, Limit(2), kTabs, kManual},
    {"edit_impweight", Kind::EditField, 101, 126, 42, 19, Limit(3), kTabs, kManual},
    {"cbx_impyear", Kind::ComboBox, 169, 125, 52, 20, {{"TextSize", 10}, {"InitialValue", "Fr."}}, kTabs, kManual},
    {"edit_imphometown", Kind::EditField, 32, 173, 103, 19, Limit(0), kTabs, kManual},
    {"edit_impschool", Kind::EditField, 218, 173, 115, 19, Limit(0), kTabs, kManual},
    {"lbox_snstats", Kind::ListBox, 357, 127, 256, 105, List(2, false, 11), kTabs, kManual},
    {"btn_remove", Kind::BevelButton, 36, 446, 107, 20, Caption("Remove Selected", 12), kTabs, kManual},
    {"btn_import", Kind::BevelButton, 607, 446, 130, 20, Caption("Export Queue to DB", 12), kTabs, kManual},
    {"txt_s111", Kind::Label, 425, 41, 62, 20, Text("Position"), kTabs, kManual},
    {"txt_s1111", Kind::Label, 32, 41, 63, 20, Text("First Name"), kTabs, kManual},
    {"txt_s11112", Kind::Label, 494, 41, 62, 20, Text("Team"), kTabs, kManual},
    {"txt_s11113", Kind::Label, 32, 89, 62, 17, Text("Biography", 12), kTabs, kManual},
    {"lbox_manstats", Kind::ListBox, 36, 256, 701, 180, List(25, true, 9), kTabs, kManual},
    {"txt_s11115", Kind::Label, 358, 41, 44, 20, Text("#"), kTabs, kManual},
    {"txt_s1111311", Kind::Label, 101, 108, 42, 17, Text("Weight"), kTabs, kManual},
    {"txt_s11113111", Kind::Label, 32, 152, 53, 17, Text("Hometown"), kTabs, kManual},
    {"txt_s111131111", Kind::Label, 147, 151, 53, 17, Text("State"), kTabs, kManual},
    {"txt_s11113113", Kind::Label, 169, 104, 46, 17, Text("Year"), kTabs, kManual},
    {"btn_reset", Kind::BevelButton, 628, 193, 94, 20, Caption("Reset Form", 0), kTabs, kManual},
    {"btn_clear", Kind::BevelButton, 155, 446, 86, 20, Caption("Clear Queue", 12), kTabs, kManual},
    {"txt_impstat12", Kind::Label, 358, 93, 78, 15, Text("Season Stats", 12), kTabs, kManual},
    {"txt_s111132", Kind::Label, 193, 41, 63, 20, Text("Last Name"), kTabs, kManual},
    {"btn_load", Kind::BevelButton, 40, 32, 100, 22, Caption("Import CSV", 12), kTabs, kCsv},
    {"btn_export", Kind::BevelButton, 594, 429, 141, 22, Caption("Export Queue to DB", 12), kTabs, kCsv},
    {"lbox_csvstats", Kind::ListBox, 432, 63, 308, 342, List(25, true, 10), kTabs, kCsv},
    {"lbox_bio", Kind::ListBox, 32, 63, 399, 330, List(5, true, 10), kTabs, kCsv},
    {"StaticText1", Kind::Label, 359, 107, 100, 20, Text("Statistic"), kTabs, kManual},
    {"txt_s111131112", Kind::Label, 32, 108, 63, 17, Text("Height (in.)"), kTabs, kManual},
    {"txt_s111131113", Kind::Label, 218, 152, 84, 17, Text("Former School"), kTabs, kManual},
    {"cbx_impstate", Kind::ComboBox, 147, 173, 53, 20, {{"TextSize", 10}, {"InitialValue", "AL"}}, kTabs, kManual},
    {"PushButton1",
     Kind::PushButton,
     621,
     129,
     106,
     20,
     {{"Caption", "Add to Queue"}, {"Default", true}, {"TextSize", 0}},
     kTabs,
     kManual},
    {"ch_clearform",
     Kind::CheckBox,
     623,
     157,
     100,
     31,
     {{"Caption", "Clear Form After Player Added"}, {"Value", true}, {"TextSize", 9}},
     kTabs,
     kManual},
    {"StaticText2", Kind::Label, 36, 402, 130, 20, Text("Double-click cell to edit"), kTabs, kCsv},
    {"ch_starter",
     Kind::CheckBox,
     691,
     60,
     57,
     20,
     {{"Caption", "Starter"}, {"Value", true}, {"TextSize", 10}},
     kTabs,
     kManual},
};

// Gives every column the type that the statistic list's value column gets in Event_Open. It is
// used on the CSV queue's lists, whose label tells the operator to double-click a cell to edit it.
void MakeAllColumnsEditable(fw::ListBox& list) {
  for (int column = 0; column < list.ColumnCount(); ++column) list.SetColumnType(column, 3);
}

}  // namespace

void wdw_export::Layout() {
  ApplyRecord({.title = "Add Player Information", .width = 768, .height = 487, .placement = 2});
}

void wdw_export::CreateControls() {
  AddControls(kControls);
  Get<fw::ListBox>("lbox_snstats").Apply("ColumnWidths", "150");
  // SportsSpecific sets the manual queue's count, headings and widths again once the sport is
  // known; these are its starting widths.
  Get<fw::ListBox>("lbox_manstats").Apply("ColumnWidths", kManualWidths);
  Get<fw::ListBox>("lbox_bio").Apply("ColumnWidths", "100,100, 50, 100, 50");
  fw::SetScrollBars(Get<fw::ListBox>("lbox_snstats"), false, true);
  fw::SetScrollBars(Get<fw::ListBox>("lbox_bio"), false, false);  // the list beside it shows its place
  // A player's two halves stay side by side.
  fw::ScrollTogether(Get<fw::ListBox>("lbox_bio"), Get<fw::ListBox>("lbox_csvstats"));
  fw::SetAutoComplete(Get<fw::ComboBox>("cbx_impyear"), true);
  fw::SetAutoComplete(Get<fw::ComboBox>("cbx_impstate"), true);
  // The position menu, the buttons and the check boxes are left out of this order, and the lists
  // come after the form fields.
  SetTabOrder({"edit_impfirstname", "edit_implastname", "edit_impnum", "cbx_impteam", "edit_impheight",
               "edit_impweight", "cbx_impyear", "edit_imphometown", "cbx_impstate", "edit_impschool", "lbox_snstats",
               "lbox_manstats", "lbox_csvstats", "lbox_bio"});

  // Each handler is tied to its control by the name given in kControls, so a renamed control must
  // be renamed here as well.
  Bind(&fw::EditField::KeyDown, "edit_impfirstname", this, &wdw_export::edit_impfirstname_KeyDown);
  Bind(&fw::EditField::KeyDown, "edit_implastname", this, &wdw_export::edit_implastname_KeyDown);
  Bind(&fw::EditField::KeyDown, "edit_impnum", this, &wdw_export::edit_impnum_KeyDown);
  Bind(&fw::ComboBox::KeyDown, "cbx_impteam", this, &wdw_export::cbx_impteam_KeyDown);
  Bind(&fw::EditField::KeyDown, "edit_impheight", this, &wdw_export::edit_impheight_KeyDown);
  Bind(&fw::EditField::KeyDown, "edit_impweight", this, &wdw_export::edit_impweight_KeyDown);
  Bind(&fw::EditField::KeyDown, "edit_imphometown", this, &wdw_export::edit_imphometown_KeyDown);
  Bind(&fw::EditField::KeyDown, "edit_impschool", this, &wdw_export::edit_impschool_KeyDown);
  Bind(&fw::ListBox::CellKeyDown, "lbox_snstats", this, &wdw_export::lbox_snstats_CellKeyDown);
  Bind(&fw::PushButton::Action, "btn_remove", this, &wdw_export::btn_remove_Action);
  Bind(&fw::PushButton::Action, "btn_import", this, &wdw_export::btn_import_Action);
  Bind(&fw::PushButton::Action, "btn_reset", this, &wdw_export::btn_reset_Action);
  Bind(&fw::PushButton::Action, "btn_clear", this, &wdw_export::btn_clear_Action);
  Bind(&fw::PushButton::Action, "btn_load", this, &wdw_export::btn_load_Action);
  Bind(&fw::PushButton::Action, "btn_export", this, &wdw_export::btn_export_Action);
  Bind(&fw::ListBox::CellKeyDown, "lbox_csvstats", this, &wdw_export::lbox_csvstats_CellKeyDown);
  Bind(&fw::ListBox::CellKeyDown, "lbox_bio", this, &wdw_export::lbox_bio_CellKeyDown);
  Bind(&fw::ComboBox::KeyDown, "cbx_impstate", this, &wdw_export::cbx_impstate_KeyDown);
  Bind(&fw::ComboBox::Change, "cbx_impstate", this, &wdw_export::cbx_impstate_TextChanged);
  Bind(&fw::PushButton::Action, "PushButton1", this, &wdw_export::PushButton1_Action);
}

void wdw_export::Event_Open() {
  // Read first, because SportsSpecific and FillTeams below both use sport_.
  sport_ = &SportNamed(App().Sport);
  SetTitle("Add Player Information - " + sport_->table);
  auto& year = Get<fw::ComboBox>("cbx_impyear");
  auto& state = Get<fw::ComboBox>("cbx_impstate");
  // Index 0 chooses the entry from InitialValue before the rest are appended, so the boxes open on
  // "Fr." and "AL".
  year.SetListIndex(0);
  state.SetListIndex(0);
  for (const QString& row : kYears.mid(1)) year.AddRow(row);
  for (const QString& row : kStates.mid(1)) state.AddRow(row);
  // The first five headings go to the bio list, and SportsSpecific gives the CSV statistics list
  // the rest, so a CSV player is split across the two lists at field five.
  Get<fw::ListBox>("lbox_bio").Apply("Headings", kFieldHeadings.mid(0, 5));
  SportsSpecific();
  // Column 1 holds the figure beside each label; column 0, the label, keeps its type.
  Get<fw::ListBox>("lbox_snstats").SetColumnType(1, 3);
  MakeAllColumnsEditable(Get<fw::ListBox>("lbox_csvstats"));
  MakeAllColumnsEditable(Get<fw::ListBox>("lbox_bio"));
  // Called last, since it may return before the teams are read and finish later through the retry
  // timer.
  FillTeams();
}

// The positions, the season figures and the statistic columns of both queues. The
// figures' names stand in the statistic list, the queues' headings and nowhere else.
void wdw_export::SportsSpecific() {
  auto& position = Get<fw::PopupMenu>("popm_impposition");
  // The sport's default position is chosen by its index into the positions list.
  for (const QString& row : sport_->positions) position.AddRow(row);
  position.SetListIndex(sport_->defaultPosition);

  auto& stats = Get<fw::ListBox>("lbox_snstats");
  // One row for each season figure, its value cell empty.
  for (const QString& name : sport_->seasonLabels) stats.AddRow({name, QString()});

  auto& manual = Get<fw::ListBox>("lbox_manstats");
  // The manual queue holds every field of a player in one row.
  manual.Apply("ColumnCount", FieldCount(*sport_));
  manual.Apply("Headings", FieldHeadings(*sport_));
  manual.Apply("ColumnWidths", kManualWidths);

  auto& csv = Get<fw::ListBox>("lbox_csvstats");
  // This is five fewer than the sport's fields, since the bio list holds the first five. With 20
  // fields it gets 15 columns, headed by the fixed headings from the sixth on and then the season
  // labels.
  csv.Apply("ColumnCount", FieldCount(*sport_) - 5);
  csv.Apply("Headings", kFieldHeadings.mid(5) + sport_->seasonLabels);
  csv.Apply("ColumnWidths", CsvWidths(*sport_));
}

// The stored teams, default team first; none is chosen, so the team text stays empty.
// While another program holds the file the window opens all the same, and the teams
// come once they are read.
void wdw_export::FillTeams() {
  RetryWhileHeld([this](bool last) {
    using namespace common;
    // Only the last try tells the operator that the file is held; earlier tries stay silent while
    // the window tries again.
    DbAction action(DbAction::ShortWait{.tellHeld = last});
    // Sorting descending on the default-team column puts the rows with the highest value there
    // first, then orders the rest by name.
    AddNameRows(
        action,
        QString("SELECT %1 FROM %2 ORDER BY %3 DESC, %1").arg(column::TeamName, table::Teams, column::DefaultTeam),
        {&Get<fw::ComboBox>("cbx_impteam")});
    // True asks RetryWhileHeld for another try; false ends the look-up.
    return action.HeldByAnotherProgram();
  });
}

}  // namespace rostavel
