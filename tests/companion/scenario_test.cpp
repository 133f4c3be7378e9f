// Rostavel as a user meets it: start, add a typed player and a CSV file to the
// database, Change Sport, find, update and delete players. Screenshots of the windows
// go into the build folder.
#include <algorithm>

#include "common/Escaping.h"
#include "tests/companion/RostavelFixture.h"

namespace {

using rostavel::App;

class Scenario : public RostavelTest {
 protected:
  QString Stored(const QString& column, const QString& firstName) const {
    return folder.value(QString("SELECT %1 FROM Basketball WHERE FirstName='%2'").arg(column, firstName));
  }
};

TEST_F(Scenario, AddTypedAndImportedPlayersThenFindUpdateAndDeleteThem) {
  // Two players with the same name and team: only the chosen one may go.
  folder.exec(
      "INSERT INTO Basketball (FirstName, LastName, Number, Team, Position, Starter) VALUES "
      "('Sam', 'Oakley', '30', 'Kestwood Pines', 'G', 'False'), ('Sam', 'Oakley', '31', 'Kestwood Pines', 'G', "
      "'False')");

  // Start-up ends on "Select Options".
  rostavel::_MakeDefaultView();
  ASSERT_EQ(fw::WindowCount(), 1);
  auto& select = fw::Single<rostavel::wdw_selectsport>();
  EXPECT_EQ(select.Title(), "Select Options");
  EXPECT_EQ(App().CurrentWindow.get(), &select);
  EXPECT_EQ(select.Get<fw::PopupMenu>("popm_selectsport").Text(), "Basketball");
  ui::Screenshot(select, "rostavel_select_options");

  // "Add Player Information" for basketball.
  Press(select, "btn_addplayerinformation");
  ui::Settle();
  auto* entry = fw::IfOpen<rostavel::wdw_export>();
  ASSERT_TRUE(entry);
  EXPECT_FALSE(fw::IfOpen<rostavel::wdw_selectsport>());
  EXPECT_EQ(entry->Title(), "Add Player Information - Basketball");
  EXPECT_EQ(App().Sport, "Basketball");
  auto& team = entry->Get<fw::ComboBox>("cbx_impteam");
  QStringList teams;
  for (int i = 0; i < team.ListCount(); ++i) teams << team.List(i);
  EXPECT_EQ(teams, QStringList({"Marrowfield Comets", "Brenmoor Tide", "Kestwood Pines", "St. Orlan's Harriers"}));
  EXPECT_EQ(team.Text(), "");

  // A typed player, its season figures typed down the statistic list.
  ASSERT_TRUE(ui::AwaitActive(entry->Handle()));
  ui::Type(entry->Get<fw::EditField>("edit_impfirstname"), "Ann");
  ui::Type(entry->Get<fw::EditField>("edit_implastname"), "O'Neil");
  ui::Type(entry->Get<fw::EditField>("edit_impnum"), "12");
  ui::Type(team, "kestwood pines");
  Pick(entry->Get<fw::PopupMenu>("popm_impposition"), "G");
  ui::Type(entry->Get<fw::EditField>("edit_impheight"), "70");
  ui::Type(entry->Get<fw::EditField>("edit_impweight"), "150");
  ui::Type(entry->Get<fw::EditField>("edit_imphometown"), "Mossvale");
  ui::Type(entry->Get<fw::EditField>("edit_impschool"), "Larkmoor High");
  KeyIntoFocus(Qt::Key_Tab);  // on into the first figure
  for (const char* figure : {"20", "310", "45", "88"}) {
    TypeIntoFocus(figure);
    KeyIntoFocus(Qt::Key_Tab);
  }
  Press(*entry, "PushButton1");
  auto& manual = entry->Get<fw::ListBox>("lbox_manstats");
  ASSERT_EQ(manual.ListCount(), 1);
  EXPECT_EQ(Row(manual, 0), QStringList({"Ann", "O'Neil", "12", "kestwood pines", "G", "70", "150", "Fr.", "Mossvale",
                                         "AL", "Larkmoor High", "True", "20", "310", "45", "88"}));
  ui::Screenshot(*entry, "rostavel_add_player_information");
  Press(*entry, "btn_import");
  EXPECT_EQ(manual.ListCount(), 0);
  EXPECT_EQ(Stored("LastName", "Ann"), "O^Neil");
  EXPECT_EQ(Stored("Team", "Ann"), "Kestwood Pines");  // the stored team's own name
  EXPECT_EQ(Stored("Weight", "Ann"), "150");
  EXPECT_EQ(Stored("sn2", "Ann"), "310.0");
  EXPECT_EQ(Stored("s1", "Ann"), "0");

  // A CSV file: an apostrophe, a comma and doubled quotes in fields, "true" in small
  // letters, a blank last line.
  const QString csv =
      WriteFile("roster.csv",
                "Dara,O'Connell,5,Brenmoor Tide,sf,72,190,So.,\"Fenwick, Falls\",OH,\"The \"\"Prep\"\" "
                "School\",true,10,100,20,30\r\n"
                "Eli,Mossberg,9,St. Orlan's Harriers,C,80,230,Sr.,Larkmoor,CA,Westmarch,False,12,150,5,80\r\n"
                "\r\n");
  auto& tabs = entry->Get<fw::PagePanel>("tab_stats");
  tabs.SetValue(1);
  dialogs.answerFile(csv);
  Press(*entry, "btn_load");
  EXPECT_EQ(dialogs.calls().back().text, "CSV files (*.csv *.txt);;All files (*)");
  auto& bio = entry->Get<fw::ListBox>("lbox_bio");
  auto& stats = entry->Get<fw::ListBox>("lbox_csvstats");
  ASSERT_EQ(bio.ListCount(), 2);
  ASSERT_EQ(stats.ListCount(), 2);
  EXPECT_EQ(Row(bio, 0), QStringList({"Dara", "O'Connell", "5", "Brenmoor Tide", "sf"}));
  EXPECT_EQ(Row(stats, 0), QStringList({"72", "190", "So.", "Fenwick, Falls", "OH", "The \"Prep\" School", "true", "10",
                                        "100", "20", "30"}));
  ui::Screenshot(*entry, "rostavel_csv_import");
  Press(*entry, "btn_export");
  EXPECT_EQ(bio.ListCount(), 0);
  EXPECT_EQ(stats.ListCount(), 0);
  EXPECT_EQ(folder.column("SELECT LastName || '|' || Team || '|' || Position || '|' || City || '|' || School || '|' || "
                          "Starter || '|' || Height || '|' || sn4 FROM Basketball WHERE FirstName IN ('Dara', 'Eli') "
                          "ORDER BY FirstName"),
            QStringList({"O^Connell|Brenmoor Tide|SF|Fenwick, Falls|The \"Prep\" School|true|72|30.0",
                         "Mossberg|St. Orlan^s Harriers|C|Larkmoor|Westmarch|False|80|80.0"}));
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();

  // Change Sport, by its shortcut, closes the entry window and shows "Select Options".
  ui::Key(*entry, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::Settle();
  EXPECT_FALSE(fw::IfOpen<rostavel::wdw_export>());
  auto* again = fw::IfOpen<rostavel::wdw_selectsport>();
  ASSERT_TRUE(again);
  EXPECT_EQ(fw::WindowCount(), 1);

  // "Search/Edit": last names containing "o", in order of last name.
  Press(*again, "BevelButton1");
  ui::Settle();
  auto* search = fw::IfOpen<rostavel::wdw_search>();
  ASSERT_TRUE(search);
  EXPECT_EQ(search->Title(), "Search Player Information - Basketball");
  EXPECT_EQ(search->Get<fw::PopupMenu>("popm_columns").Text(), "Last Name");
  EXPECT_EQ(search->Get<fw::PopupMenu>("popm_searchtype").Text(), "Contains");
  ui::Type(search->Get<fw::ComboBox>("cbx_searchterm"), "o");
  Press(*search, "btn_search");
  auto& results = search->Get<fw::ListBox>("lbox_statsquery");
  QStringList expected;
  for (const QString& stored : folder.column("SELECT LastName FROM Basketball WHERE LastName LIKE '%o%'"))
    expected << common::UnescapeCaret(stored);
  std::stable_sort(expected.begin(), expected.end());
  EXPECT_EQ(Column(results, 1), expected);
  EXPECT_TRUE(expected.contains("O'Neil"));
  EXPECT_TRUE(expected.contains("O'Connell"));

  // A click fills the details; a new weight is stored and seen again.
  const int ann = int(Column(results, 1).indexOf("O'Neil"));
  ClickCell(results, ann, 2);
  auto& details = search->Get<fw::ListBox>("lbox_detail");
  EXPECT_EQ(Column(details, 1), Row(results, ann));
  EXPECT_EQ(details.Cell(rostavel::Field::Weight, 1), "150");
  ClickCell(details, rostavel::Field::Weight, 1);  // opens the value for editing
  TypeIntoFocus("155");
  Press(*search, "btn_update");
  EXPECT_EQ(Stored("Weight", "Ann"), "155");
  EXPECT_EQ(Stored("LastName", "Ann"), "O^Neil");
  EXPECT_EQ(results.ListIndex(), -1);
  EXPECT_EQ(Column(details, 1), QStringList(16, QString()));
  EXPECT_EQ(results.Cell(int(Column(results, 1).indexOf("O'Neil")), rostavel::Field::Weight), "155");
  ui::Screenshot(*search, "rostavel_search");

  // Two players named Sam Oakley of one team: Delete removes the chosen one only.
  Pick(search->Get<fw::PopupMenu>("popm_searchtype"), "Is");
  search->Get<fw::ComboBox>("cbx_searchterm").SetText("Oakley");
  Press(*search, "btn_search");
  ASSERT_EQ(Column(results, 2), QStringList({"30", "31"}));
  ClickCell(results, 1, 0);
  dialogs.answerAlert(fw::AlertButton::Alternate);
  Press(*search, "btn_editdelete");
  EXPECT_EQ(dialogs.calls().back().alert.alternateCaption, "Remove Player");
  EXPECT_EQ(folder.column("SELECT Number FROM Basketball WHERE LastName='Oakley'"), QStringList({"30"}));
  ASSERT_EQ(Column(results, 2), QStringList({"30"}));
  EXPECT_EQ(results.ListIndex(), 0);
  EXPECT_EQ(Column(details, 1), Row(results, 0));

  // Cancel changes nothing: the row, the list, the choice and the details stay.
  dialogs.answerAlert(fw::AlertButton::Action);
  Press(*search, "btn_editdelete");
  EXPECT_EQ(folder.column("SELECT Number FROM Basketball WHERE LastName='Oakley'"), QStringList({"30"}));
  EXPECT_EQ(Column(results, 2), QStringList({"30"}));
  EXPECT_EQ(results.ListIndex(), 0);
  EXPECT_EQ(Column(details, 1), Row(results, 0));
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
}

}  // namespace
