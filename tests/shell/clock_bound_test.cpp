// The game clock at the most it holds, 99 minutes, on every console: a longer
// period starts no game, and neither the keys, the arrows, the clock editor nor a
// reset takes the clock past its last second. The clock editor refuses seconds
// past 59.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/Ui.h"

namespace {

class ClockBound : public TallovarGame {
 protected:
  // Enter on the set-up window with the sport and the period typed; the console
  // when a game started.
  static ScoreConsole* Start(const QString& sport, const QString& period) {
    auto& setUp = fw::Single<wdw_SelectSport>();
    ui::Pick(setUp.Find("pop_selectsport"), sport);
    setUp.Get<fw::ComboBox>("cbx_period").SetText(period);
    ui::Click(setUp.Find("btn_selectsport"));
    ui::Settle();
    return dynamic_cast<ScoreConsole*>(Scripts::CurrentWindow.get());
  }
  static void Up(ScoreConsole& console, int times) {
    for (int i = 0; i < times; ++i) {
      console.SetFocus();
      ui::Key(console, Qt::Key_Up);
    }
  }
  static void Edit(ScoreConsole& console, const char* minutes, const char* seconds) {
    ui::Click(console.Find("btn_edittime"));
    console.Get<fw::EditField>("edit_minutes").SetText(minutes);
    console.Get<fw::EditField>("edit_seconds").SetText(seconds);
    ui::Click(console.Find("btn_edittime"));
  }
  static void ExpectClock(const char* shown, int minutes) {
    for (const char* clock : {"txt_time", "txt_timeFS", "txt_timecom"})
      EXPECT_EQ(OnAir(clock).toStdString(), shown) << clock;
    EXPECT_EQ(Air().Minutes, minutes);
  }
};

TEST_F(ClockBound, APeriodLongerThanTheClockHoldsStartsNoGame) {
  for (const char* period : {"99999999999", "100", "-5"}) {
    SCOPED_TRACE(period);
    dialogs.clear();
    EXPECT_EQ(Start("Basketball", period), nullptr);
    EXPECT_EQ(dialogs.messages().join(" | ").toStdString(), "The period length must be from 0 to 99 minutes.");
    EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
    auto* setUp = fw::IfOpen<wdw_SelectSport>();
    ASSERT_NE(setUp, nullptr);
    EXPECT_TRUE(setUp->Visible());
    EXPECT_EQ(setUp->Get<fw::ComboBox>("cbx_period").Text().toStdString(), period);  // kept to be mended
  }
  dialogs.clear();
}

TEST_F(ClockBound, TheClockStopsAtItsLastSecondOnEveryConsole) {
  for (const char* sport : {"Basic", "Basketball", "Football"}) {
    SCOPED_TRACE(sport);
    ScoreConsole* started = Start(sport, "99");
    ASSERT_NE(started, nullptr);
    ScoreConsole& console = *started;
    ExpectClock("99:00", 99);

    const struct {
      const char* step;
      std::function<void()> act;
      const char* shown;
      int minutes;
    } steps[] = {
        {"Up 59 times", [&] { Up(console, 59); }, "99:59", 99},
        {"Up once more", [&] { Up(console, 1); }, "99:59", 99},
        {"the up arrow", [&] { ui::Click(console.Find("btn_timeup")); }, "99:59", 99},
        {"the editor's largest time", [&] { Edit(console, "99", "59"); }, "99:59", 99},
        {"Up past it", [&] { Up(console, 1); }, "99:59", 99},
        {"the up arrow past it", [&] { ui::Click(console.Find("btn_timeup")); }, "99:59", 99},
        {"Down", [&] { ui::Click(console.Find("btn_timedown")); }, "99:58", 99},
        {"Reset Clock", [&] { ui::Click(console.Find("btn_resetclock")); }, "99:00", 99},
    };
    for (const auto& s : steps) {
      SCOPED_TRACE(s.step);
      s.act();
      ExpectClock(s.shown, s.minutes);
    }
    ui::CloseAllWindows();
  }
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
}

// Seconds past 59 are refused, never carried into the minutes: the message names
// the bound, nothing reaches air, the editor stays open with the seconds selected
// to be typed over, and the running clock runs on. The seconds mended, the typed
// time goes on air.
TEST_F(ClockBound, TheEditorRefusesSecondsPastTheLastOnEveryConsole) {
  const struct {
    const char* minutes;
    const char* seconds;
    const char* mended;  // on air once 15 is typed over the seconds
  } refused[] = {{"5", "75", "5:15"}, {"99", "99", "99:15"}, {"12", "66", "12:15"}, {"0", "60", "0:15"}};
  for (const char* sport : {"Basic", "Basketball", "Football"}) {
    SCOPED_TRACE(sport);
    ScoreConsole* started = Start(sport, "20");
    ASSERT_NE(started, nullptr);
    ScoreConsole& console = *started;
    ui::Click(console.Find("btn_RunClock"));
    auto& minutes = console.Get<fw::EditField>("edit_minutes");
    auto& seconds = console.Get<fw::EditField>("edit_seconds");
    for (const auto& [typedMinutes, typedSeconds, mended] : refused) {
      SCOPED_TRACE(std::string(typedMinutes) + " and " + typedSeconds);
      ui::Click(console.Find("btn_edittime"));
      minutes.SetText(typedMinutes);
      seconds.SetText(typedSeconds);
      const auto onAir = [] {
        return QStringList({OnAir("txt_time"), OnAir("txt_timeFS"), OnAir("txt_timecom"),
                            QString::number(Air().Minutes), QString::number(Air().Seconds)})
            .join(" ")
            .toStdString();
      };
      const std::string air = onAir();
      const auto unchanged = [&] { EXPECT_EQ(onAir(), air); };
      dialogs.whileShown = [&](const QString&) { unchanged(); };
      ui::Click(console.Find("btn_edittime"));
      dialogs.whileShown = nullptr;
      unchanged();
      EXPECT_EQ(dialogs.messages().join(" | ").toStdString(), "The clock's seconds must be from 0 to 59.");
      dialogs.clear();

      EXPECT_EQ(console.Get<fw::PushButton>("btn_edittime").Caption().toStdString(), "");
      EXPECT_TRUE(minutes.Visible() && seconds.Visible() && seconds.Enabled());
      EXPECT_EQ(minutes.Text().toStdString(), typedMinutes);
      EXPECT_EQ(QApplication::focusWidget(), seconds.widget());
      EXPECT_EQ(static_cast<QLineEdit*>(seconds.widget())->selectedText().toStdString(), typedSeconds);
      EXPECT_EQ(console.Get<fw::PushButton>("btn_RunClock").Caption().toStdString(), "Stop Clock");
      const double before = Air().Minutes * 60 + Air().Seconds;
      EXPECT_TRUE(ui::Await([&] { return Air().Minutes * 60 + Air().Seconds < before; })) << "the clock stood";

      ui::Type(seconds, "15");  // over the selection
      ui::Click(console.Find("btn_edittime"));
      ExpectClock(mended, QString(typedMinutes).toInt());
      EXPECT_EQ(console.Get<fw::PushButton>("btn_edittime").Caption().toStdString(), "X");
    }
    ui::CloseAllWindows();
  }
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
}

}  // namespace
