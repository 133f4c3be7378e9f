#pragma once
// A console's keyboard map as a table: what each key event leaves behind,
// read from captions and the on-air window, against a game under way.
#include <QApplication>
#include <QKeyEvent>
#include <span>

#include "tallovar/onair/Clock.h"
#include "tallovar/onair/GlobalScoreboardControls.h"
#include "tests/consoles/ConsoleFixture.h"

struct KeyState {
  QString runClock, hide, fade, dead, stats, fullScreenCaption;
  bool fullScreen;
  int home, away;
  QString clock;

  bool operator==(const KeyState&) const = default;
};

inline void PrintTo(const KeyState& s, std::ostream* out) {
  *out << s.runClock.toStdString() << " | " << s.hide.toStdString() << " | " << s.fade.toStdString() << " | "
       << s.dead.toStdString() << " | stats " << s.stats.toStdString() << " | " << s.fullScreenCaption.toStdString()
       << (s.fullScreen ? " (full)" : " (windowed)") << " | " << s.home << ":" << s.away << " | "
       << s.clock.toStdString();
}

// One key event and the changes it makes to the state before it.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  void (*expect)(KeyState&);
};

template <class Console>
class KeysTestOf : public ConsoleTestOf<Console> {
 protected:
  using Base = ConsoleTestOf<Console>;
  static KeyState now() {
    return {Base::caption("btn_RunClock"),  Base::caption("btn_hidescoreboard"),
            Base::caption("btn_fadescore"), Base::caption("btn_deadtime"),
            Base::caption("btn_stats"),     Base::caption("btn_FullScreen"),
            Base::onAir().FullScreen(),     Base::onAir().HomeScore,
            Base::onAir().AwayScore,        Base::onAirText("txt_time")};
  }
  // A game under way: 10:30 on the clock, 10 to 10.
  static KeyState start() {
    Base::onAir().Minutes = 10;
    Base::onAir().Seconds = 30;
    Scripts::ShowClock("10:30");
    for (auto* change : {GlobalScoreboardControls::HomeP, GlobalScoreboardControls::AwayP}) change(10);
    return now();
  }
  // A key held down as X gives it: its press, then auto-repeats as release and
  // press pairs at one time, marked as repeats only now and then (the platform
  // marks one only when it sees the next event already queued), then its release.
  static void hold(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
    QWidget* target = Base::console().Content();
    Base::console().Show();
    Base::console().SetFocus();
    static quint64 time = 1000;  // the window system's clock goes on from hold to hold
    const auto send = [&](QEvent::Type type, bool marked) {
      QKeyEvent event(type, key, modifiers, QString(), marked);
      event.setTimestamp(time);
      QApplication::sendEvent(target, &event);
    };
    time += 100;
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
      time += 30;
      const bool marked = i % 2 == 1;
      send(QEvent::KeyRelease, marked);
      send(QEvent::KeyPress, marked);
    }
    time += 5;
    send(QEvent::KeyRelease, false);
  }
  // Each key on a fresh console: exactly the listed changes happen.
  void runKeyMap(std::span<const KeyCase> keys) {
    for (const KeyCase& k : keys) {
      SCOPED_TRACE(k.name);
      Base::Open();
      KeyState expected = start();
      k.expect(expected);
      Base::key(k.key, k.modifiers);
      EXPECT_EQ(now(), expected);
      ui::CloseAllWindows();
      CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
    }
  }
};
