// Set Favorites storing what it holds: a team with its colours and venues (the
// default one too), a network and a sponsor, every text as typed or pasted, and
// nothing half written when the database refuses.
#include <QClipboard>
#include <QGuiApplication>

#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/shell/FavoritesFixture.h"

namespace {

TEST_F(Favorites, AddingADefaultTeamWithVenuesTakesTheFlagAndHeadsTheSetUpList) {
  auto& w = OpenActive();
  ui::Type(Box("cbx_teamname"), "Alder Hollow Owls");
  ui::Type(ShortName(), "ALDER");
  dialogs.answerColor(QColor());  // cancelled: the swatch keeps its colour
  ui::Click(w.Get<fw::Shape>("btn_homecolor"));
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  dialogs.answerColor(QColor(0x20, 0x40, 0x60));
  ui::Click(w.Get<fw::Shape>("btn_homecolor"));
  dialogs.answerColor(QColor(0xFE, 0xDC, 0xBA));
  ui::Click(w.Get<fw::Shape>("btn_awaycolor"));
  EXPECT_EQ(dialogs.calls().back().text, "Select a Color");
  EXPECT_EQ(dialogs.calls().back().preset, kAwayDesign);

  // Venues in rows 0 and 2; the last one is still being edited when the button is pressed.
  Venues().SetCell(0, 0, "Owl Hall");
  Venues().EditCell(2, 0);
  TypeIntoFocus("Alder Field");
  ui::Click(w.Get<fw::CheckBox>("ch_defaultteam"));
  Press("btn_addfavorite");

  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
  EXPECT_EQ(folder.column("SELECT ShortName || ' ' || HomeColor || ' ' || AwayColor || ' ' || DefaultTeam "
                          "FROM Teams WHERE TeamName='Alder Hollow Owls'"),
            QStringList({"ALDER &h204060 &hFEDCBA 1"}));
  EXPECT_EQ(folder.column("SELECT TeamName FROM Teams WHERE DefaultTeam=1"), QStringList({"Alder Hollow Owls"}));
  EXPECT_EQ(folder.column("SELECT Venue FROM Venues WHERE TeamName='Alder Hollow Owls' ORDER BY Venue"),
            QStringList({"Alder Field", "Owl Hall"}));

  // The form is ready for the next team; only the default box keeps its state.
  QStringList teams = kDemoTeams;
  teams.insert(1, "Alder Hollow Owls");
  EXPECT_EQ(Rows(Box("cbx_teamname")), teams);
  EXPECT_EQ(Box("cbx_teamname").Text(), "");
  EXPECT_EQ(ShortName().Text(), "");
  EXPECT_EQ(Swatch("btn_homecolor"), kHomeDesign);
  EXPECT_EQ(Swatch("btn_awaycolor"), kAwayDesign);
  EXPECT_EQ(Cells(Venues()), Empty(20));
  EXPECT_EQ(Venues().ListIndex(), -1);
  EXPECT_TRUE(w.Get<fw::CheckBox>("ch_defaultteam").Value());

  // Still ticked: the next team becomes the default in its turn.
  ui::Type(Box("cbx_teamname"), "Birch Lake");
  ui::Type(ShortName(), "BIRCH");  // five characters at most
  ui::Type(ShortName(), "X");
  EXPECT_EQ(ShortName().Text(), "BIRCH");
  Press("btn_addfavorite");
  EXPECT_EQ(folder.column("SELECT TeamName FROM Teams WHERE DefaultTeam=1"), QStringList({"Birch Lake"}));
  EXPECT_EQ(folder.value("SELECT count(*) FROM Venues WHERE TeamName='Birch Lake'"), "0");

  w.Close();
  auto& setup = fw::Single<wdw_SelectSport>();
  EXPECT_EQ(setup.Get<fw::ComboBox>("edit_home").List(0), "Birch Lake");
  EXPECT_EQ(setup.Get<fw::ComboBox>("edit_home").Text(), "Birch Lake");
  EXPECT_EQ(setup.Get<fw::EditField>("edit_homeshort").Text(), "BIRCH");
}

// The list of a stored team shows its stored venues: adding the team again stores what
// the list holds once, whatever was stored before and however often it is added; a
// venue the list holds twice stands twice, and nothing stored is taken away.
TEST_F(Favorites, AddingAStoredTeamAgainStoresItsListOnce) {
  folder.exec("INSERT INTO Venues (TeamName, Venue) VALUES ('St. Orlan^s Harriers', 'Ann^s Field');");
  const struct {
    const char* what;
    int row;  // the cell written before the add; -1: none
    const char* venue;
    QStringList stored;  // the team's venue rows after it, in order
  } cases[] = {
      {"as listed", -1, "", {"Ann^s Field", "Harrier Stadium", "Orlan Hall"}},
      {"as listed, once more", -1, "", {"Ann^s Field", "Harrier Stadium", "Orlan Hall"}},
      {"a cell changed to a new venue",
       2,
       "Orlan Annex",
       {"Ann^s Field", "Harrier Stadium", "Orlan Annex", "Orlan Hall"}},
      {"a venue listed twice",
       0,
       "Harrier Stadium",
       {"Ann^s Field", "Harrier Stadium", "Harrier Stadium", "Orlan Annex", "Orlan Hall"}},
      {"twice, once more", -1, "", {"Ann^s Field", "Harrier Stadium", "Harrier Stadium", "Orlan Annex", "Orlan Hall"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pick(Box("cbx_teamname"), "St. Orlan's Harriers");
    if (c.row >= 0) Venues().SetCell(c.row, 0, c.venue);
    Press("btn_addfavorite");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
    const QStringList stored =
        folder.column("SELECT Venue FROM Venues WHERE TeamName='St. Orlan^s Harriers' ORDER BY Venue");
    EXPECT_EQ(stored.join(" | ").toStdString(), c.stored.join(" | ").toStdString());
    EXPECT_EQ(Cells(Venues()), Empty(20));  // the form is cleared for the next team
  }
  EXPECT_EQ(folder.value("SELECT count(*) FROM Venues"), "11");  // the other teams' venues are untouched
}

TEST_F(Favorites, AddingNeedsBothNames) {
  const struct {
    const char* team;
    const char* shortName;
  } cases[] = {{"Cedar Ridge", ""}, {"", "CEDAR"}, {"", ""}};
  for (const auto& c : cases) {
    Box("cbx_teamname").SetText(c.team);
    ShortName().SetText(c.shortName);
    dialogs.clear();
    Press("btn_addfavorite");
    EXPECT_EQ(dialogs.messages(), QStringList({"You must enter both a Team Name and Shortname!"})) << c.team;
    EXPECT_EQ(Box("cbx_teamname").Text(), c.team);
  }
  EXPECT_EQ(folder.value("SELECT count(*) FROM Teams"), "4");
}

// Pasted text keeps whole characters within the short name's five and stays one line.
TEST_F(Favorites, PastedEmojiAndLineBreaksAreStoredWhole) {
  OpenActive();
  const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
  const auto paste = [](fw::Control& field, const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    ui::Click(field);
    ui::Key(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  };
  paste(Box("cbx_teamname"), "Cedar\nRidge\tOwls");
  paste(ShortName(), grin + grin + grin + "CEDAR");
  EXPECT_EQ(Box("cbx_teamname").Text(), "Cedar Ridge Owls");
  EXPECT_EQ(ShortName().Text(), grin + grin + grin + "CE");
  Press("btn_addfavorite");
  EXPECT_EQ(folder.value("SELECT ShortName FROM Teams WHERE TeamName='Cedar Ridge Owls'"), grin + grin + grin + "CE");
}

TEST_F(Favorites, ApostrophesAndCaretsAreStoredEscapedAndShownWithApostrophes) {
  ui::Type(Box("cbx_teamname"), "O'Dell ^ Sons");
  ui::Type(ShortName(), "O'D");
  Venues().SetCell(0, 0, "St. Ann's");
  Press("btn_addfavorite");
  EXPECT_EQ(folder.column("SELECT TeamName || '|' || ShortName FROM Teams WHERE TeamName LIKE 'O%'"),
            QStringList({"O^Dell ^ Sons|O^D"}));
  EXPECT_EQ(folder.column("SELECT Venue FROM Venues WHERE TeamName='O^Dell ^ Sons'"), QStringList({"St. Ann^s"}));
  EXPECT_TRUE(Rows(Box("cbx_teamname")).contains("O'Dell ' Sons"));  // a typed caret comes back as an apostrophe

  Pick(Box("cbx_teamname"), "O'Dell ' Sons");  // found again by its escaped name
  EXPECT_EQ(ShortName().Text(), "O'D");
  EXPECT_EQ(Cells(Venues()), QStringList({"St. Ann's"}));

  // Values that look like SQL are only ever data.
  ui::Type(Box("cbx_networkname"), "Kat's'); DROP TABLE Network;--");
  Press("btn_removenetwork12");
  ui::Type(Box("cbx_sponsorname"), "Bo's Bait ^ Tackle");
  Press("btn_removenetwork11");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
  EXPECT_EQ(folder.value("SELECT NetworkName FROM Network WHERE NetworkName LIKE 'Kat%'"),
            "Kat^s^); DROP TABLE Network;--");
  EXPECT_TRUE(Rows(Box("cbx_networkname")).contains("Kat's'); DROP TABLE Network;--"));
  EXPECT_TRUE(Rows(Box("cbx_sponsorname")).contains("Bo's Bait ' Tackle"));
}

TEST_F(Favorites, AFailedStoreLeavesNothingHalfWritten) {
  folder.exec("CREATE TRIGGER no_venues BEFORE INSERT ON Venues BEGIN SELECT RAISE(ABORT, 'venues are locked'); END;");
  auto& w = Open();
  ui::Type(Box("cbx_teamname"), "Dunmore Rovers");
  ui::Type(ShortName(), "DUN");
  Venues().SetCell(0, 0, "Rover Park");
  ui::Click(w.Get<fw::CheckBox>("ch_defaultteam"));
  Press("btn_addfavorite");

  EXPECT_EQ(dialogs.messages(), QStringList({"venues are locked"}));
  EXPECT_EQ(folder.value("SELECT count(*) FROM Teams WHERE TeamName='Dunmore Rovers'"), "0");
  EXPECT_EQ(folder.column("SELECT TeamName FROM Teams WHERE DefaultTeam=1"), QStringList({"Marrowfield Comets"}));
  // The form keeps what it holds, for another try.
  EXPECT_EQ(Box("cbx_teamname").Text(), "Dunmore Rovers");
  EXPECT_EQ(ShortName().Text(), "DUN");
  EXPECT_EQ(Venues().Cell(0, 0), "Rover Park");
  EXPECT_EQ(Rows(Box("cbx_teamname")), kDemoTeams);
}

TEST_F(Favorites, AddingNetworksAndSponsors) {
  const struct {
    const char* box;
    const char* add;
    const char* missing;
    const char* stored;
  } cases[] = {
      {"cbx_networkname", "btn_removenetwork12", "You must enter a broadcast network's name!",
       "SELECT NetworkName FROM Network ORDER BY NetworkName"},
      {"cbx_sponsorname", "btn_removenetwork11", "You must enter a sponsor's name!",
       "SELECT SponsorName FROM Sponsor ORDER BY SponsorName"},
  };
  for (const auto& c : cases) {
    auto& box = Box(c.box);
    dialogs.clear();
    Press(c.add);
    EXPECT_EQ(dialogs.messages(), QStringList({c.missing}));

    const QStringList before = folder.column(c.stored);
    ui::Type(box, "Apex");
    Press(c.add);
    ui::Type(box, "Apex");  // a name already stored is stored again
    Press(c.add);
    EXPECT_EQ(folder.column(c.stored).size(), before.size() + 2) << c.box;
    EXPECT_EQ(Rows(box).mid(0, 3), QStringList({"", "Apex", "Apex"})) << c.box;
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_EQ(box.Text(), "");
  }
}

}  // namespace
