// Tallovar on a database file that is missing, empty, not a database, a folder,
// unreadable, short of a table, read-only, locked by another program or deleted while
// it runs: each action tells it, the program stays usable and the file is left as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tallovar/shell/wdw_loading.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {

wdw_SelectSport& SetUp() { return fw::Single<wdw_SelectSport>(); }
wdw_SetFavorites& Editor() { return fw::Single<wdw_SetFavorites>(); }


// A game start of the sport, from the set-up window.
filefault::Action GameStart(const char* name, const char* sport) {
  return {name, false, [sport](ScriptedDialogs&) { ui::Pick(SetUp().Find("pop_selectsport"), sport); },
          [] { ui::Click(SetUp().Find("btn_selectsport")); }};
}

// The away team's players listed on a football console (a game started first).
filefault::Action FootballPlayerList() {
  return {"a football player list", false,
          [](ScriptedDialogs& dialogs) {
            GameStart("", "Football").prepare(dialogs);
            ui::Click(SetUp().Find("btn_selectsport"));
          },
          [] {
            auto* console = fw::IfOpen<wdw_ScoreControl_Football>();
            ASSERT_NE(console, nullptr) << "the football game did not start";
            ui::Click(console->Find("rbtn_statsaway"));
          },
          "Football"};
}

const filefault::Action kActions[] = {
    GameStart("a football game start", "Football"),
    GameStart("a basketball game start", "Basketball"),
    FootballPlayerList(),
    {"a new network in the team editor", true, [](ScriptedDialogs&) { Editor(); },
     [] {
       Editor().Get<fw::ComboBox>("cbx_networkname").SetText("Apex");
       ui::Click(Editor().Find("btn_removenetwork12"));
     },
     "Network"},
};

class DatabaseFileFaults : public ::testing::TestWithParam<filefault::Case> {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    TallovarApp();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

TEST_P(DatabaseFileFaults, EachActionTellsItAndTheProgramGoesOn) {
  for (const filefault::Action& action : kActions) filefault::Check(folder, dialogs, GetParam(), action);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, DatabaseFileFaults, ::testing::ValuesIn(filefault::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the event loop runs while a box waits: the set-up window's own timer, which
// reads its lists again while the file cannot be read, fired once. False when it was
// not running.
bool SetUpReadsItsListsAgain() {
  auto* setUp = fw::IfOpen<wdw_SelectSport>();
  if (!setUp) return false;
  for (QTimer* timer : setUp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
    if (!timer->isActive()) continue;
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    return true;
  }
  return false;
}

using UnopenableFile = DatabaseFileFaults;

// A file the program cannot open is told as Tallovar starts, in a box before the
// set-up window (nothing typed yet can be lost to it, and no window covers it), and
// again as Enter starts the game: one box each, naming the file with its reason, never
// the bare words first nor a second box behind the first; the game starts all the
// same, the progress window gone once the box is answered.
TEST_P(UnopenableFile, IsToldOnceAtStartAndOnceAtEnter) {
  const filefault::InForce fault(folder, GetParam().fault);
  const QString told = "The Database is Not Connected: " + filefault::WhyNotOpened(folder, GetParam().fault);
  for (const char* sport : {"Basic", "Basketball", "Football"}) {
    SCOPED_TRACE(sport);
    ui::CloseAllWindows();
    dialogs.clear();
    _MakeDefaultView();
    ASSERT_EQ(dialogs.calls().size(), 1u) << dialogs.messages().join(" | ").toStdString();
    EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::MessageBox) << "a notice, which the window covers";
    EXPECT_EQ(dialogs.calls()[0].text.toStdString(), told.toStdString());
    dialogs.clear();

    wdw_SelectSport& setUp = fw::Single<wdw_SelectSport>();
    ui::Pick(setUp.Find("pop_selectsport"), sport);
    if (QString(sport) == "Basketball") {  // the statistics cleared first, once confirmed
      setUp.Get<fw::CheckBox>("chk_resetstats").SetValue(true);
      dialogs.answerAlert(fw::AlertButton::Alternate);
    }
    bool readAgain = false;
    dialogs.whileShown = [&](const QString&) { readAgain = SetUpReadsItsListsAgain() || readAgain; };
    ui::Click(setUp.Find("btn_selectsport"));
    ui::Settle();
    dialogs.whileShown = nullptr;
    EXPECT_EQ(dialogs.messages().join(" | ").toStdString(), told.toStdString());
    EXPECT_TRUE(readAgain) << "the set-up's timer did not run while the box waited";
    EXPECT_EQ(fw::IfOpen<wdw_loading>(), nullptr) << "\"Loading Scoreboard...\" was left up";
    EXPECT_EQ(fw::IfOpen<wdw_SelectSport>(), nullptr);
    EXPECT_NE(fw::IfOpen<wdw_Scoreboard>(), nullptr);
    ASSERT_NE(Scripts::CurrentWindow.get(), nullptr) << "no console";
    EXPECT_TRUE(Scripts::CurrentWindow.get()->Visible());
  }
  ui::CloseAllWindows();
  dialogs.clear();
}

INSTANTIATE_TEST_SUITE_P(EachFault, UnopenableFile, ::testing::ValuesIn(filefault::UnopenableAtStart()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
