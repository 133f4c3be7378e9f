// Every database action of Rostavel with each of its statements in turn made to fail:
// one message with the database's reason, the file as before or holding the whole
// result, and the windows showing what is stored (a queue is kept until it is stored,
// a list shows the rows that are there).
#include "companion/PlayerFields.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/StatementSweep.h"

namespace {

using rostavel::Field;

class RostavelDatabaseFaults : public RostavelTest {
 protected:
  // Searches for an exact last name and clicks the first result, which fills the detail list for
  // an update or a deletion. The search window is left open and returned to the caller.
  rostavel::wdw_search& Found(const QString& lastName) {
    auto& search = OpenSearch();
    Pick(search.Get<fw::PopupMenu>("popm_columns"), "Last Name");
    Pick(search.Get<fw::PopupMenu>("popm_searchtype"), "Is");
    search.Get<fw::ComboBox>("cbx_searchterm").SetText(lastName);
    Press(search, "btn_search");
    ClickCell(Results(), 0, 0);
    return search;
  }
  // These look the lists up in whichever window is open at the time of the call, so a check run
  // after an action finds the window as that action left it.
  static fw::ListBox& Results() { return fw::IfOpen<rostavel::wdw_search>()->Get<fw::ListBox>("lbox_statsquery"); }
  static fw::ListBox& Queue(const char* list) { return fw::IfOpen<rostavel::wdw_export>()->Get<fw::ListBox>(list); }
  // Counts the Basketball rows with that last name in the test's database: 1 when the player is
  // stored, 0 when not.
  static int Stored(const ProgramFolder& folder, const QString& lastName) {
    return folder.value("SELECT count(*) FROM Basketball WHERE LastName='" + lastName + "'").toInt();
  }
};

TEST_F(RostavelDatabaseFaults, EachRefusedStatementIsToldOnceAndLosesNothing) {
  // Each action has a name, a set-up given the scripted dialogs, the step whose statements fail,
  // and sometimes a check made against the database. In the queue checks, 1 - Stored is 1 when the
  // row was not stored, so the queue must still hold it, and 0 when it was stored, so the queue
  // must be empty.
  const sweep::Action actions[] = {
      {"entry window opening",
       [](ScriptedDialogs&) {
         // Opens the sport selection. List index 0 chooses its first sport before the entry window
         // is opened.
         rostavel::_MakeDefaultView();
         fw::Single<rostavel::wdw_selectsport>().Get<fw::PopupMenu>("popm_selectsport").SetListIndex(0);
       },
       [] { ui::Click(fw::Single<rostavel::wdw_selectsport>().Find("btn_addplayerinformation")); }},
      {"export of the typed queue",
       [this](ScriptedDialogs&) {
         // A queued row needs only the five key fields: first and last name, number, team and
         // position.
         OpenEntry().Get<fw::ListBox>("lbox_manstats").AddRow({"Ann", "Quay", "7", "Kestwood Pines", "C"});
       },
       [] { ui::Click(fw::IfOpen<rostavel::wdw_export>()->Find("btn_import")); },
       [](const ProgramFolder& folder) { EXPECT_EQ(Queue("lbox_manstats").ListCount(), 1 - Stored(folder, "Quay")); }},
      {"export of the imported queue",
       [this](ScriptedDialogs&) {
         auto& entry = OpenEntry();
         // Page 1 is the CSV page. Its import queue holds the key fields in lbox_bio and the other
         // fields and figures in lbox_csvstats, one row each.
         entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
         entry.Get<fw::ListBox>("lbox_bio").AddRow({"Bo", "Quay", "8", "Kestwood Pines", "F"});
         entry.Get<fw::ListBox>("lbox_csvstats").AddRow({"70", "180"});
       },
       [] { ui::Click(fw::IfOpen<rostavel::wdw_export>()->Find("btn_export")); },
       [](const ProgramFolder& folder) { EXPECT_EQ(Queue("lbox_bio").ListCount(), 1 - Stored(folder, "Quay")); }},
      {"search", [this](ScriptedDialogs&) { OpenSearch(); },
       [] {
         auto* search = fw::IfOpen<rostavel::wdw_search>();
         search->Get<fw::ComboBox>("cbx_searchterm").SetText("Markle");
         ui::Click(search->Find("btn_search"));
       }},
      {"update of a player",
       [this](ScriptedDialogs&) {
         Found("Markle");
         // The detail list has one row per field, with the value in column 1, so this edits the
         // weight.
         fw::IfOpen<rostavel::wdw_search>()->Get<fw::ListBox>("lbox_detail").SetCell(Field::Weight, 1, "181");
       },
       [] { ui::Click(fw::IfOpen<rostavel::wdw_search>()->Find("btn_update")); },
       [](const ProgramFolder& folder) {
         // Whether the new weight reached the table decides what the window must still show.
         const bool stored = folder.value("SELECT Weight FROM Basketball WHERE LastName='Markle'") == "181";
         if (!stored) {  // kept for another try
           EXPECT_EQ(fw::IfOpen<rostavel::wdw_search>()->Get<fw::ListBox>("lbox_detail").Cell(Field::Weight, 1), "181");
         }
       }},
      {"deletion of a player",
       [this](ScriptedDialogs&) { Found("Markle").Get<fw::CheckBox>("ch_confirm").SetValue(false); },
       [] { ui::Click(fw::IfOpen<rostavel::wdw_search>()->Find("btn_editdelete")); },
       [](const ProgramFolder& folder) { EXPECT_EQ(Results().ListCount(), Stored(folder, "Markle")); }},
  };
  // Every action runs against the same folder and dialogs.
  for (const sweep::Action& action : actions) sweep::EveryStatement(folder, dialogs, action);
  dialogs.clear();
}

}  // namespace
