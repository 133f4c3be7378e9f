/*
 * Builds the search window: its controls, the detail list of field names with an empty value
 * beside each, and the result list whose columns follow those names. Event_Open fills the detail
 * list with the common field headings and then the sport's own, and SportsSpecific turns every
 * detail row into a result column. Detail row i therefore always describes result column i, and
 * ShowDetails relies on that when it copies a chosen result row into the details. The column
 * choice fills the term box with position suggestions. Search runs on the button; deleting and
 * updating act on the chosen row.
 */
#include "companion/wdw_search.h"

#include "common/DbAction.h"
#include "companion/Rostavel.h"
#include "framework/base/Text.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"

namespace rostavel {
namespace {

using fw::Kind;

const fw::ControlSpec kControls[] = {
    {"popm_searchtype", Kind::PopupMenu, 112, 17, 80, 20, {{"TextSize", 10}}},
    {"popm_columns", Kind::PopupMenu, 13, 17, 80, 20, {{"TextSize", 10}}},
    {"lbox_statsquery",
     Kind::ListBox,
     13,
     48,
     502,
     196,
     {{"HasHeading", true}, {"GridLines", true}, {"ScrollBarVertical", true}, {"TextSize", 10}}},
    {"btn_search", Kind::BevelButton, 453, 14, 60, 22, {{"Caption", "Search"}}},
    {"btn_editdelete", Kind::BevelButton, 13, 251, 88, 22, {{"Caption", "Delete from DB"}, {"TextSize", 10}}},
    {"cbx_searchterm", Kind::ComboBox, 205, 14, 236, 20, {{"TextSize", 10}}},
    {"lbox_detail",
     Kind::ListBox,
     525,
     16,
     232,
     257,
     {{"ColumnCount", 2}, {"ColumnWidths", "100"}, {"GridLines", true}, {"ScrollBarVertical", true}}},
    {"btn_update", Kind::BevelButton, 697, 281, 60, 22, {{"Caption", "Update"}}},
    {"ch_confirm",
     Kind::CheckBox,
     109,
     253,
     110,
     20,
     {{"Caption", "Confirm Deletion"}, {"Value", true}, {"TextSize", 10}}},
};

// These texts are matched by name when a search is built, so a row added here needs a matching
// comparison or column there, or the search throws.
const QStringList kSearchTypes = {"Is", "Is Not", "Contains", "Begins With", "Ends With"};
const QStringList kSearchColumns = {"Last Name", "First Name", "Full Name", "Position", "Team"};
const QStringList kPositionSuggestions = {"F", "PF", "SF", "G", "SG", "PG", "C"};
const QString kResultWidths = "100,100,50,100,50,50,50,50,100,50,100,50,50,50,50,50,50,50,50,50";

}  // namespace

void wdw_search::Layout() {
  ApplyRecord({.title = "Search Player Information", .width = 768, .height = 311, .placement = 2});
}

void wdw_search::CreateControls() {
  AddControls(kControls);
  fw::SetScrollBars(Get<fw::ListBox>("lbox_detail"), false, true);
  SetTabOrder({"lbox_statsquery", "lbox_detail", "cbx_searchterm"});
  Bind(&fw::PopupMenu::Change, "popm_columns", this, &wdw_search::popm_columns_Change);
  Bind(&fw::ListBox::CellClick, "lbox_statsquery", this, &wdw_search::lbox_statsquery_CellClick);
  Bind(&fw::ListBox::Change, "lbox_statsquery", this, &wdw_search::lbox_statsquery_Change);
  Bind(&fw::PushButton::Action, "btn_search", this, &wdw_search::btn_search_Action);
  Bind(&fw::PushButton::Action, "btn_editdelete", this, &wdw_search::btn_editdelete_Action);
  Bind(&fw::PushButton::Action, "btn_update", this, &wdw_search::btn_update_Action);
}

void wdw_search::Event_Open() {
  sport_ = &SportNamed(App().Sport);
  SetTitle("Search Player Information - " + sport_->table);
  auto& details = Get<fw::ListBox>("lbox_detail");
  // The common headings go in before SportsSpecific runs, because it reads every detail row; they
  // become the leading result columns, ahead of the sport's figures.
  for (const QString& heading : kFieldHeadings) details.AddRow({heading, QString()});
  SportsSpecific();

  auto& searchType = Get<fw::PopupMenu>("popm_searchtype");
  for (const QString& row : kSearchTypes) searchType.AddRow(row);
  // Index 2 of kSearchTypes, so reordering that list changes the default.
  searchType.SetListIndex(2);  // "Contains"
  auto& columns = Get<fw::PopupMenu>("popm_columns");
  for (const QString& row : kSearchColumns) columns.AddRow(row);
  columns.SetListIndex(0);  // "Last Name"

  details.SetColumnType(1, 3);
  // The window reads nothing as it opens: a file that cannot be opened is told now,
  // not at the first search.
  common::DbAction::TellIfNotConnected();
}

// The season figures: rows of the detail list, whose names head the result columns.
void wdw_search::SportsSpecific() {
  auto& details = Get<fw::ListBox>("lbox_detail");
  for (const QString& name : sport_->searchHeadings) details.AddRow({name, QString()});
  auto& results = Get<fw::ListBox>("lbox_statsquery");
  QStringList headings;
  // Result columns take the detail rows' names in order; with, say, twelve common fields and eight
  // sport figures, the results get twenty columns.
  for (int row = 0; row < details.ListCount(); ++row) headings << details.Cell(row, 0);
  results.Apply("ColumnCount", details.ListCount());
  results.Apply("Headings", headings);
  results.Apply("ColumnWidths", kResultWidths);
}

// Position codes are offered as suggestions; the term stays free text.
void wdw_search::popm_columns_Change() {
  auto& term = Get<fw::ComboBox>("cbx_searchterm");
  term.DeleteAllRows();
  if (fw::SameText(Get<fw::PopupMenu>("popm_columns").Text(), "Position")) {
    for (const QString& code : kPositionSuggestions) term.AddRow(code);
    // Starts on the first suggestion, so a position search works without typing.
    term.SetText("F");
  } else {
    term.SetText("");
  }
}

bool wdw_search::lbox_statsquery_CellClick(int row, int, int, int) {
  ShowDetails(row);
  return false;
}

// The details follow the chosen row, by mouse or by keyboard.
void wdw_search::lbox_statsquery_Change() {
  const int row = Get<fw::ListBox>("lbox_statsquery").ListIndex();
  // A negative index means no row is chosen, and the details keep what they showed.
  if (row >= 0) ShowDetails(row);
}

void wdw_search::ShowDetails(int row) {
  const auto& results = Get<fw::ListBox>("lbox_statsquery");
  auto& details = Get<fw::ListBox>("lbox_detail");
  // Any detail cell still being edited is committed first, so its pending text cannot land on top
  // of the values written next.
  details.CommitEdit();
  // One cell per result column lands in the same-numbered detail row, which the column/row match
  // set up in SportsSpecific makes valid.
  for (int field = 0; field < results.ColumnCount(); ++field) details.SetCell(field, 1, results.Cell(row, field));
}

void wdw_search::ClearDetails() {
  auto& details = Get<fw::ListBox>("lbox_detail");
  details.CommitEdit();
  // Only the values are emptied; the names in column 0 stay, because they also head the result
  // columns.
  for (int field = 0; field < details.ListCount(); ++field) details.SetCell(field, 1, "");
}

void wdw_search::btn_search_Action() { Search(); }

}  // namespace rostavel
