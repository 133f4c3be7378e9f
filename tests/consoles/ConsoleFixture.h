#pragma once
// A real console and the on-air window over a fresh program folder (demo rows
// and art), one screen, dialogs answered by script. Every window closes after
// each test, and no clock timer is left behind.
#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <span>

#include "framework/controls/Controls.h"
#include "framework/windows/Screens.h"
#include "tallovar/base/CarbonEventTimerModule.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

template <class Console>
class ConsoleTestOf : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    Pictures::testing::Forget();
    fw::testing::SetScreens(1, 1280);
    Scripts::PeriodTime = 20;
    Scripts::HomeColor = QColor(0x1E, 0x3C, 0x9A);
    Scripts::AwayColor = QColor(0xBB, 0x00, 0x00);
  }
  void TearDown() override {
    ui::CloseAllWindows();
    CarbonEventTimerModule::RemoveTimer(Scripts::TimerRef);
    Scripts::TimerRef = 0;
    fw::testing::SetScreens(0, 0);
    Pictures::testing::Forget();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  }

  // Opens the console as a game start does: the on-air window first.
  static Console& Open() {
    fw::Single<wdw_Scoreboard>();
    auto& console = fw::Single<Console>();
    ui::Settle();
    return console;
  }
  static Console& console() { return fw::Single<Console>(); }
  static fw::Window& window() { return console(); }
  static wdw_Scoreboard& onAir() { return fw::Single<wdw_Scoreboard>(); }

  static void click(const QString& control) { ui::Click(window().Find(control)); }
  static QString caption(const QString& button) { return window().Get<fw::PushButton>(button).Caption(); }
  static QString text(const QString& label) { return window().Get<fw::Label>(label).Text(); }
  static fw::EditField& field(const QString& name) { return window().Get<fw::EditField>(name); }
  static QString onAirText(const QString& label) { return onAir().Get<fw::Label>(label).Text(); }
  static fw::Canvas& onAirCanvas(const QString& name) { return onAir().Get<fw::Canvas>(name); }
  static int page() { return onAir().Get<fw::PagePanel>("pg_scoreboard").Value(); }
  static void firePreview() { window().Get<fw::Timer>("Timer1").Fire(); }
  // A key pressed while the console itself holds the focus.
  static void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    console().Show();
    console().SetFocus();
    ui::Key(console(), qtKey, modifiers);
  }

  // Runs the on-air slides and the wipe to their ends, step by step.
  static void finishSlides() {
    for (const char* timer : {"timer_dropdown", "timer_swipe", "timer_bar"}) {
      auto& t = onAir().Get<fw::Timer>(timer);
      for (int i = 0; i < 2000 && t.Mode() != 0; ++i) t.Fire();
    }
  }
  // The demo teams' short names on the console, as a game start puts them.
  static void presentTeams() {
    GameTeams teams;
    teams.homeShort = "marr";
    teams.awayShort = "sto";
    console().PresentTeams(teams, {.timeoutRadios = true, .sixPointButtons = true});
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

using ConsoleTest = ConsoleTestOf<wdw_ScoreControl>;
using FootballTest = ConsoleTestOf<wdw_ScoreControl_Football>;

// Where a control of a console's table stands: its box, the container it is in,
// and (where given) whether it shows.
struct Place {
  const char* name;
  QRect box;
  const char* parent;
  std::optional<bool> visible = std::nullopt;
};
inline void ExpectPlaces(const fw::Window& window, std::span<const Place> places) {
  for (const Place& p : places) {
    const fw::Control& control = window.Find(p.name);
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()), p.box) << p.name;
    EXPECT_EQ(control.Parent() ? control.Parent()->Name() : QString(), QString(p.parent)) << p.name;
    if (p.visible) {
      EXPECT_EQ(control.Visible(), *p.visible) << p.name;
    }
  }
}

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
