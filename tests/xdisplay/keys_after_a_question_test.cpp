// A key that opens a question or a window leaves no key held behind it, however the
// operator answers: sent as a quick tap, its release reaches the program behind the
// press, once the question blocks the window it was pressed in (Qt drops it there).
// Afterwards Ctrl+Up, Shift+Up and the space bar do only what they are for on the
// console, read from the air: a Ctrl+S or Shift+S still believed held would take the
// score strip off air or put a lower third on.
#include <QWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/xdisplay/Questions.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using xdisplay::Answer;
using xdisplay::Ctrl;
using xdisplay::Shift;

class KeysOnTheConsole : public TallovarOnX {
 protected:
  static wdw_ScoreControl_Basketball& Console() { return *fw::IfOpen<wdw_ScoreControl_Basketball>(); }

  // What the keys may change, read from the air and from the console's captions.
  using Readings = std::map<QString, QString>;
  static Readings Read(const fw::Window& console) {
    Readings readings = {
        {"home", OnAir("txt_homescore")},
        {"away", OnAir("txt_awayscore")},
        {"strip on air", Air().Get<fw::Canvas>("cvs_scoreboard").Visible() ? "yes" : "no"},
        {"lower third on air", Air().Get<fw::Canvas>("lowerthird").Visible() ? "yes" : "no"},
        {"page on air", QString::number(Air().Get<fw::PagePanel>("pg_scoreboard").Value())},
    };
    for (const auto& control : console.Controls())
      if (const auto* button = dynamic_cast<const fw::PushButton*>(control.get()))
        readings[control->Name()] = button->Caption();
    return readings;
  }

  // A game whose console, given Shift+S, asks for the statistics of a player no row
  // carries.
  static ScoreConsole& StatisticsOfAPlayerNotStoredToAskFor() {
    auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
    SetToAskForAPlayerNotStored(console);
    console.SetFocus();
    return console;
  }

  // Each key changes what it is for and nothing else: Ctrl+Up the home score, Shift+Up
  // the away score, the space bar runs the clock (and stops it again).
  static void KeysDoOnlyWhatTheyAreFor(const ScoreConsole& console) {
    // A game started by the answer is on air first, the window manager done with the
    // air, as at a game's start (the keyboard then is game_start_keys_test's).
    ASSERT_TRUE(xdisplay::Await([] { return Air().Handle()->windowHandle()->isExposed(); }, "the air on the screen"));
    xdisplay::Settle();
    xdisplay::Settle();
    xdisplay::AwaitTheKeyboard(console.Handle());
    struct Key {
      const char* name;
      unsigned long keysym;
      unsigned modifiers;
      const char* turns;
    };
    for (const Key& key : {Key{"Ctrl+Up", XK_Up, Ctrl, "home"}, Key{"Shift+Up", XK_Up, Shift, "away"},
                           Key{"space", XK_space, 0, "btn_RunClock"}}) {
      SCOPED_TRACE(key.name);
      const Readings before = Read(console);
      xdisplay::Tap(key.keysym, key.modifiers);
      ui::AwaitDatabase();
      AwaitSlides();
      const Readings after = Read(console);
      for (const auto& [reading, was] : before) {
        if (reading == key.turns)
          EXPECT_NE(after.at(reading), was) << reading.toStdString() << " stayed " << was.toStdString();
        else
          EXPECT_EQ(after.at(reading), was) << reading.toStdString() << " changed too";
      }
    }
    xdisplay::Tap(XK_space);
    EXPECT_FALSE(ClockRuns(console));
  }
};

// A key that asks, the window it goes to, and what follows the answer.
struct Row {
  const char* name;
  std::function<void()> setUp;  // the window the key goes to, with the keyboard
  unsigned long keysym;
  unsigned modifiers;
  const char* stay;  // the caption of the button that leaves things as they are
  const char* go;    // of the other button; none for a message
  std::function<void(Answer)> then;
};

struct Case {
  const Row* row;
  Answer answer;
};

class KeysAfterAQuestion : public KeysOnTheConsole, public ::testing::WithParamInterface<Case> {
 public:
  static const std::vector<Row>& Rows();

  static std::vector<Case> EveryAnswerOfEveryRow() {
    std::vector<Case> cases;
    for (const Row& row : Rows())
      for (const Answer answer : xdisplay::kEveryAnswer)
        if (row.go || answer != Answer::Go) cases.push_back({&row, answer});
    return cases;
  }
};

const std::vector<Row>& KeysAfterAQuestion::Rows() {
  static const std::vector<Row> rows = {
      // Change Sport from the console: the game goes on, or a new one starts from the set-up.
      {"ChangeSportOnTheConsole", [] { StartGame<wdw_ScoreControl_Basketball>("Basketball"); }, XK_s, Ctrl | Shift,
       "Cancel", "OK",
       [](Answer answer) {
         EXPECT_EQ(fw::IfOpen<wdw_SelectSport>() != nullptr, answer == Answer::Go);
         if (answer == Answer::Go) EnterGame<wdw_ScoreControl_Basketball>("Basketball");
       }},
      // A player's statistics by Shift+S for a name no row carries: a message says so.
      {"StatisticsOfAPlayerNotStored", [] { StatisticsOfAPlayerNotStoredToAskFor(); }, XK_s, Shift, "OK", nullptr,
       [](Answer) {
         auto& console = Console();
         EXPECT_EQ(console.Get<fw::PushButton>("btn_stats").Caption(), "Show");
         console.Get<fw::ComboBox>("cbx_statsplayer").SetText("");
         console.SetFocus();
       }},
      // Return in the set-up's sport list with Reset In-Game Stats ticked: the game
      // starts whichever way the question about the statistics is answered, the
      // progress window coming to the screen behind the question.
      {"ReturnInTheSetUpWithResetTicked",
       [] {
         auto& setUp = fw::Single<wdw_SelectSport>();
         ui::Pick(setUp.Find("pop_selectsport"), "Basketball");
         setUp.Get<fw::CheckBox>("chk_resetstats").SetValue(true);
         xdisplay::Focus(setUp);
         setUp.Find("pop_selectsport").widget()->setFocus(Qt::OtherFocusReason);
       },
       XK_Return, 0, "Cancel", "OK", [](Answer) { ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl_Basketball>()); }},
  };
  return rows;
}

TEST_P(KeysAfterAQuestion, KeysDoOnlyWhatTheyAreFor) {
  const Row& row = *GetParam().row;
  row.setUp();
  xdisplay::TapAndAnswer(row.keysym, row.modifiers, GetParam().answer, row.stay, row.go ? row.go : "");
  row.then(GetParam().answer);
  KeysDoOnlyWhatTheyAreFor(Console());
}

INSTANTIATE_TEST_SUITE_P(Rows, KeysAfterAQuestion, ::testing::ValuesIn(KeysAfterAQuestion::EveryAnswerOfEveryRow()),
                         [](const auto& info) { return info.param.row->name + ("_" + NameOf(info.param.answer)); });

// A busy window manager may give the air the keyboard while a question is up (mapping
// the air late, just before the question): answered, the question hands the keyboard
// back to the console it was asked from, where the window manager would give it to
// the window that had it last, the air.
TEST_F(KeysOnTheConsole, AfterAQuestionDuringWhichTheWindowManagerGaveTheAirTheKeyboard) {
  const ScoreConsole& console = StatisticsOfAPlayerNotStoredToAskFor();
  ASSERT_TRUE(xdisplay::Await([] { return Air().Handle()->windowHandle()->isExposed(); }, "the air on the screen"));
  xdisplay::Settle();
  xdisplay::AwaitTheKeyboard(console.Handle());
  WithRealDialogs real;
  WhenModalOpens([](QWidget* box) {
    xdisplay::FocusAsAWindowManagerMapping(Air().Handle());
    xdisplay::Focus(box);
    xdisplay::AnswerBy(Answer::Escape, box, "OK", "");
  });
  xdisplay::Tap(XK_s, Shift);
  xdisplay::Await([] { return !QApplication::activeModalWidget(); }, "the message to be answered");
  KeysDoOnlyWhatTheyAreFor(console);
}

// A question closed as a pager closes it while another program has the keyboard: that
// program keeps it, none of the program's windows takes it as the question goes.
TEST_F(KeysOnTheConsole, AQuestionGoneWhileAnotherProgramHasTheKeyboardLeavesItThere) {
  StatisticsOfAPlayerNotStoredToAskFor();
  WithRealDialogs real;
  WhenModalOpens([](QWidget* box) {
    xdisplay::AwaitTheKeyboard(box);
    xdisplay::FocusOtherProgram();
    xdisplay::CloseBox(box);
  });
  xdisplay::Tap(XK_s, Shift);
  xdisplay::Await([] { return !QApplication::activeModalWidget(); }, "the message to be closed");
  xdisplay::Settle();
  xdisplay::Settle();
  EXPECT_EQ(QApplication::activeWindow(), nullptr) << "the keyboard with " << KeyboardHolder();
}

// Windows opened and closed by keys: Set Favorites by Ctrl+- from the set-up, the
// set-up again by Change Sport there, and the game by Return in its sport list.
TEST_F(KeysOnTheConsole, AfterWindowsOpenedAndClosedByKeys) {
  xdisplay::Focus(fw::Single<wdw_SelectSport>());
  xdisplay::Tap(XK_minus, Ctrl);
  auto* favorites = fw::IfOpen<wdw_SetFavorites>();
  ASSERT_TRUE(favorites);
  xdisplay::AwaitTheKeyboard(favorites->Handle());
  xdisplay::Tap(XK_s, Ctrl | Shift);
  ASSERT_FALSE(fw::IfOpen<wdw_SetFavorites>());
  auto& setUp = fw::Single<wdw_SelectSport>();
  ui::Pick(setUp.Find("pop_selectsport"), "Basketball");
  xdisplay::Focus(setUp);
  setUp.Find("pop_selectsport").widget()->setFocus(Qt::OtherFocusReason);
  xdisplay::Tap(XK_Return);
  ASSERT_TRUE(fw::IfOpen<wdw_ScoreControl_Basketball>());
  KeysDoOnlyWhatTheyAreFor(Console());
}

}  // namespace
