#pragma once
// Tallovar on the X display: a game of a sport started by a real click on the
// set-up window's Enter, and what the air shows read by label and by pixel.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tallovar/stats_editors/wdw_Stats_Football.h"
#include "tests/support/TallovarGame.h"
#include "tests/support/xdisplay/XDisplay.h"

class TallovarOnX : public TallovarGame {
 protected:
  // How the operator gives Enter in the set-up window.
  enum class Enter { Click, ReturnInTheSportList };
  // The console of a game of the sport started as the operator starts it: Enter,
  // nothing done to the windows since.
  template <class Console>
  static Console& EnterGame(const QString& sport, Enter enter = Enter::Click) {
    auto& setUp = fw::Single<wdw_SelectSport>();
    ui::Pick(setUp.Find("pop_selectsport"), sport);
    if (enter == Enter::Click) {
      xdisplay::Click(setUp.Find("btn_selectsport"));
    } else {
      xdisplay::Focus(setUp);
      setUp.Find("pop_selectsport").widget()->setFocus(Qt::OtherFocusReason);
      xdisplay::Tap(XK_Return);
    }
    Console* console = fw::IfOpen<Console>();
    EXPECT_TRUE(console && fw::IfOpen<wdw_Scoreboard>()) << "no game of " << sport.toStdString();
    if (!console) throw std::runtime_error("no console");
    return *console;
  }
  // The console of a game of the sport, with the keyboard's focus, above the
  // on-air window (a window manager may have stacked that last).
  template <class Console>
  static Console& StartGame(const QString& sport) {
    Console& console = EnterGame<Console>(sport);
    xdisplay::Focus(console);
    xdisplay::Raise(console);
    return console;
  }
  // Whether the window manager holds the air full screen on the monitor, or as an
  // 800 x 600 window inside it: as the X server has it (its _NET_WM_STATE and its
  // place), whatever the program believes.
  static bool AirFullScreenOn(const QRect& monitor) {
    return xdisplay::FullScreenForWindowManager(Air()) && xdisplay::DeviceGeometry(Air()) == monitor;
  }
  static bool AirWindowedOn(const QRect& monitor) {
    const QRect air = xdisplay::DeviceGeometry(Air());
    return !xdisplay::FullScreenForWindowManager(Air()) && air.size() == QSize(800, 600) && monitor.contains(air);
  }
  // A game of "Football" or "Basketball" with its statistics editor opened by a
  // click on the console, the keyboard's focus in the editor.
  struct GameWithEditor {
    ScoreConsole& console;
    fw::Window& editor;
  };
  static GameWithEditor StartGameWithEditor(const QString& sport) {
    const bool football = sport == "Football";
    ScoreConsole& console = football ? static_cast<ScoreConsole&>(StartGame<wdw_ScoreControl_Football>(sport))
                                     : StartGame<wdw_ScoreControl_Basketball>(sport);
    xdisplay::Click(console.Find("btn_editstats"));
    fw::Window* editor =
        football ? static_cast<fw::Window*>(fw::IfOpen<wdw_Stats_Football>()) : fw::IfOpen<wdw_Stats_Basketball>();
    EXPECT_TRUE(editor && editor->Visible()) << "no statistics editor of " << sport.toStdString();
    if (!editor || !editor->Visible()) throw std::runtime_error("no editor");
    xdisplay::Focus(*editor);
    editor->SetFocus();
    return {console, *editor};
  }
  // The console set so that Shift+S on it asks for the statistics of a player no row
  // carries, which a message then says.
  static void SetToAskForAPlayerNotStored(const ScoreConsole& console) {
    console.Get<fw::RadioButton>("rbtn_lowerthird").SetValue(true);
    console.Get<fw::RadioButton>("rbtn_game").SetValue(true);
    console.Get<fw::ComboBox>("cbx_statsplayer").SetText("Mary Ann Smith");
  }
  // A click on the window where it has no control, as an operator gives it the
  // keyboard back; the window comes to the top, as a click-to-raise desktop does.
  static void ClickBackground(const fw::Window& window) {
    const QPoint spot(3, window.Height() - 3);
    EXPECT_EQ(window.Content()->childAt(spot), nullptr) << "a control under the click";
    xdisplay::Raise(window);
    xdisplay::ClickAt(window.Content(), spot.x(), spot.y());
  }
  // Where the X server has the air, and where the program thinks it is.
  static std::string WhereTheAirIs() {
    const auto text = [](const QRect& r) {
      return QString("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    return "the air lies " + text(xdisplay::DeviceGeometry(Air())) + "; the program has it at " +
           text(Air().Handle()->geometry()) + (Air().FullScreen() ? ", full screen" : "");
  }
  // The program's window that has the keyboard, by its title.
  static std::string KeyboardHolder() {
    const QWidget* active = QApplication::activeWindow();
    return active ? active->windowTitle().toStdString() : "none of the program's windows";
  }
  static bool ClockRuns(const ScoreConsole& console) {
    return console.Get<fw::PushButton>("btn_RunClock").Caption() == caption::StopClock;
  }
  // The space bar runs the clock on air, and stops it again.
  static void RunAndStopTheClockByKey(const ScoreConsole& console) {
    const QString start = OnAir("txt_time");
    xdisplay::Tap(XK_space);
    if (!ClockRuns(console)) {
      ADD_FAILURE() << "the space bar did not run the clock";
      return;
    }
    xdisplay::Await([&] { return OnAir("txt_time") != start; }, "the clock to run");
    xdisplay::Tap(XK_space);
    EXPECT_FALSE(ClockRuns(console));
  }
  // What the operator does next: the console's keys, with no click to take the
  // keyboard back, reach it.
  static void ConsoleAnswers(const ScoreConsole& console) {
    // On a busy desktop the console may be mapped, and so activated, a moment after
    // the air is full screen.
    xdisplay::Await([&] { return QApplication::activeWindow() == console.Handle(); }, "the console's keyboard");
    const QWidget* active = QApplication::activeWindow();
    EXPECT_EQ(active, console.Handle()) << "the keyboard with "
                                        << (active ? active->windowTitle().toStdString() : "no window of the program");
    const int home = OnAir("txt_homescore").toInt();
    xdisplay::Tap(XK_Up, xdisplay::Ctrl);
    EXPECT_GT(OnAir("txt_homescore").toInt(), home) << "Ctrl+Up reached the console";
    RunAndStopTheClockByKey(console);
  }
  // A home score by Ctrl+Up and three away points by a click, on the strip and
  // on both boards.
  static void ScoreByKeyAndByClick(const ScoreConsole& console, const char* home) {
    xdisplay::Tap(XK_Up, xdisplay::Ctrl);
    xdisplay::Click(console.Find("btn_Awayp3"));
    for (const char* label : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"}) EXPECT_EQ(OnAir(label), home);
    for (const char* label : {"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"}) EXPECT_EQ(OnAir(label), "3");
  }
  // The on-air slides and wipes run on their real timers until they end.
  static void AwaitSlides() { xdisplay::Await(SlidesEnded, "the slides to end"); }
  // Whether the control's box on the grabbed air holds a pixel that is not the key green.
  static bool OffGreen(const QImage& air, const fw::Control& control) {
    return Count(air, control, [](QRgb pixel) { return pixel != qRgb(0x00, 0xFF, 0x00); }) > 0;
  }
  // Whether the control's box on the grabbed air holds dark ink, such as black digits.
  static bool Inked(const QImage& air, const fw::Control& control) {
    return Count(air, control, [](QRgb pixel) { return qGray(pixel) < 64; }) > 0;
  }

 private:
  template <class Test>
  static int Count(const QImage& air, const fw::Control& control, Test test) {
    const QPoint origin = control.widget()->mapTo(Air().Content(), QPoint(0, 0));
    int found = 0;
    for (int y = 0; y < control.Height(); ++y)
      for (int x = 0; x < control.Width(); ++x)
        if (air.valid(origin.x() + x, origin.y() + y) && test(air.pixel(origin.x() + x, origin.y() + y))) ++found;
    return found;
  }
};
