// The chords of the keyboard maps held down on a real X display for two seconds,
// while the server repeats the key, and let go in either order, at once or 50 ms
// apart: each acts once and changes nothing else. A key pressed as part of a
// chord stays in it until it comes up: with its modifier let go first, its last
// repeats are no bare Up or Down, which would step the clock.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

using xdisplay::Alt;
using xdisplay::Ctrl;
using xdisplay::Shift;

constexpr int kHoldMs = 2000;

// What a reading does under a chord: a score moves by some points (not below 0),
// another reading turns (changes), or it may follow what the action turned (a
// board that gives way to another, a caption that says what the next press does).
struct Change {
  enum Rule { Moves, Turns, Follows };
  const char* reading;
  Rule rule;
  int by = 0;
};
Change Moves(const char* score, int by) { return {score, Change::Moves, by}; }
Change Turns(const char* reading) { return {reading, Change::Turns}; }
Change Follows(const char* reading) { return {reading, Change::Follows}; }
struct Chord {
  const char* name;
  unsigned long keysym;
  unsigned modifiers;
  std::vector<Change> changes;
  std::function<void()> setUp = {};  // brings the game where the chord shows its action
};

// The readings of the game: the clock and scores on air, the full screen, and
// every button caption and list choice of the windows the keys may reach.
using Readings = std::map<QString, QString>;

void ReadControls(const fw::Window& window, const QString& prefix, Readings& readings) {
  for (const auto& control : window.Controls()) {
    const QString name = prefix + control->Name();
    if (const auto* button = dynamic_cast<const fw::PushButton*>(control.get()))
      readings[name] = button->Caption();
    else if (const auto* popup = dynamic_cast<const fw::PopupMenu*>(control.get()))
      readings[name] = popup->Text();
    else if (const auto* combo = dynamic_cast<const fw::ComboBox*>(control.get()))
      readings[name] = combo->Text();
  }
}

class HeldChords : public TallovarOnX, public ::testing::WithParamInterface<bool> {
 protected:
  // Each chord held and let go twice in the order of the test (at once, then
  // 50 ms apart); every change is listed by chord, reading and hold.
  void HoldEach(const ScoreConsole& console, const fw::Window* editor, const std::vector<Chord>& chords) {
    for (const Chord& chord : chords)
      for (const int gapMs : {0, 50}) {
        SCOPED_TRACE(QString("%1, %2 ms apart").arg(chord.name).arg(gapMs).toStdString());
        if (chord.setUp) chord.setUp();
        ExpectChanges(console, editor, chord.changes, [&] {
          xdisplay::HoldChord(chord.keysym, chord.modifiers, kHoldMs, {GetParam(), gapMs});
        });
      }
  }

  // What the keys `act` plays change: the changes listed and nothing else.
  void ExpectChanges(const ScoreConsole& console, const fw::Window* editor, const std::vector<Change>& changes,
                     const std::function<void()>& act) {
    const auto read = [&] {
      Readings readings = {{"clock", OnAir("txt_time")},
                           {"home", QString::number(Air().HomeScore)},
                           {"away", QString::number(Air().AwayScore)},
                           {"full screen", Air().FullScreen() ? "on" : "off"}};
      ReadControls(console, "", readings);
      if (editor) ReadControls(*editor, "editor:", readings);
      return readings;
    };
    const Readings before = read();
    act();
    ui::AwaitDatabase();
    AwaitSlides();
    const Readings after = read();
    EXPECT_EQ(Unexpected(changes, before, after, ClockRuns(console)), "");
  }

  // Scores high enough that every chord that takes points off takes them all.
  static void ScoresUp(ScoreConsole& console) {
    for (int click = 0; click < 8; ++click)
      for (const char* button : {"btn_homep3", "btn_Awayp3"}) xdisplay::Click(console.Find(button));
    xdisplay::Focus(console);
    console.SetFocus();
  }

 private:
  // The readings that did not do what the changes say, one line each.
  static std::string Unexpected(const std::vector<Change>& changes, const Readings& before, const Readings& after,
                                bool clockRuns) {
    std::string wrong;
    for (const auto& [reading, was] : before) {
      const QString now = after.at(reading);
      if (reading == "clock" && clockRuns) continue;  // it counts on
      const auto listed =
          std::find_if(changes.begin(), changes.end(), [&](const Change& c) { return reading == c.reading; });
      const Change* change = listed == changes.end() ? nullptr : &*listed;
      QString expected = "no change";
      bool right = now == was;
      if (change && change->rule == Change::Moves) {
        expected = QString::number(std::max(0, was.toInt() + change->by));
        right = now == expected;
      } else if (change && change->rule == Change::Turns) {
        expected = "a change";
        right = now != was;
      } else if (change) {
        right = true;  // it follows
      }
      if (!right) wrong += (reading + ": " + was + " -> " + now + " (expected " + expected + ")\n").toStdString();
    }
    return wrong;
  }
};

// The rows every console's map shares, with its points for the up and down arrows.
std::vector<Chord> CommonChords(int upPoints, int downPoints) {
  return {
      {"Shift+Space", XK_space, Shift, {Turns("btn_RunClock")}},
      {"Ctrl+F", XK_f, Ctrl, {Turns("btn_fadescore"), Follows("btn_hidescoreboard"), Follows("btn_deadtime")}},
      // The caption goes by the air, which may not have been in full screen yet.
      {"Alt+F", XK_f, Alt, {Turns("full screen"), Follows("btn_FullScreen")}},
      {"Ctrl+Alt+F",
       XK_f,
       Ctrl | Alt,
       {Turns("full screen"), Follows("btn_FullScreen"), Turns("btn_fadescore"), Follows("btn_hidescoreboard"),
        Follows("btn_deadtime")}},
      {"Ctrl+S", XK_s, Ctrl, {Turns("btn_hidescoreboard"), Follows("btn_fadescore"), Follows("btn_deadtime")}},
      {"Shift+S", XK_s, Shift, {Turns("btn_stats")}},
      {"Ctrl+D", XK_d, Ctrl, {Turns("btn_deadtime"), Follows("btn_fadescore"), Follows("btn_hidescoreboard")}},
      {"Ctrl+Shift+D",
       XK_d,
       Ctrl | Shift,
       {Turns("btn_deadtime"), Follows("btn_fadescore"), Follows("btn_hidescoreboard")}},
      {"Ctrl+Up", XK_Up, Ctrl, {Moves("home", upPoints)}},
      {"Shift+Up", XK_Up, Shift, {Moves("away", upPoints)}},
      {"Ctrl+Shift+Up", XK_Up, Ctrl | Shift, {Moves("home", upPoints)}},
      {"Ctrl+Down", XK_Down, Ctrl, {Moves("home", -downPoints)}},
      {"Shift+Down", XK_Down, Shift, {Moves("away", -downPoints)}},
      {"Ctrl+Shift+Down", XK_Down, Ctrl | Shift, {Moves("home", -downPoints)}},
  };
}

// A football drop-down box's text turns; the other texts' captions follow: each
// says what its next press does.
std::vector<Change> BoxTurns(const char* button) {
  std::vector<Change> changes;
  for (const char* caption : {"btn_ShowPlay", "btn_downrefresh", "btn_Refreshyardline", "btn_challenge", "btn_flag"})
    changes.push_back(QString(caption) == button ? Turns(caption) : Follows(caption));
  return changes;
}

TEST_P(HeldChords, OnTheBasicConsole) {
  auto& console = StartGame<wdw_ScoreControl>("Basic");
  ScoresUp(console);
  HoldEach(console, nullptr, CommonChords(1, 6));
}

TEST_P(HeldChords, OnTheBasketballConsole) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ScoresUp(console);
  HoldEach(console, nullptr, CommonChords(2, 2));
}

TEST_P(HeldChords, OnTheFootballConsole) {
  auto& console = StartGame<wdw_ScoreControl_Football>("Football");
  ScoresUp(console);
  std::vector<Chord> chords = CommonChords(6, 6);
  chords.insert(chords.end(), {
                                  {"Ctrl+Left", XK_Left, Ctrl, BoxTurns("btn_ShowPlay")},
                                  {"Ctrl+Shift+C", XK_c, Ctrl | Shift, BoxTurns("btn_challenge")},
                                  {"Ctrl+Right",
                                   XK_Right,
                                   Ctrl,
                                   {Turns("popm_down"), Turns("cbx_distance")},
                                   [&console] {
                                     // first and ten shows from the third down with four to go
                                     ui::Pick(console.Find("popm_down"), "3RD");
                                     console.Get<fw::ComboBox>("cbx_distance").SetText("4");
                                     console.SetFocus();
                                   }},
                              });
  HoldEach(console, nullptr, chords);
}

// The editors' map has the space bar only, whatever modifiers are held; the
// consoles' chords do nothing there.
TEST_P(HeldChords, InTheStatisticsEditors) {
  for (const char* sport : {"Football", "Basketball"}) {
    SCOPED_TRACE(sport);
    const auto [console, editor] = StartGameWithEditor(sport);
    HoldEach(console, &editor,
             {{"Space", XK_space, 0, {Turns("btn_RunClock")}},
              {"Shift+Space", XK_space, Shift, {Turns("btn_RunClock")}},
              {"Ctrl+Up", XK_Up, Ctrl, {}},
              {"Shift+Down", XK_Down, Shift, {}},
              {"Ctrl+S", XK_s, Ctrl, {}}});
    ui::CloseAllWindows();
  }
}

// Ctrl+Up held while the keyboard's focus goes away from the program and comes
// back, each key let go there or back on the console, in the test's order: the
// home side gains its points once and the stopped clock stays. A chord pressed
// while the focus was away acts on nothing, its repeats on the return included.
// With the root window focused (on a display without a window manager) the keys
// go on reaching the console under the pointer, the program no longer active.
TEST_P(HeldChords, AcrossAChangeOfFocus) {
  auto& console = StartGame<wdw_ScoreControl_Football>("Football");
  const unsigned long ctrl = XK_Control_L, up = XK_Up;
  const unsigned long letGo[] = {GetParam() ? ctrl : up, GetParam() ? up : ctrl};
  struct Way {
    const char* name;
    bool pressedAway;  // else on the console, before the focus goes
    int letGoAway;     // how many of the two keys come up before the focus is back
    std::vector<Change> changes;
  };
  const Way ways[] = {
      {"both let go back", false, 0, {Moves("home", 6)}},
      {"one let go away, the other back", false, 1, {Moves("home", 6)}},
      {"both let go away", false, 2, {Moves("home", 6)}},
      {"pressed away, let go back", true, 0, {}},
      {"pressed away, one let go there", true, 1, {}},
  };
  struct Away {
    const char* name;
    void (*give)();
    bool seesKeys;  // the console under the pointer sees the keys meanwhile
  };
  std::vector<Away> aways = {{"another program", xdisplay::FocusOtherProgram, false}};
  // A window manager gives the focus straight back from the root window.
  if (!xdisplay::HasWindowManager()) aways.push_back({"the root window", xdisplay::FocusRootWindow, true});
  for (const auto& away : aways)
    for (const Way& way : ways) {
      if (away.seesKeys && way.pressedAway) continue;  // no press unseen there
      SCOPED_TRACE(std::string(away.name) + ": " + way.name);
      ClickBackground(console);  // the pointer rests on the console
      ExpectChanges(console, nullptr, way.changes, [&] {
        if (way.pressedAway) away.give();
        xdisplay::Press(XK_Control_L);
        xdisplay::Press(XK_Up);
        if (!way.pressedAway) {
          xdisplay::AwaitRepeats(XK_Up, 2);
          away.give();
        }
        for (int key = 0; key < way.letGoAway; ++key) xdisplay::Release(letGo[key]);
        xdisplay::Focus(console);
        for (int key = way.letGoAway; key < 2; ++key) {
          const bool upHeld = letGo[key] == XK_Up || letGo[0] == XK_Control_L;
          // Twenty repeats reach the console: the window system marks most as
          // repeats itself, and the few it leaves unmarked must read so too.
          if (upHeld) xdisplay::AwaitRepeats(XK_Up, 20);
          xdisplay::Release(letGo[key]);
        }
      });
    }
}

// Up held on the console while the keyboard's focus goes away and comes back is
// still the Up pressed there: its repeats on the return step the stopped clock on, as
// they did before the focus went. It is no key pressed unseen, which would act on
// nothing until it came up; one pressed while the focus was away steps nothing.
// Its letting go has no order: the runs of both parameters would be the same.
TEST_P(HeldChords, UpHeldWhileTheFocusGoesAndComesBack) {
  auto& console = StartGame<wdw_ScoreControl_Football>("Football");
  std::vector<std::pair<const char*, void (*)()>> aways = {{"another program", xdisplay::FocusOtherProgram}};
  // A window manager gives the focus straight back from the root window.
  if (!xdisplay::HasWindowManager()) aways.emplace_back("the root window", xdisplay::FocusRootWindow);
  for (const auto& [away, give] : aways)
    for (const bool pressedAway : {false, true}) {
      if (give == xdisplay::FocusRootWindow && pressedAway) continue;  // the console sees the keys there
      SCOPED_TRACE(std::string(away) + (pressedAway ? ", pressed away" : ", pressed on the console"));
      ClickBackground(console);
      if (pressedAway) give();
      xdisplay::Press(XK_Up);
      if (!pressedAway) {
        xdisplay::AwaitRepeats(XK_Up, 2);
        give();
      }
      xdisplay::Focus(console);
      const QString back = OnAir("txt_time");
      xdisplay::AwaitRepeats(XK_Up, 20);
      xdisplay::Release(XK_Up);
      EXPECT_EQ(OnAir("txt_time") != back, !pressedAway) << back.toStdString() << " became "
                                                          << OnAir("txt_time").toStdString();
      EXPECT_FALSE(ClockRuns(console));
    }
}

INSTANTIATE_TEST_SUITE_P(LetGo, HeldChords, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ModifiersFirst" : "KeyFirst"; });

}  // namespace
