// The football console's keyboard map: physical keys with Command (Ctrl),
// Shift and Control (Alt), every row tested on every key event; a held key
// acts once, except the bare arrows that step the clock.
#include "tests/consoles/KeyMapFixture.h"

namespace {

// What a key event left behind: the boards, clock and scores as every
// console's map test reads them, and the yardage box's captions and text.
struct State {
  KeyState board;
  QString showPlay, downRefresh, flag, challenge, swipe;

  bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* out) {
  PrintTo(s.board, out);
  for (const QString& part : {s.showPlay, s.downRefresh, s.flag, s.challenge, s.swipe})
    *out << " | " << part.toStdString();
}

// On the demo game, so that Shift-S has a player to put on air.
class FootballKeys : public KeysTestOf<wdw_ScoreControl_Football> {
 protected:
  void SetUp() override {
    KeysTestOf::SetUp();
    Scripts::Home = "Marrowfield Comets";
  }
  static State now() {
    return {KeysTestOf::now(),   caption("btn_ShowPlay"),  caption("btn_downrefresh"),
            caption("btn_flag"), caption("btn_challenge"), onAir().swipetext};
  }
  // A game under way: 10:30 on the clock, 10 to 10, third and 4.
  static State start() {
    KeysTestOf::start();
    console().Get<fw::PopupMenu>("popm_down").SetListIndex(2);
    console().Get<fw::ComboBox>("cbx_distance").SetText("4");
    return now();
  }
};

struct FootballKeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  void (*expect)(State&);
  void (*repeats)(State&);  // what a held key's repeats add; none when null
};

const auto kDropped = [](State& s) { s.showPlay = "Hide", s.downRefresh = "Next Down", s.swipe = "3RD && 4"; };
// One second more or less on a clock that reads 10:xx.
void StepClock(State& s, int seconds) { s.board.clock = QString("10:%1").arg(s.board.clock.mid(3).toInt() + seconds); }
const auto kClockUp = [](State& s) { StepClock(s, 1); };
const auto kClockDown = [](State& s) { StepClock(s, -1); };

const FootballKeyCase kKeyMap[] = {
    {"space", Qt::Key_Space, {}, [](State& s) { s.board.runClock = "Stop Clock"; }, nullptr},
    {"Control-F", Qt::Key_F, Qt::AltModifier,
     [](State& s) { s.board.fullScreen = true, s.board.fullScreenCaption = "Exit Full Screen"; }, nullptr},
    {"Command-F", Qt::Key_F, Qt::ControlModifier,
     [](State& s) { s.board.fade = "Fade Out", s.board.hide = "Show Scoreboard"; }, nullptr},
    {"Command-Shift-F", Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier,
     [](State& s) { s.board.fade = "Fade Out", s.board.hide = "Show Scoreboard"; }, nullptr},
    {"Control-Command-F", Qt::Key_F, Qt::AltModifier | Qt::ControlModifier,
     [](State& s) {
       s.board.fullScreen = true, s.board.fullScreenCaption = "Exit Full Screen", s.board.fade = "Fade Out",
       s.board.hide = "Show Scoreboard";
     },
     nullptr},
    {"Command-S", Qt::Key_S, Qt::ControlModifier, [](State& s) { s.board.hide = "Show Scoreboard"; }, nullptr},
    {"Shift-S", Qt::Key_S, Qt::ShiftModifier, [](State& s) { s.board.stats = "Hide"; }, nullptr},
    {"Command-D", Qt::Key_D, Qt::ControlModifier,
     [](State& s) { s.board.dead = "Dead-Time Off", s.board.hide = "Show Scoreboard"; }, nullptr},
    {"up", Qt::Key_Up, {}, kClockUp, kClockUp},
    {"down", Qt::Key_Down, {}, kClockDown, kClockDown},
    {"Command-up", Qt::Key_Up, Qt::ControlModifier, [](State& s) { s.board.home = 16; }, nullptr},
    {"Shift-up", Qt::Key_Up, Qt::ShiftModifier, [](State& s) { s.board.away = 16; }, nullptr},
    {"Command-Shift-up", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, [](State& s) { s.board.home = 16; },
     nullptr},
    {"Command-down", Qt::Key_Down, Qt::ControlModifier, [](State& s) { s.board.home = 4; }, nullptr},
    {"Shift-down", Qt::Key_Down, Qt::ShiftModifier, [](State& s) { s.board.away = 4; }, nullptr},
    {"Command-left", Qt::Key_Left, Qt::ControlModifier, kDropped, nullptr},
    {"left",
     Qt::Key_Left,
     {},
     [](State& s) { s.showPlay = "Hide", s.downRefresh = "Refresh", s.flag = "Flag Off", s.swipe = "FLAG"; },
     nullptr},
    {"Shift-left", Qt::Key_Left, Qt::ShiftModifier,
     [](State& s) { s.showPlay = "Hide", s.downRefresh = "Refresh", s.flag = "Flag Off", s.swipe = "FLAG"; }, nullptr},
    {"Command-right", Qt::Key_Right, Qt::ControlModifier, [](State& s) { s.swipe = "1ST && 10"; }, nullptr},
    {"right", Qt::Key_Right, {}, kDropped, nullptr},
    {"Command-Shift-C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier,
     [](State& s) {
       s.showPlay = "Hide", s.downRefresh = "Refresh", s.challenge = "Chal. Off", s.swipe = "Play is Under Review";
     },
     nullptr},
    {"Control-Command-Shift-C", Qt::Key_C, Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier,
     [](State& s) {
       s.showPlay = "Hide", s.downRefresh = "Refresh", s.challenge = "Chal. Off", s.swipe = "Play is Under Review";
     },
     nullptr},
    {"Command-C", Qt::Key_C, Qt::ControlModifier, [](State&) {}, nullptr},
    {"Shift-C", Qt::Key_C, Qt::ShiftModifier, [](State&) {}, nullptr},
    {"C", Qt::Key_C, {}, [](State&) {}, nullptr},
    {"Shift-F", Qt::Key_F, Qt::ShiftModifier, [](State&) {}, nullptr},
    {"X", Qt::Key_X, {}, [](State&) {}, nullptr},
};

// Each key on a fresh console, pressed once and then held: exactly the
// listed changes happen, and a held key's repeats add only clock steps.
TEST_F(FootballKeys, EachKeyDoesWhatTheMapSaysAndActsOnceWhenHeld) {
  for (const FootballKeyCase& k : kKeyMap) {
    SCOPED_TRACE(k.name);
    for (const int repeats : {0, 3}) {
      Open();
      State expected = start();
      k.expect(expected);
      for (int i = 0; i < repeats && k.repeats; ++i) k.repeats(expected);
      hold(Qt::Key(k.key), k.modifiers, repeats);
      EXPECT_EQ(now(), expected) << repeats << " repeats";
      ui::CloseAllWindows();
      CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
    }
  }
}

// The space bar held while another key comes also toggles the clock again.
TEST_F(FootballKeys, AHeldSpaceBarCountsForEveryKeyEvent) {
  Open();
  console().SetFocus();
  QTest::keyPress(console().Content(), Qt::Key_Space);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
  QTest::keyClick(console().Content(), Qt::Key_Right);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_EQ(caption("btn_ShowPlay"), "Hide");
  QTest::keyRelease(console().Content(), Qt::Key_Space);
}

// Keys typed into a field are the field's, not the map's.
TEST_F(FootballKeys, FieldsKeepTheirKeys) {
  Open();
  ui::Type(console().Find("cbx_sponsor"), " ");
  ui::Key(console().Find("cbx_sponsor").widget(), Qt::Key_Right);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_EQ(caption("btn_ShowPlay"), "Show");
}

}  // namespace
