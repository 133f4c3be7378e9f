// A game that ends while the air has the keyboard (the operator clicked it, or left the
// mouse on it where the keyboard follows the mouse), on two monitors under each window
// manager and desktop (tests/CMakeLists.txt): the next set-up window and the next game's
// console open on the main monitor with the keyboard, in the same process and in a new
// one started after the last was killed, and the air is on its own monitor from the
// first.
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QWindowStateChangeEvent>
#include <QWindow>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/xdisplay/OtherProcess.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kMainMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 800, 600);

// The monitor that holds the middle of a place on the desktop (empty for none).
QRect MonitorOf(const QRect& place) {
  for (const QRect& monitor : {kMainMonitor, kSecondMonitor})
    if (monitor.contains(place.center())) return monitor;
  return {};
}

// The monitor that holds the place, and the place.
std::string Named(const QRect& place) {
  const QRect monitor = MonitorOf(place);
  const std::string name = monitor == kMainMonitor     ? "the main monitor"
                           : monitor == kSecondMonitor ? "the air's monitor"
                                                       : "no monitor";
  return name + QString(" (%1 x %2 at %3, %4)")
                    .arg(place.width())
                    .arg(place.height())
                    .arg(place.x())
                    .arg(place.y())
                    .toStdString();
}

// Where the X server had each window of the program, by title, the first time it was
// on the screen from now on: where the window manager put it as it mapped it. A window
// mapped in a frame not placed yet shows nowhere: its place is read as the window
// manager tells it where the frame has put it. And which windows the program took out
// of full screen meanwhile.
class FirstPlaces : public QObject {
 public:
  FirstPlaces() { qApp->installEventFilter(this); }
  ~FirstPlaces() override { qApp->removeEventFilter(this); }
  // Once the window has been on the screen.
  QRect Of(const QString& title) const {
    xdisplay::Await([&] { return places_.contains(title); }, title + " on the screen");
    return places_.value(title);
  }
  bool LeftFullScreen(const QString& title) const { return leftFullScreen_.contains(title); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    const auto type = event->type();
    if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) && window && window->isExposed() &&
        !places_.contains(window->title()))
      if (const QRect place = xdisplay::ShownPlaceOf(window->winId()); !place.isEmpty())
        places_.insert(window->title(), place);
    if (type == QEvent::WindowStateChange && watched->isWidgetType()) {
      const auto* widget = static_cast<QWidget*>(watched);
      if (widget->isVisible() && !widget->isFullScreen() &&
          static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen))
        leftFullScreen_.insert(widget->windowTitle());
    }
    return false;
  }

 private:
  QHash<QString, QRect> places_;
  QSet<QString> leftFullScreen_;
};

class KeyboardLeftOnTheAir : public TallovarOnX {
 protected:
  static void AwaitTheAirOnItsMonitor() {
    ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
        << WhereTheAirIs();
  }
  // The program in a folder of its own, as an operator installs it: the test's.
  QString Program() const { return xdisplay::InstalledIn(folder.path(), "tallovar"); }
};

TEST_F(KeyboardLeftOnTheAir, AfterTheAirHadItTheNextSetUpWindowAndGameOpenOnTheMainMonitorWithIt) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = EnterGame<wdw_ScoreControl_Basketball>("Basketball");
  AwaitTheAirOnItsMonitor();
  // As the operator, who sees the console come before clicking the air: a busy desktop
  // may put the console on the screen after the air.
  ASSERT_TRUE(ui::AwaitExposed(console.Handle()));
  // One click, as the operator gives the air the keyboard: the air keeps it. Under GNOME
  // Shell and mutter here the click on a window without the keyboard never reaches it
  // (they started before the monitors were set again, and a click of xdotool's reaches
  // the air where they start after): the air is given the keyboard first there.
  if (xdisplay::WindowManagerName() == "gnome" || xdisplay::WindowManagerName() == "mutter")
    xdisplay::ClickAt(Air().Content(), 790, 590);
  else
    xdisplay::ClickAsItComes(Air().Content(), 790, 590);
  ASSERT_TRUE(xdisplay::Await([] { return QApplication::activeWindow() == Air().Handle(); }, "the air's keyboard"))
      << WhereTheAirIs() << "; the keyboard with " << KeyboardHolder();

  FirstPlaces places;
  xdisplay::CloseBox(console);  // as a pager closes it
  ASSERT_TRUE(xdisplay::Await(
      [] {
        const auto* setUp = fw::IfOpen<wdw_SelectSport>();
        return setUp && QApplication::activeWindow() == setUp->Handle();
      },
      "the set-up window's keyboard"));
  const auto& setUp = *fw::IfOpen<wdw_SelectSport>();
  EXPECT_TRUE(MonitorOf(places.Of(setUp.Title())) == kMainMonitor)
      << "the set-up window first on " << Named(places.Of(setUp.Title()));
  EXPECT_TRUE(MonitorOf(xdisplay::DeviceGeometry(setUp)) == kMainMonitor)
      << "the set-up window on " << Named(xdisplay::DeviceGeometry(setUp));

  auto& next = EnterGame<wdw_ScoreControl_Basketball>("Basketball");
  AwaitTheAirOnItsMonitor();
  EXPECT_TRUE(MonitorOf(places.Of(Air().Title())) == kSecondMonitor)
      << "the air first on " << Named(places.Of(Air().Title()));
  // Put there full screen by the window manager, it is left so.
  if (MonitorOf(places.Of(Air().Title())) == kSecondMonitor) {
    EXPECT_FALSE(places.LeftFullScreen(Air().Title())) << "the air taken out of full screen as it came";
  }
  EXPECT_TRUE(MonitorOf(places.Of(next.Title())) == kMainMonitor)
      << "the console first on " << Named(places.Of(next.Title()));
  xdisplay::Settle();
  ConsoleAnswers(next);
  EXPECT_TRUE(MonitorOf(xdisplay::DeviceGeometry(next)) == kMainMonitor)
      << "the console on " << Named(xdisplay::DeviceGeometry(next));
}

TEST_F(KeyboardLeftOnTheAir, AfterAProcessKilledWhileTheAirHadItTheNextOpensItsSetUpWindowOnTheMainMonitorWithIt) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  // Where Enter lies in the set-up window, as this process lays the window out too.
  auto& layout = fw::Single<wdw_SelectSport>();
  const QWidget* enter = layout.Find("btn_selectsport").widget();
  const QPoint enterAt = enter->mapTo(layout.Handle(), enter->rect().center()) * layout.Handle()->devicePixelRatioF();
  layout.Hide();

  const QString program = Program();
  xdisplay::OtherProcess first(program);
  xdisplay::ClickIn(first.AwaitWindow("Select Sport"), enterAt);
  const unsigned long air = first.AwaitWindow("Scoreboard");
  ASSERT_TRUE(xdisplay::Await([air] { return xdisplay::DeviceGeometryOf(air) == kSecondMonitor; },
                              "the first process's air full screen on its monitor"));
  xdisplay::GiveKeyboard(air);
  first.Kill();

  xdisplay::OtherProcess next(program);
  const unsigned long setUp = next.AwaitWindow("Select Sport");
  EXPECT_TRUE(xdisplay::Await(
      [setUp] { return xdisplay::HasKeyboard(setUp) && MonitorOf(xdisplay::DeviceGeometryOf(setUp)) == kMainMonitor; },
      "the new process's set-up window on the main monitor with the keyboard"))
      << "it lies on " << Named(xdisplay::DeviceGeometryOf(setUp));
  // Its keys reach it: Set Favorites by its shortcut.
  xdisplay::Tap(XK_minus, xdisplay::Ctrl);
  EXPECT_NE(next.AwaitWindow("Set Favorites"), 0UL);
}

}  // namespace
