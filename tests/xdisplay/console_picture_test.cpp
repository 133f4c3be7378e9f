// What the screen shows of the console after each change of its Full Screen caption
// and of its Dead-Time caption, of a question after each move of its keyboard focus,
// and of Set Favorites after each move in its venues, against their own pictures,
// under GNOME Shell and mutter (tests/CMakeLists.txt): their compositor before 46 can
// keep a window's older picture, and the rows make it lose each change's paint for
// certain (LosePaintsOf, tests/support/xdisplay/Desktop.h).
#include <QApplication>
#include <QPointer>

#include "tallovar/base/Captions.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/xdisplay/Questions.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMainMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 800, 600);

class ConsolePicture : public TallovarOnX {
 protected:
  // The screen shows the console's content, one pixel for one, as the console painted it last.
  static bool Shown(const fw::Window& console) {
    QWidget* content = console.Content();
    const QRect place(xdisplay::DeviceGeometry(console).topLeft() + content->mapTo(console.Handle(), QPoint()),
                      content->size());
    return xdisplay::ScreenPixels(place) == ui::Grab(console).convertToFormat(QImage::Format_RGB32);
  }
  // The screen shows the box, frame left out, as it painted itself last (the rows'
  // desktops are unscaled: a pixel of the box is one of the screen).
  static bool Shown(QWidget* box) {
    return xdisplay::ScreenPixels(QRect(box->mapToGlobal(QPoint()), box->size())) ==
           box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(ConsolePicture, ShowsEachCaption) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  const auto& button = console.Get<fw::PushButton>("btn_FullScreen");
  for (int step = 1; step <= 4; ++step) {
    const bool out = step % 2 == 1;
    const QString caption = out ? caption::FullScreen : caption::ExitFullScreen;
    SCOPED_TRACE(QString("step %1, %2").arg(step).arg(out ? "out of full screen" : "back").toStdString());
    xdisplay::Focus(console);  // the window manager's part done before the compositor waits
    xdisplay::LosePaintsOf(console, [&] { xdisplay::Click(button); });
    ASSERT_TRUE(xdisplay::Await([&] { return out ? AirWindowedOn(kMainMonitor) : AirFullScreenOn(kSecondMonitor); },
                                out ? "the air, 800 x 600, on the main monitor" : "the air back on its monitor"))
        << WhereTheAirIs();
    ASSERT_TRUE(xdisplay::Await([&] { return button.Caption() == caption; }, "the caption " + caption));
    ASSERT_TRUE(xdisplay::Await([&] { return Shown(console); }, "the console's picture on the screen"));
  }
  // A caption the console changes with nothing of the window manager's after it (clicked
  // in the program): its paint is the console's last. Above, what the window manager
  // does after a click (the air's moves, the keyboard's focus) has the console paint
  // all of itself again after the caption, at times.
  const auto& deadTime = console.Get<fw::PushButton>("btn_deadtime");
  xdisplay::LosePaintsOf(console, [&] { ui::Click(console.Find("btn_deadtime")); });
  EXPECT_EQ(deadTime.Caption(), caption::DeadTimeOff);
  EXPECT_TRUE(xdisplay::Await([&] { return Shown(console); }, "the console's picture after Dead-Time On"));
}

// The Dead-Time caption changed while the window manager's answer to the program's
// question about the console's last paint is on its way: its paint is lost after that
// answer was sent, and a question asked once it has come must show it.
TEST_F(ConsolePicture, ShowsACaptionPaintedBeforeTheAnswer) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  xdisplay::Focus(console);
  auto& deadTime = console.Get<fw::PushButton>("btn_deadtime");
  for (const QString& caption : {caption::DeadTimeOff, caption::DeadTimeOn}) {
    SCOPED_TRACE("the caption " + caption.toStdString());
    xdisplay::LosePaintsBeforeTheAnswer(console, [&] { deadTime.Push(); });
    ASSERT_EQ(deadTime.Caption(), caption);
    ASSERT_TRUE(xdisplay::Await([&] { return Shown(console); }, "the console's picture on the screen"));
  }
}

// Tab moves the keyboard focus across Change Sport's question: each move repaints
// two of its buttons, and the screen must show each.
TEST_F(ConsolePicture, ShowsAQuestionAsItsFocusMoves) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  xdisplay::AwaitTheKeyboard(console.Handle());
  WithRealDialogs real;
  bool asked = false;
  WhenModalOpens([&](QWidget* box) {
    asked = true;
    xdisplay::AwaitTheKeyboard(box);
    ASSERT_TRUE(xdisplay::Await([&] { return Shown(box); }, "the question's picture on the screen"));
    for (int step = 1; step <= 4; ++step) {
      SCOPED_TRACE("Tab " + std::to_string(step));
      const QPointer<QWidget> focused = QApplication::focusWidget();
      xdisplay::LosePaintsOf(box, [] { xdisplay::Tap(XK_Tab); });
      ASSERT_TRUE(xdisplay::Await([&] { return QApplication::focusWidget() != focused; }, "the focus moved on"));
      ASSERT_TRUE(xdisplay::Await([&] { return Shown(box); }, "the question's picture on the screen"));
    }
    xdisplay::Tap(XK_Escape);
  });
  xdisplay::Tap(XK_s, xdisplay::Ctrl | xdisplay::Shift);
  ASSERT_TRUE(xdisplay::Await([&] { return asked && !QApplication::activeModalWidget(); }, "the question answered"));
  EXPECT_EQ(fw::IfOpen<wdw_ScoreControl_Basketball>(), &console) << "Escape left the game as it was";
}

// Down moves the pick through Set Favorites' venues: the list paints those rows alone
// (it covers what lies under it), and the screen must show each move.
TEST_F(ConsolePicture, ShowsAListAsItsPickMoves) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& favorites = fw::Single<wdw_SetFavorites>();
  auto& venues = favorites.Get<fw::ListBox>("lbox_venuefavorites");
  for (const char* venue : {"North Gym", "East Field", "Civic Arena", "South Hall"}) venues.AddRow({venue});
  venues.SetFocus();
  venues.SetListIndex(0);
  xdisplay::AwaitTheKeyboard(favorites.Handle());
  ASSERT_TRUE(xdisplay::Await([&] { return Shown(favorites); }, "Set Favorites' picture on the screen"));
  for (int row = 1; row < venues.ListCount(); ++row) {
    SCOPED_TRACE("Down to row " + std::to_string(row));
    xdisplay::LosePaintsOf(favorites, [] { xdisplay::Tap(XK_Down); });
    ASSERT_TRUE(xdisplay::Await([&] { return venues.ListIndex() == row; }, "the pick moved down"));
    ASSERT_TRUE(xdisplay::Await([&] { return Shown(favorites); }, "Set Favorites' picture on the screen"));
  }
}

}  // namespace
