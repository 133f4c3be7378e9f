// Set Favorites as it opens and as the operator walks it: the form empty or filled
// by the team chosen, Tab through the venues, and the menus it enables.
#include "framework/app/Application.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_about.h"
#include "tests/shell/FavoritesFixture.h"

namespace {

TEST_F(Favorites, OpeningClosesTheSetUpWindowAndShowsAnEmptyForm) {
  auto& setup = fw::Single<wdw_SelectSport>();
  const fw::WeakWindow setupRef(&setup);
  auto& w = Open();
  EXPECT_FALSE(setupRef);
  EXPECT_EQ(w.Title(), "Set Favorites");
  EXPECT_EQ(Scripts::CurrentWindow.get(), &w);

  EXPECT_EQ(Rows(Box("cbx_teamname")), kDemoTeams);
  EXPECT_EQ(Rows(Box("cbx_networkname")), QStringList({"", "Channel 14 Sports", "Ridgeline Sports Network"}));
  EXPECT_EQ(Rows(Box("cbx_sponsorname")),
            QStringList({"", "Fenmoor Savings Bank", "Halvard Motors", "Quillon's Pizza Barn"}));
  for (const char* box : {"cbx_teamname", "cbx_networkname", "cbx_sponsorname"}) {
    EXPECT_EQ(Box(box).ListIndex(), 0) << box;
    EXPECT_EQ(Box(box).Text(), "") << box;
  }
  EXPECT_EQ(ShortName().Text(), "");
  EXPECT_EQ(ShortName().LimitText(), 5);
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  EXPECT_EQ(Swatch("btn_awaycolor"), kAwayDesign);
  EXPECT_EQ(Cells(Venues()), Empty(20));
  EXPECT_EQ(Venues().ColumnType(0), 3);
  EXPECT_FALSE(w.Get<fw::CheckBox>("ch_defaultteam").Value());
  EXPECT_TRUE(dialogs.calls().empty());
  ui::Screenshot(w, "set_favorites");

  w.Close();
  ui::Settle();
  EXPECT_FALSE(Scripts::CurrentWindow);  // reads as none once the editor has gone
}

TEST_F(Favorites, EmptyAndMissingDatabase) {
  folder.exec("DELETE FROM Teams; DELETE FROM Network; DELETE FROM Sponsor;");
  auto& w = Open();
  for (const char* box : {"cbx_teamname", "cbx_networkname", "cbx_sponsorname"})
    EXPECT_EQ(Rows(w.Get<fw::ComboBox>(box)), QStringList({""})) << box;
  EXPECT_EQ(Cells(Venues()), Empty(20));
  w.Close();
  ui::Settle();

  folder.removeDatabase();
  auto& again = Open();
  EXPECT_EQ(dialogs.messages().join(" | ").toStdString(),
            "The Database is Not Connected: " + folder.databaseMissing().toStdString());
  for (const char* box : {"cbx_teamname", "cbx_networkname", "cbx_sponsorname"}) {
    EXPECT_EQ(Rows(again.Get<fw::ComboBox>(box)), QStringList({""})) << box;
    EXPECT_EQ(again.Get<fw::ComboBox>(box).ListIndex(), -1) << box;
  }
  EXPECT_EQ(Venues().ListCount(), 0);
}

TEST_F(Favorites, ChoosingATeamFillsTheFormAndTypingLooksUpAtEveryKey) {
  auto& team = Box("cbx_teamname");
  auto& isDefault = Open().Get<fw::CheckBox>("ch_defaultteam");
  ui::Click(isDefault);
  Pick(team, "St. Orlan's Harriers");
  EXPECT_EQ(ShortName().Text(), "STO");
  EXPECT_EQ(Swatch("btn_homecolor"), QColor(0x7A, 0x1F, 0x2B));
  EXPECT_EQ(Swatch("btn_awaycolor"), QColor(0xC9, 0xCE, 0xD6));
  EXPECT_EQ(Cells(Venues()), QStringList({"Harrier Stadium", "Orlan Hall"}));  // no empty rows below
  EXPECT_TRUE(isDefault.Value());  // choosing a team leaves the default box alone

  ui::Type(team, "x");  // any name that is not stored empties the form
  EXPECT_EQ(team.Text(), "St. Orlan's Harriersx");
  EXPECT_EQ(ShortName().Text(), "");
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  EXPECT_EQ(Swatch("btn_awaycolor"), kAwayDesign);
  EXPECT_EQ(Cells(Venues()), Empty(20));

  team.SetText("");
  ui::Type(team, "Kestwood Pine");
  EXPECT_EQ(ShortName().Text(), "");
  ui::Type(team, "s");  // the key that completes a stored name finds it
  EXPECT_EQ(ShortName().Text(), "KEST");
  EXPECT_EQ(Cells(Venues()), QStringList({"Pinecrest Gymnasium"}));
  EXPECT_TRUE(isDefault.Value());
  EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(Favorites, TabWalksDownThroughEmptyVenueCells) {
  OpenActive();
  auto& venues = Venues();
  venues.SetCell(3, 0, "Filled");
  ui::Type(ShortName(), "WALK");

  Tab();  // from the short name into the first venue cell
  EXPECT_EQ(EditedRow(), 0);
  EXPECT_EQ(ShortName().Text(), "WALK");
  TypeIntoFocus("North Gym");
  Tab();  // the next cell is empty: editing moves down
  EXPECT_EQ(EditedRow(), 1);
  EXPECT_EQ(venues.ListIndex(), 1);
  EXPECT_EQ(venues.Cell(0, 0), "North Gym");
  Tab();
  EXPECT_EQ(EditedRow(), 2);
  TypeIntoFocus("East Field");
  Tab();  // the cell below holds text: editing ends with the edited row chosen
  EXPECT_EQ(EditedRow(), -1);
  EXPECT_EQ(venues.ListIndex(), 2);
  EXPECT_EQ(venues.Cell(2, 0), "East Field");
  EXPECT_EQ(QApplication::focusWidget(), venues.widget());

  venues.EditCell(19, 0);
  TypeIntoFocus("Last");
  Tab();  // the last row: no row is added
  EXPECT_EQ(EditedRow(), -1);
  EXPECT_EQ(venues.ListIndex(), 19);
  EXPECT_EQ(venues.ListCount(), 20);
  EXPECT_EQ(venues.Cell(19, 0), "Last");

  // Choosing a row from code ends an edit too, keeping what was typed.
  venues.EditCell(7, 0);
  TypeIntoFocus("Annex");
  venues.SetListIndex(7);
  EXPECT_EQ(EditedRow(), -1);
  EXPECT_EQ(venues.Cell(7, 0), "Annex");

  // Other keys go into the cell; a click opens an editable cell.
  auto* table = static_cast<QTableView*>(venues.widget());
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(table->model()->index(5, 0))
                        .center());
  EXPECT_EQ(EditedRow(), 5);
  TypeIntoFocus("Dome");
  ui::Key(QApplication::focusWidget(), Qt::Key_Return);
  ui::Settle();
  EXPECT_EQ(venues.Cell(5, 0), "Dome");
  EXPECT_EQ(EditedRow(), -1);

  // A key typed while Tab is held down never reaches the short name.
  QWidget* field = ShortName().widget();
  QTest::keyPress(field, Qt::Key_Tab);
  QTest::keyClick(field, Qt::Key_Z);
  QTest::keyRelease(field, Qt::Key_Tab);
  EXPECT_EQ(ShortName().Text(), "WALK");
  EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(Favorites, TabInTheShortNameOnlyMovesTheFocusWhenThereAreNoVenueRows) {
  OpenActive();
  Venues().DeleteAllRows();
  ShortName().SetFocus();
  Tab();
  EXPECT_EQ(QApplication::focusWidget(), Venues().widget());
  EXPECT_EQ(EditedRow(), -1);
}

TEST_F(Favorites, MenuEnablingFollowsTheWindowInFront) {
  auto* app = fw::Application::Current();
  ASSERT_NE(app, nullptr);
  const struct {
    const char* front;
    bool changeSport, setFavorites;
  } cases[] = {{"setup", false, true}, {"editor", true, false}, {"about", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front);
    const QString front = c.front;
    if (front == "setup") fw::Single<wdw_SelectSport>();
    if (front == "editor") Open();
    if (front == "about") fw::Single<wdw_about>().Show();
    app->UpdateMenuEnabling();
    EXPECT_EQ(ChangeSport().Enabled, c.changeSport);
    EXPECT_EQ(Enabled("SetFavorites"), c.setFavorites);
    EXPECT_TRUE(Enabled("FileQuit"));
    EXPECT_TRUE(Enabled("AboutTallovar"));
  }
}

TEST_F(Favorites, CommandMinusOpensTheEditorFromTheSetUpWindow) {
  auto& setup = fw::Single<wdw_SelectSport>();
  const fw::WeakWindow setupRef(&setup);
  ui::Key(setup, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);  // Change Sport is off here
  ASSERT_TRUE(setupRef);
  EXPECT_EQ(fw::IfOpen<wdw_SetFavorites>(), nullptr);

  ui::Key(setup, Qt::Key_Minus, Qt::ControlModifier);
  ui::Settle();
  auto* editor = fw::IfOpen<wdw_SetFavorites>();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(setupRef);
  EXPECT_EQ(fw::FrontWindow(), editor);

  ui::Key(*editor, Qt::Key_Minus, Qt::ControlModifier);  // off while the editor is in front
  ui::Settle();
  EXPECT_EQ(fw::WindowCount(), 1);
  EXPECT_EQ(fw::IfOpen<wdw_SetFavorites>(), editor);
}

}  // namespace
