// The editor's buttons: storing a team, adding networks and sponsors, and
// removing any of the three.
#include "common/ColorText.h"
#include "common/DbAction.h"
#include "common/Escaping.h"
#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "shell/FormPieces.h"
#include "shell/wdw_SetFavorites.h"

namespace {

const QString kNothingChosen = "You have not selected anything to delete!";

}  // namespace

const wdw_SetFavorites::NameBox wdw_SetFavorites::kNetworks{
    "cbx_networkname",
    "Network",
    "NetworkName",
    "You must enter a broadcast network's name!",
    "Are you sure you want to remove this network from the database? ",
    "Remove Network"};
const wdw_SetFavorites::NameBox wdw_SetFavorites::kSponsors{
    "cbx_sponsorname",
    "sponsor",
    "sponsorName",
    "You must enter a sponsor's name!",
    "Are you sure you want to remove this sponsor from the database? ",
    "Remove sponsor"};

QString wdw_SetFavorites::NameBox::ListStatement() const {
  return QString("Select %1 from %2 Order by %1").arg(column, table);
}

void wdw_SetFavorites::Forget(fw::ComboBox& box) {
  // A typed name keeps the index of the row chosen before it; that row is not what was removed.
  const int chosen = box.ListIndex();
  if (chosen >= 0 && box.List(chosen) == box.Text()) box.RemoveRow(chosen);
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
  common::DbAction action;
  if (!StoreTeam(action)) return;  // the form keeps what it holds
  ClearForm();
  Refill(action, Get<fw::ComboBox>("cbx_teamname"), kTeamList);
}

bool wdw_SetFavorites::StoreTeam(common::DbAction& action) {
  fw::Database& db = action.db();
  const bool stored = db.Begin() && ClearOldDefault(db) && InsertTeam(db) && InsertVenues(db) && db.Commit();
  if (!stored) db.Rollback();
  return action.Check();
}

// At most one team is the default: a new default takes the flag from the old one.
bool wdw_SetFavorites::ClearOldDefault(fw::Database& db) {
  if (!Get<fw::CheckBox>("ch_defaultteam").Value()) return true;
  auto rows = db.SelectRows("Teams", "DefaultTeam=?", {QString("1")});
  if (!rows || rows->Eof()) return true;
  rows->Edit();
  rows->SetBoolean("DefaultTeam", false);
  return rows->Update();
}

bool wdw_SetFavorites::InsertTeam(fw::Database& db) {
  fw::DatabaseRecord team;
  team.Column("TeamName", common::EscapeCaret(Get<fw::ComboBox>("cbx_teamname").Text()));
  team.Column("ShortName", common::EscapeCaret(Get<fw::EditField>("edit_shortnamefavorite").Text()));
  team.Column("HomeColor", common::ColorToText(Get<fw::Shape>("btn_homecolor").FillColor()));
  team.Column("AwayColor", common::ColorToText(Get<fw::Shape>("btn_awaycolor").FillColor()));
  team.BooleanColumn("DefaultTeam", Get<fw::CheckBox>("ch_defaultteam").Value());
  return db.InsertRecord("Teams", team);
}

// Every filled cell is a venue, wherever it stands; empty cells are skipped.
bool wdw_SetFavorites::InsertVenues(fw::Database& db) {
  const QString team = common::EscapeCaret(Get<fw::ComboBox>("cbx_teamname").Text());
  auto& venues = Get<fw::ListBox>("lbox_venuefavorites");
  for (int row = 0; row < venues.ListCount(); ++row) {
    const QString venue = venues.Cell(row, 0);
    if (venue.isEmpty()) continue;
    fw::DatabaseRecord record;
    record.Column("TeamName", team);
    record.Column("Venue", common::EscapeCaret(venue));
    if (!db.InsertRecord("Venues", record)) return false;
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

// Removes the team, then its venues; a refused delete does not stop the other one.
void wdw_SetFavorites::btn_removenetwork2_Action() {
  auto& box = Get<fw::ComboBox>("cbx_teamname");
  const QString name = box.Text();
  if (name.isEmpty()) {
    fw::MsgBox(kNothingChosen);
    return;
  }
  common::DbAction action;
  const QVariantList key{common::EscapeCaret(name)};
  if (!Confirm("Are you sure you want to remove this team and associated venues from the database? ", "",
               "Remove Team"))
    return;
  action.Execute("Delete From Teams Where TeamName=?", key);
  const bool teamRemoved = action.Check();
  action.Execute("Delete From Venues Where TeamName=?", key);
  const bool venuesRemoved = action.Check();
  if (teamRemoved && venuesRemoved) Forget(box);
}

void wdw_SetFavorites::RemoveName(const NameBox& names) {
  auto& box = Get<fw::ComboBox>(names.box);
  const QString name = box.Text();
  if (name.isEmpty()) {
    fw::MsgBox(kNothingChosen);
    return;
  }
  common::DbAction action;
  if (!Confirm(names.question, "", names.removeCaption)) return;
  action.Execute(QString("Delete From %1 Where %2=?").arg(names.table, names.column), {common::EscapeCaret(name)});
  if (action.Check()) Forget(box);
}

void wdw_SetFavorites::AddName(const NameBox& names) {
  auto& box = Get<fw::ComboBox>(names.box);
  if (box.Text().isEmpty()) {
    fw::MsgBox(names.missing);
    return;
  }
  common::DbAction action;
  fw::DatabaseRecord record;
  record.Column(names.column, common::EscapeCaret(box.Text()));
  action.db().InsertRecord(names.table, record);
  if (!action.Check()) return;  // the box keeps its rows and its text
  Refill(action, box, names.ListStatement());
}

void wdw_SetFavorites::btn_removenetwork_Action() { RemoveName(kNetworks); }
void wdw_SetFavorites::btn_removenetwork1_Action() { RemoveName(kSponsors); }
void wdw_SetFavorites::btn_removenetwork12_Action() { AddName(kNetworks); }
void wdw_SetFavorites::btn_removenetwork11_Action() { AddName(kSponsors); }
