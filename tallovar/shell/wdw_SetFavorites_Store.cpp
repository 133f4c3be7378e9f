// The editor's buttons: storing a team, adding networks and sponsors, and
// removing any of the three.
#include <QHash>

#include "common/ColorText.h"
#include "common/DbAction.h"
#include "common/Escaping.h"
#include "common/Schema.h"
#include "framework/base/Dialogs.h"
#include "framework/controls/Controls.h"
#include "tallovar/shell/FormPieces.h"
#include "tallovar/shell/wdw_SetFavorites.h"

namespace {

const QString kNothingChosen = "You have not selected anything to delete!";

}  // namespace

using namespace common;

const wdw_SetFavorites::NameBox wdw_SetFavorites::kNetworks{
    "cbx_networkname",
    table::Network,
    column::NetworkName,
    "You must enter a broadcast network's name!",
    "Are you sure you want to remove this network from the database? ",
    "Remove Network"};
const wdw_SetFavorites::NameBox wdw_SetFavorites::kSponsors{
    "cbx_sponsorname",
    table::Sponsor,
    column::SponsorName,
    "You must enter a sponsor's name!",
    "Are you sure you want to remove this sponsor from the database? ",
    "Remove sponsor"};

QString wdw_SetFavorites::NameBox::ListStatement() const {
  return QString("Select %1 from %2 Order by %1").arg(column, table);
}

QString wdw_SetFavorites::TeamListStatement() {
  return QString("Select %1 from %2 Order by %1").arg(column::TeamName, table::Teams);
}

void wdw_SetFavorites::Forget(fw::ComboBox& box, const QString& name) {
  // The delete took every stored row of the name, so every row of it leaves the box,
  // chosen, typed or standing twice; a box that still listed one would offer a name
  // that is no longer stored.
  for (int row = box.ListCount() - 1; row >= 0; --row)
    if (box.List(row) == name) box.RemoveRow(row);
  box.SetListIndex(0);
}

void wdw_SetFavorites::btn_addfavorite_Action() {
  if (Get<fw::ComboBox>("cbx_teamname").Text().isEmpty() ||
      Get<fw::EditField>("edit_shortnamefavorite").Text().isEmpty()) {
    fw::MsgBox("You must enter both a Team Name and Shortname!");
    return;
  }
  // A cell still open for editing holds a venue the operator can see.
  Get<fw::ListBox>("lbox_venuefavorites").CommitEdit();
  DbAction action;
  if (!StoreTeam(action)) return;  // the form keeps what it holds
  ClearForm();
  Refill(action, Get<fw::ComboBox>("cbx_teamname"), TeamListStatement());
}

bool wdw_SetFavorites::StoreTeam(DbAction& action) {
  const bool stored =
      action.Begin() && ClearOldDefault(action) && InsertTeam(action) && InsertVenues(action) && action.Commit();
  if (!stored) action.Rollback();
  return action.Check();
}

// At most one team is the default: a new default takes the flag from the old one.
bool wdw_SetFavorites::ClearOldDefault(DbAction& action) {
  if (!Get<fw::CheckBox>("ch_defaultteam").Value()) return true;
  auto rows = action.SelectRows(table::Teams, {{column::DefaultTeam, QString("1")}});
  if (!rows || rows->Eof()) return rows != nullptr;
  rows->Edit();
  rows->Set(column::DefaultTeam, false);
  return rows->Update();
}

bool wdw_SetFavorites::InsertTeam(DbAction& action) {
  return action.Insert(table::Teams, {{column::TeamName, Get<fw::ComboBox>("cbx_teamname").Text()},
                                      {column::ShortName, Get<fw::EditField>("edit_shortnamefavorite").Text()},
                                      {column::HomeColor, ColorToText(Get<fw::Shape>("btn_homecolor").FillColor())},
                                      {column::AwayColor, ColorToText(Get<fw::Shape>("btn_awaycolor").FillColor())},
                                      {column::DefaultTeam, Get<fw::CheckBox>("ch_defaultteam").Value()}});
}

// Every filled cell is a venue, wherever it stands; empty cells are skipped. The list
// of a stored team shows its stored venues, so a venue already stored for the team is
// not stored again: adding a team again stores what its list holds once, however often
// it is added (a venue listed twice stands twice), and removes nothing.
bool wdw_SetFavorites::InsertVenues(DbAction& action) {
  const QString team = Get<fw::ComboBox>("cbx_teamname").Text();
  QHash<QString, int> stored;  // by the stored, escaped text: what the list shows is unescaped
  const bool read = action.SelectEach(
      QString("Select %1, count(*) from %2 Where %3=? Group by %1").arg(column::Venue, table::Venues, column::TeamName),
      {team}, [&stored](const RowValues& row) { stored[row.Stored(1).toString()] = int(row.Double(2)); });
  auto insert = read ? action.PrepareInsert(table::Venues, {column::TeamName, column::Venue}) : nullptr;
  if (!insert) return false;
  auto& venues = Get<fw::ListBox>("lbox_venuefavorites");
  for (int row = 0; row < venues.ListCount(); ++row) {
    const QString venue = venues.Cell(row, 0);
    if (venue.isEmpty()) continue;
    if (int& already = stored[EscapeCaret(venue)]; already > 0) {
      --already;
      continue;
    }
    QVariantList values{team, venue};
    if (!insert->Insert(values)) return false;
  }
  return true;
}

// Ready for the next team; the default box keeps its state.
void wdw_SetFavorites::ClearForm() {
  Get<fw::ComboBox>("cbx_teamname").SetText("");
  Get<fw::EditField>("edit_shortnamefavorite").SetText("");
  auto& venues = Get<fw::ListBox>("lbox_venuefavorites");
  for (int row = 0; row < venues.ListCount(); ++row) venues.SetCell(row, 0, "");
  venues.SetListIndex(-1);
}

// Removes the team with its venues.
void wdw_SetFavorites::btn_removenetwork2_Action() {
  auto& box = Get<fw::ComboBox>("cbx_teamname");
  const QString name = box.Text();
  if (name.isEmpty()) {
    fw::MsgBox(kNothingChosen);
    return;
  }
  DbAction action;
  if (!Confirm("Are you sure you want to remove this team and associated venues from the database? ", "",
               "Remove Team"))
    return;
  // The team and its venues go together or stay together.
  const auto remove = [&](const QString& table) {
    return action.Execute(QString("Delete From %1 Where %2=?").arg(table, column::TeamName), {name});
  };
  const bool removed = action.Begin() && remove(table::Teams) && remove(table::Venues) && action.Commit();
  if (!removed) action.Rollback();
  if (action.Check()) Forget(box, name);
}

void wdw_SetFavorites::RemoveName(const NameBox& names) {
  auto& box = Get<fw::ComboBox>(names.box);
  const QString name = box.Text();
  if (name.isEmpty()) {
    fw::MsgBox(kNothingChosen);
    return;
  }
  DbAction action;
  if (!Confirm(names.question, "", names.removeCaption)) return;
  action.Execute(QString("Delete From %1 Where %2=?").arg(names.table, names.column), {name});
  if (action.Check()) Forget(box, name);
}

void wdw_SetFavorites::AddName(const NameBox& names) {
  auto& box = Get<fw::ComboBox>(names.box);
  if (box.Text().isEmpty()) {
    fw::MsgBox(names.missing);
    return;
  }
  DbAction action;
  action.Insert(names.table, {{names.column, box.Text()}});
  if (!action.Check()) return;  // the box keeps its rows and its text
  Refill(action, box, names.ListStatement());
}

void wdw_SetFavorites::btn_removenetwork_Action() { RemoveName(kNetworks); }
void wdw_SetFavorites::btn_removenetwork1_Action() { RemoveName(kSponsors); }
void wdw_SetFavorites::btn_removenetwork12_Action() { AddName(kNetworks); }
void wdw_SetFavorites::btn_removenetwork11_Action() { AddName(kSponsors); }
