// The statistics every sport's console shares, tried on each console with
// statistics.
#include <optional>

#include "common/DbAction.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/consoles/ConsoleFixture.h"
#include "tests/support/FileHolder.h"

namespace {

class StatsTest : public ConsoleTest {
 protected:
  // Two presses of Stats that would put the chosen player's figures up: each tells
  // `told` once more and puts nothing up, and the preview shows none of his figures.
  void ExpectEachPressTellsAndPutsNothingUp(const fw::Window& console, const QString& told) {
    for (int press = 1; press <= 2; ++press) {
      ui::Click(console.Find("btn_stats"));
      EXPECT_EQ(dialogs.messages(), QStringList(press, told));
      EXPECT_FALSE(onAir().Get<fw::Canvas>("lowerthird").Visible());
      EXPECT_EQ(console.Get<fw::PushButton>("btn_stats").Caption(), "Show");
      EXPECT_EQ(console.Get<fw::Label>("txt_stats").Text(), "");
    }
    dialogs.clear();
  }

  const QByteArray sound = folder.snapshot();
};

// Opens a console as a game start does, with the demo teams presented.
template <class Console>
ScoreConsole& OpenWithTeams() {
  fw::Single<wdw_Scoreboard>();
  auto& console = fw::Single<Console>();
  ui::Settle();
  GameTeams teams;
  teams.homeShort = "marr";
  teams.awayShort = "sto";
  console.PresentTeams(teams, {.timeoutRadios = true, .sixPointButtons = false});
  return console;
}

struct Sport {
  const char* name;
  ScoreConsole& (*open)();
  const char* firstPlayer;
  const char* firstLast;  // his last name
};
constexpr Sport kSports[] = {
    {"Football", &OpenWithTeams<wdw_ScoreControl_Football>, "Brody Keswick", "Keswick"},
    {"Basketball", &OpenWithTeams<wdw_ScoreControl_Basketball>, "Desmond Achterberg", "Achterberg"},
};

// Leaving the Stats Bar radio, pressed by the operator, puts the custom field
// away; the typed line stays the preview.
TEST_F(StatsTest, LeavingTheStatsBarRadioPutsTheCustomFieldAway) {
  Scripts::Home = "Marrowfield Comets";
  Scripts::Away = "St. Orlan's Harriers";
  for (const Sport& sport : kSports) {
    SCOPED_TRACE(sport.name);
    ScoreConsole& console = sport.open();
    const auto click = [&console](const char* name) { ui::Click(console.Find(name)); };
    click("rbtn_dropdown");
    click("rbtn_custom");
    ui::Type(console.Find("edit_custom"), "Career high");
    click("rbtn_dropdown");  // on already: nothing changes yet
    EXPECT_TRUE(console.Find("edit_custom").Visible());
    click("txt_time");
    EXPECT_FALSE(console.Find("edit_custom").Visible());
    EXPECT_EQ(console.Get<fw::Label>("txt_stats").Text(), QString(sport.firstPlayer) + ": Career high");
    ui::CloseAllWindows();
  }
}

// What keeps the chosen player's figures from air, on every console: he was
// deleted from outside after he was chosen, or another program holds the file.
// Each press of Stats that would put them up says why, once, and puts nothing up
// (no lower third without its figures), and his figures leave the preview. Mended,
// the next press puts them up. No player chosen is no failure.
TEST_F(StatsTest, FiguresThatCannotBeReadAreToldAtEachPressAndNothingGoesUp) {
  Scripts::Home = "Marrowfield Comets";
  for (const bool held : {false, true})
    for (const Sport& sport : kSports)
      for (const char* option : {"rbtn_game", "rbtn_season"}) {
        SCOPED_TRACE(std::string(held ? "the file held, " : "the player deleted, ") + sport.name + ", " + option);
        ScoreConsole& console = sport.open();
        ui::Click(console.Find(option));
        ASSERT_FALSE(console.Get<fw::Label>("txt_stats").Text().isEmpty());
        {
          std::optional<FileHolder> holder;
          if (held)
            holder.emplace(folder.databasePath());
          else
            folder.exec(QString("DELETE FROM %1 WHERE LastName='%2'").arg(sport.name, sport.firstLast));
          ExpectEachPressTellsAndPutsNothingUp(
              console, held ? common::DatabaseBusyMessage
                            : QString("Nothing was put on air: %1 is not in the database.").arg(sport.firstPlayer));
        }
        folder.restore(sound);
        ui::Click(console.Find("btn_stats"));
        EXPECT_TRUE(onAir().Get<fw::Canvas>("lowerthird").Visible());
        EXPECT_EQ(onAir().Get<fw::Label>("txt_top").Text(), sport.firstPlayer);
        EXPECT_FALSE(onAir().Get<fw::Label>("txt_s2").Text().isEmpty());
        ui::Click(console.Find("btn_stats"));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
        // With no player chosen nothing was to go up, and there is nothing to tell.
        for (const char* blank : {"", "   "}) {
          console.Get<fw::ComboBox>("cbx_statsplayer").SetText(blank);
          ui::Click(console.Find("btn_stats"));
          EXPECT_FALSE(onAir().Get<fw::Canvas>("lowerthird").Visible());
          EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
          dialogs.clear();
        }
        ui::CloseAllWindows();
      }
}

// Taking a lower third down needs no database: during an outage it comes down
// without a word, on every console.
TEST_F(StatsTest, ALowerThirdComesDownWithoutTheDatabase) {
  Scripts::Home = "Marrowfield Comets";
  for (const Sport& sport : kSports) {
    for (const char* option : {"rbtn_game", "rbtn_season", "rbtn_bio"}) {
      SCOPED_TRACE(std::string(sport.name) + ", " + option);
      ScoreConsole& console = sport.open();
      ui::Click(console.Find(option));
      ui::Click(console.Find("btn_stats"));
      ASSERT_TRUE(onAir().Get<fw::Canvas>("lowerthird").Visible());
      folder.removeDatabase();
      ui::Click(console.Find("btn_stats"));
      EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
      EXPECT_FALSE(onAir().Get<fw::Canvas>("lowerthird").Visible());
      EXPECT_EQ(console.Get<fw::PushButton>("btn_stats").Caption(), "Show");
      dialogs.clear();
      ui::CloseAllWindows();
      folder.restore(sound);
    }
  }
}

}  // namespace
