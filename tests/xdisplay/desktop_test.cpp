// The desktop the X display tests can ask for: a window manager, and two
// monitors that Qt lists as its screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "framework/windows/Screens.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"
#include "tests/support/xdisplay/XDisplay.h"

namespace {

class PlainWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Plain", .width = 320, .height = 200}); }
};

class OtherPlainWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Other", .width = 320, .height = 200}); }
};

class Desktop : public ::testing::Test {
 protected:
  void TearDown() override { ui::CloseAllWindows(); }
};

TEST_F(Desktop, QtListsTheTwoMonitorsAsItsScreens) {
  ASSERT_TRUE(xdisplay::HasTwoMonitors());
  const auto screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
  EXPECT_EQ(screens[1]->geometry(), QRect(1280, 0, 800, 600));
  EXPECT_EQ(fw::ScreenCount(), 2);
  EXPECT_EQ(fw::ScreenWidth(0), 1280);
}

TEST_F(Desktop, TheWindowManagerFramesActivatesAndClosesAWindow) {
  ASSERT_TRUE(xdisplay::HasWindowManager());
  auto& window = fw::Single<PlainWindow>();
  xdisplay::Focus(window);
  EXPECT_EQ(xdisplay::DeviceGeometry(window).size(), QSize(320, 200));
  EXPECT_GT(xdisplay::FramedGeometry(window).height(), xdisplay::DeviceGeometry(window).height()) << "a title bar";

  xdisplay::FocusOtherProgram();
  EXPECT_EQ(QApplication::activeWindow(), nullptr);
  xdisplay::Focus(window);
  EXPECT_EQ(QApplication::activeWindow(), window.Handle());

  xdisplay::CloseBox(window);
  EXPECT_EQ(fw::IfOpen<PlainWindow>(), nullptr);
}

// Shown again while another window has the keyboard, a window on the screen already
// takes it at once: no window manager tells it anything more.
TEST_F(Desktop, AWindowShownAgainTakesTheKeyboard) {
  ASSERT_TRUE(xdisplay::HasWindowManager());
  auto& first = fw::Single<PlainWindow>();
  const auto& second = fw::Single<OtherPlainWindow>();
  ASSERT_TRUE(xdisplay::Await([&] { return QApplication::activeWindow() == second.Handle(); }, "the keyboard"));
  first.Show();
  EXPECT_TRUE(xdisplay::Await([&] { return QApplication::activeWindow() == first.Handle(); },
                              "the keyboard with the window shown again"));
}

// A window the window manager maps late (stopped as the window is shown, as a busy
// desktop answers) takes the keyboard as it comes, unless the operator has typed into
// the window that had it since: that window keeps it.
TEST_F(Desktop, AWindowMappedLateTakesTheKeyboardUnlessTheOperatorTypedMeanwhile) {
  ASSERT_TRUE(xdisplay::HasWindowManager());
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "a key typed meanwhile" : "nothing done meanwhile");
    auto& first = fw::Single<PlainWindow>();
    xdisplay::Focus(first);
    fw::Window* late = nullptr;
    {
      const xdisplay::WindowManagerStopped stopped;
      late = &fw::Single<OtherPlainWindow>();
      if (typed) xdisplay::Tap(XK_x);
    }
    ASSERT_TRUE(ui::AwaitExposed(late->Handle()));
    xdisplay::Settle();
    xdisplay::Settle();
    const QWidget* keeps = typed ? first.Handle() : late->Handle();
    EXPECT_TRUE(xdisplay::Await([keeps] { return QApplication::activeWindow() == keeps; }, "the keyboard"));
    ui::CloseAllWindows();
  }
}

// One file for each window manager's row: the rows run at once.
TEST_F(Desktop, AScreenshotHoldsTheWholeDesktop) {
  const QString name = xdisplay::WindowManagerName() + "_desktop_of_two_monitors";
  xdisplay::ScreenshotDesktop(name);
  const QImage shot(QString(TALLOVAR_BUILD_DIR) + "/screenshots/" + name + ".png");
  EXPECT_EQ(shot.size(), QSize(2080, 1024));
}

}  // namespace
