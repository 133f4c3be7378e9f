// Windows as single instances: the accessors, the open span, weak references
// and the window list.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <QTimer>

#include "framework/app/Application.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Menu.h"
#include "framework/windows/Screens.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// What the probe window saw of itself while it was being opened and closed.
struct Sightings {
  // Incremented in each ProbeWindow constructor, so a count above one means a lookup built a
  // second window.
  int constructed = 0;
  bool openInConstructor = false;
  bool openInLayout = false;
  bool openInOpen = false;
  // Whether Single, called from inside OnOpen, returned this window rather than constructing
  // another.
  bool singleInOpenIsSelf = false;
  bool openInClose = false;
  bool weakInClose = false;
  // Counts OnClose runs, so a repeated close that ran the handler again would show as 2.
  int closeHandlers = 0;
};
// Written by ProbeWindow's hooks and reset by WindowTest::SetUp, so each test starts at zero.
Sightings seen;

fw::WindowRecord Record(const QString& title, int width, int height) {
  fw::WindowRecord record;
  record.title = title;
  record.width = width;
  record.height = height;
  return record;
}

const fw::ControlSpec kProbeControls[] = {
    {"chk_flag", Kind::CheckBox, 10, 10, 120, 20, {{"Caption", "Flag"}}},
};

class ProbeWindow : public fw::Window {
 public:
  // This runs before Layout and OnOpen, and the tests expect IfOpen to find the window already
  // here.
  ProbeWindow() {
    ++seen.constructed;
    seen.openInConstructor = fw::IfOpen<ProbeWindow>() == this;
  }

 protected:
  void Layout() override {
    seen.openInLayout = fw::IfOpen<ProbeWindow>() == this;
    ApplyRecord(Record("Probe", 160, 60));
  }
  void CreateControls() override { AddControls(kProbeControls); }
  void OnOpen() override {
    seen.openInOpen = fw::IfOpen<ProbeWindow>() == this;
    seen.singleInOpenIsSelf = &fw::Single<ProbeWindow>() == this;
  }
  // The window must still count as open here, so IfOpen and a fresh WeakWindow both still find it.
  void OnClose() override {
    ++seen.closeHandlers;
    seen.openInClose = fw::IfOpen<ProbeWindow>() == this;
    seen.weakInClose = fw::WeakWindow(this).get() == this;
  }
};

// Plain windows told apart by their titles, for the window list.
template <int N>
class Numbered : public fw::Window {
 protected:
  // Each N is its own class, so Single keeps one instance per N, titled W1, W2 and so on.
  void Layout() override { ApplyRecord(Record("W" + QString::number(N), 100, 40)); }
};

// Index 0 is the front window, as the window-list test expects.
QStringList TitlesFrontToBack() {
  QStringList titles;
  for (int i = 0; i < fw::WindowCount(); ++i) titles << fw::WindowAt(i)->Title();
  return titles;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { seen = {}; }
  // Closing every window between tests keeps Single from handing a later test a window left open
  // earlier.
  void TearDown() override { ui::CloseAllWindows(); }
};

TEST_F(WindowTest, SingleCreatesBuildsAndOpensOneInstance) {
  EXPECT_EQ(fw::IfOpen<ProbeWindow>(), nullptr);
  EXPECT_EQ(seen.constructed, 0) << "IfOpen never creates";

  ProbeWindow& window = fw::Single<ProbeWindow>();
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Title(), "Probe");
  EXPECT_EQ(window.Get<fw::CheckBox>("chk_flag").Caption(), "Flag");
  // A second Single returns the same instance without constructing again.
  EXPECT_EQ(&fw::Single<ProbeWindow>(), &window);
  EXPECT_EQ(fw::IfOpen<ProbeWindow>(), &window);
  EXPECT_EQ(seen.constructed, 1);
}

TEST_F(WindowTest, OpenFromConstructionUntilTheCloseHandlerHasReturned) {
  ProbeWindow& window = fw::Single<ProbeWindow>();
  EXPECT_TRUE(seen.openInConstructor);
  EXPECT_TRUE(seen.openInLayout);
  EXPECT_TRUE(seen.openInOpen);
  EXPECT_TRUE(seen.singleInOpenIsSelf) << "a lookup during the opening must not build a second window";
  EXPECT_EQ(seen.constructed, 1);

  const fw::WeakWindow weak(&window);
  EXPECT_EQ(weak.get(), &window);
  window.Close();
  EXPECT_TRUE(seen.openInClose);
  EXPECT_TRUE(seen.weakInClose);
  // Gone as soon as Close returns, before the object itself is deleted.
  EXPECT_EQ(fw::IfOpen<ProbeWindow>(), nullptr);
  EXPECT_FALSE(weak);
  EXPECT_EQ(weak.get(), nullptr);
  window.Close();  // a second close does nothing
  EXPECT_EQ(seen.closeHandlers, 1);
  // Running the event loop, which may delete the object, never brings the weak reference back.
  ui::Settle();
  EXPECT_FALSE(weak);
}

TEST_F(WindowTest, TheCloseBoxClosesAndTheNextLookupBuildsAFreshWindow) {
  ProbeWindow& first = fw::Single<ProbeWindow>();
  first.Get<fw::CheckBox>("chk_flag").SetValue(true);
  first.SetTitle("Changed");
  const fw::WeakWindow weak(&first);

  // Closing the Qt widget directly runs OnClose once and removes the window from the open set
  // before returning.
  first.Handle()->close();  // as the window system's close box does
  EXPECT_EQ(seen.closeHandlers, 1);
  EXPECT_FALSE(weak);
  ui::Settle();

  // The new instance is built from scratch, so the first one's title and checked box do not carry
  // over.
  ProbeWindow& second = fw::Single<ProbeWindow>();
  EXPECT_EQ(seen.constructed, 2);
  EXPECT_EQ(second.Title(), "Probe");
  EXPECT_FALSE(second.Get<fw::CheckBox>("chk_flag").Value());
  EXPECT_FALSE(weak) << "a weak reference never comes back to a new instance";
}

// A window that keeps itself open against its close box while it says so.
class KeptWindow : public fw::Window {
 public:
  bool keep = true;

 protected:
  void Layout() override { ApplyRecord(Record("Kept", 120, 60)); }
  // Returning true refuses only a close coming from the widget; the program's Close goes ahead
  // regardless, as the test below shows.
  bool CancelClose() override { return keep; }
};

TEST_F(WindowTest, AWindowMayRefuseItsCloseBoxButNeverTheProgramsClose) {
  KeptWindow& window = fw::Single<KeptWindow>();
  const fw::WeakWindow weak(&window);
  window.Handle()->close();  // the close box
  ui::Settle();
  ASSERT_TRUE(weak);
  EXPECT_TRUE(window.Visible());
  window.keep = false;
  window.Handle()->close();
  EXPECT_FALSE(weak);

  KeptWindow& again = fw::Single<KeptWindow>();
  const fw::WeakWindow weakAgain(&again);
  // This instance still has keep set to true, yet Close closes it.
  again.Close();
  EXPECT_FALSE(weakAgain);
}

TEST_F(WindowTest, WindowListRunsFrontToBackAndCountsHiddenWindows) {
  fw::Single<Numbered<1>>();
  fw::Single<Numbered<2>>();
  fw::Single<Numbered<3>>();
  ui::Settle();
  // Each newly opened window comes to the front, so the last one opened is listed first and is
  // FrontWindow.
  EXPECT_EQ(TitlesFrontToBack(), QStringList({"W3", "W2", "W1"}));
  EXPECT_EQ(fw::FrontWindow(), fw::IfOpen<Numbered<3>>());

  fw::IfOpen<Numbered<2>>()->Hide();
  fw::IfOpen<Numbered<1>>()->Show();
  ui::Settle();
  // The hidden W2 stays in the list but moves to the back, and showing W1 brings it to the front.
  EXPECT_EQ(TitlesFrontToBack(), QStringList({"W1", "W3", "W2"}));

  fw::IfOpen<Numbered<3>>()->Close();
  // A closed window leaves the list at once, without running the event loop.
  EXPECT_EQ(TitlesFrontToBack(), QStringList({"W1", "W2"}));
  // An index past the last window throws Failure instead of returning null.
  EXPECT_THROW(fw::WindowAt(2), fw::Failure);
}

// A window with its own menu bar, for the run-time settings of its record.
class StageWindow : public fw::Window {
 protected:
  void Layout() override {
    // The bar is static, so one object serves every StageWindow and outlives each of them;
    // SetMenuBar is given only its address.
    static fw::MenuBar bar;
    SetMenuBar(&bar);
    ApplyRecord(Record("Stage", 320, 180));
  }
};

TEST_F(WindowTest, FullScreenMenuBarAndPlaceAreAssignableAtRunTime) {
  StageWindow& window = fw::Single<StageWindow>();
  ui::Settle();
  QMenuBar* bar = window.Handle()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(window.MenuBarVisible());

  window.SetLeft(140);
  window.SetTop(90);
  ui::Settle();
  EXPECT_EQ(window.Left(), 140);
  EXPECT_EQ(window.Top(), 90);
  // Left and Top place the content area, not the frame, so the content's corner lands at 140, 90
  // on the screen.
  EXPECT_EQ(window.Content()->mapToGlobal(QPoint(0, 0)), QPoint(140, 90)) << "the content area's corner";

  window.SetFullScreen(true);
  window.SetMenuBarVisible(false);
  ui::Settle();
  EXPECT_TRUE(window.FullScreen());
  EXPECT_FALSE(window.MenuBarVisible());
  EXPECT_FALSE(bar->isVisible());
  // In full screen the reported width is the primary screen's width, and leaving full screen
  // restores the record's 320 by 180.
  EXPECT_EQ(window.Width(), QGuiApplication::primaryScreen()->geometry().width());

  window.SetFullScreen(false);
  window.SetMenuBarVisible(true);
  ui::Settle();
  EXPECT_FALSE(window.FullScreen());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(window.Width(), 320);
  EXPECT_EQ(window.Height(), 180);
}

// A window with a menu of its own on its bar.
class MenuWindow : public fw::Window {
 protected:
  void Layout() override {
    static fw::MenuBar bar;
    // The static bar survives from one MenuWindow to the next, so the menu is appended only once;
    // without this check each Layout would add another View menu.
    if (bar.Children().empty()) {
      auto view = std::make_unique<fw::MenuItem>();
      view->Name = "ViewMenu";
      view->Text = "&View";
      bar.Append(std::move(view));
    }
    SetMenuBar(&bar);
    ApplyRecord(Record("Menu", 320, 180));
  }
};

// The sizes the window advertises to the window manager, as "min max size".
std::string Advertised(const fw::Window& window) {
  // Reports the minimum, maximum and current size of the Qt widget, each as widthxheight.
  const QWidget* frame = window.Handle();
  const auto text = [](QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); };
  return text(frame->minimumSize()) + " " + text(frame->maximumSize()) + " " + text(frame->size());
}

TEST_F(WindowTest, AFixedSizeWindowAdvertisesOneSizeItsMenuBarIncluded) {
  MenuWindow& window = fw::Single<MenuWindow>();
  ui::Settle();
  const int bar = window.Handle()->findChild<QMenuBar*>()->height();
  ASSERT_GT(bar, 0);
  // All three sizes must be equal at 320 wide and 180 plus the bar tall, while Width and Height
  // still give the 320 by 180 content. With a 24-pixel bar, for example, each reads 320x204.
  const auto expectOneSize = [&](int menuBar) {
    const std::string size = std::to_string(320) + "x" + std::to_string(180 + menuBar);
    EXPECT_EQ(Advertised(window), size + " " + size + " " + size);
    EXPECT_EQ(window.Width(), 320);
    EXPECT_EQ(window.Height(), 180);
  };
  expectOneSize(bar);
  window.SetMenuBarVisible(false);
  ui::Settle();
  expectOneSize(0);
  window.SetMenuBarVisible(true);
  ui::Settle();
  expectOneSize(bar);
  // A round trip through full screen must come back to the same fixed size, bar included.
  window.SetFullScreen(true);
  ui::Settle();
  window.SetFullScreen(false);
  ui::Settle();
  expectOneSize(bar);
}

TEST_F(WindowTest, AWindowShowingTheApplicationsMenuBarAdvertisesOneSize) {
  // This bar belongs to the application, and ProbeWindow sets none of its own, yet the window
  // reports a visible bar.
  struct App : fw::Application {
    App() {
      auto menu = std::make_unique<fw::MenuItem>();
      menu->Name = "FileMenu";
      menu->Text = "&File";
      bar.Append(std::move(menu));
      SetMenuBar(&bar);
    }
    fw::MenuBar bar;
  } app;
  ProbeWindow& window = fw::Single<ProbeWindow>();
  ui::Settle();
  ASSERT_TRUE(window.MenuBarVisible());
  const QWidget* frame = window.Handle();
  // The frame still has one fixed size, and the content keeps the record's height of 60 below the
  // bar.
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  EXPECT_EQ(frame->size(), frame->maximumSize());
  EXPECT_EQ(window.Height(), 60) << "the content keeps its height under the bar";
}

// The program never runs on without a window.
class LastWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counting runs lets the tests tell no run, one run and a repeated run apart.
    app.SetLastWindowClosed([this] { ++lastClosed; });
  }
  void TearDown() override { ui::CloseAllWindows(); }
  fw::Application app;
  int lastClosed = 0;
};

TEST_F(LastWindowTest, TheHandlerRunsOnceFromTheEventLoopWhenTheLastWindowCloses) {
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed()) << "the application decides, not Qt";
  fw::Single<Numbered<1>>();
  fw::Single<Numbered<2>>();
  fw::IfOpen<Numbered<1>>()->Close();
  ui::Settle();
  EXPECT_EQ(lastClosed, 0) << "another window is open";

  // The handler is deferred: it runs on a later pass of the event loop, not inside the close.
  fw::IfOpen<Numbered<2>>()->Handle()->close();  // the close box
  EXPECT_EQ(lastClosed, 0) << "not inside the closing";
  ui::Settle();
  EXPECT_EQ(lastClosed, 1);

  // Single builds a window again after all were closed, and closing that one runs the handler a
  // second time.
  fw::Single<Numbered<1>>().Close();
  ui::Settle();
  EXPECT_EQ(lastClosed, 2);
  ui::Settle();
  EXPECT_EQ(lastClosed, 2) << "once";
}

// A window opened before the loop runs means the program still has one when the deferred check
// happens, so the handler does not run.
TEST_F(LastWindowTest, AWindowOpenedByThenMeansTheProgramStillHasOne) {
  fw::Single<Numbered<1>>().Close();
  fw::Single<Numbered<2>>();  // as Change Sport closes the console and opens the set-up window
  ui::Settle();
  EXPECT_EQ(lastClosed, 0);
}

// CloseAllWindows does not count as closing the last window.
TEST_F(LastWindowTest, ClosingEveryWindowAtOnceIsNoReasonToRunIt) {
  fw::Single<Numbered<1>>();
  fw::Single<Numbered<2>>();
  fw::CloseAllWindows();
  ui::Settle();
  EXPECT_EQ(lastClosed, 0);
}

// With no handler set, closing the last window ends Run. The zero-delay shot closes the window
// once the loop starts, and the five-second shot ends a loop that never returned and marks it
// stuck.
TEST(LastWindow, WithoutAHandlerTheProgramQuits) {
  fw::Application app;
  fw::Single<Numbered<1>>();
  QTimer::singleShot(0, [] { fw::IfOpen<Numbered<1>>()->Handle()->close(); });
  bool stuck = false;
  QTimer::singleShot(5000, [&] {
    stuck = true;
    qApp->quit();
  });
  app.Run();
  EXPECT_FALSE(stuck) << "the event loop went on with no window";
  EXPECT_EQ(fw::WindowCount(), 0);
}

// An index equal to ScreenCount gives a width of 0, and SetScreens with a count of zero returns to
// the system's values.
TEST(Screens, CountAndMainWidthComeFromTheSystemUnlessATestPretends) {
  EXPECT_EQ(fw::ScreenCount(), int(QGuiApplication::screens().size()));
  EXPECT_EQ(fw::ScreenWidth(0), QGuiApplication::primaryScreen()->geometry().width());
  EXPECT_EQ(fw::ScreenWidth(fw::ScreenCount()), 0);
  fw::testing::SetScreens(2, 1920);
  EXPECT_EQ(fw::ScreenCount(), 2);
  EXPECT_EQ(fw::ScreenWidth(0), 1920);
  fw::testing::SetScreens(0, 0);
  EXPECT_EQ(fw::ScreenCount(), int(QGuiApplication::screens().size()));
}

}  // namespace
