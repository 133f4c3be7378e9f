// The on-air window's full screen: on a second screen only, switched by its keys,
// which also set the caption of the console's full-screen button when one is open
// and never open one.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "framework/controls/Controls.h"
#include "framework/windows/Screens.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tests/onair/ScoreboardFixture.h"

namespace {

// Stands in for a sport's console: all the on-air window touches is its full-screen button.
class FakeConsole : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Console", .width = 200, .height = 60, .backColor = std::nullopt}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {
        {"btn_FullScreen", fw::Kind::BevelButton, 10, 10, 150, 22, {{"Caption", "Exit Full Screen"}}}};
    AddControls(controls);
  }
};

class OnAirFullScreen : public OnAirWindow {
 protected:
  static QPoint Placed(const wdw_Scoreboard& window) { return window.Handle()->normalGeometry().topLeft(); }
  static fw::Window& OpenConsole() {
    Scripts::wdw_control = "Basic";
    auto& console = fw::Single<FakeConsole>();
    registry::Enrol(registry::Role::Console, "Basic", console);
    return console;
  }
  static QString Caption(fw::Window& console) { return console.Get<fw::PushButton>("btn_FullScreen").Caption(); }
};

}  // namespace

TEST_F(OnAirFullScreen, OpensFullScreenOnASecondScreenOnly) {
  struct Case {
    int screens, mainWidth;
    bool fullScreen;
  } cases[] = {{1, 1280, false}, {2, 1280, true}, {3, 1920, true}};
  for (const Case& c : cases) {
    fw::testing::SetScreens(c.screens, c.mainWidth);
    wdw_Scoreboard& window = Open();
    EXPECT_EQ(window.Title(), "Scoreboard");
    EXPECT_EQ(window.FullScreen(), c.fullScreen) << c.screens;
    EXPECT_FALSE(window.MenuBarVisible());  // nothing but the picture, full screen or not
    if (c.fullScreen) {
      EXPECT_EQ(Placed(window), QPoint(c.mainWidth + 100, 0));
    } else {
      EXPECT_EQ(window.Width(), 800);
      EXPECT_EQ(window.Height(), 600);
      EXPECT_LT(Placed(window).x(), c.mainWidth);
    }
    ui::CloseAllWindows();
  }
}

TEST_F(OnAirFullScreen, KeysSwitchFullScreenAndTheOpenConsolesCaption) {
  fw::Window& console = OpenConsole();
  wdw_Scoreboard& window = Open();

  ui::Key(window, Qt::Key_Escape);
  EXPECT_FALSE(window.FullScreen());
  EXPECT_FALSE(window.MenuBarVisible());
  EXPECT_EQ(Placed(window), QPoint(100, 100));
  EXPECT_EQ(Caption(console), "Full Screen");

  QTest::keyClick(window.Content(), 'F');  // "F" is not "f"
  ui::Key(window, Qt::Key_X);
  EXPECT_FALSE(window.FullScreen());
  EXPECT_EQ(Caption(console), "Full Screen");

  ui::Key(window, Qt::Key_F);
  EXPECT_TRUE(window.FullScreen());
  EXPECT_FALSE(window.MenuBarVisible());
  EXPECT_EQ(Caption(console), "Exit Full Screen");
}

TEST_F(OnAirFullScreen, FullScreenKeyReturnsToTheSecondScreen) {
  fw::testing::SetScreens(2, 1440);
  wdw_Scoreboard& window = Open();
  ui::Key(window, Qt::Key_Escape);
  EXPECT_EQ(Placed(window), QPoint(100, 100));
  ui::Key(window, Qt::Key_F);
  EXPECT_TRUE(window.FullScreen());
  EXPECT_EQ(Placed(window), QPoint(1540, 0));
}

// The keys never open a console: no sport, an unknown one, or a closed console change no caption.
TEST_F(OnAirFullScreen, KeysWorkWithoutAnOpenConsoleAndCreateNone) {
  OpenConsole().Close();
  ui::Settle();
  wdw_Scoreboard& window = Open();
  for (const char* sport : {"", "Hockey", "Basic", "basic"}) {
    Scripts::wdw_control = sport;
    ui::Key(window, Qt::Key_F);
    EXPECT_TRUE(window.FullScreen()) << sport;
    ui::Key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.FullScreen()) << sport;
    EXPECT_EQ(fw::WindowCount(), 1) << sport;
  }
  EXPECT_EQ(fw::IfOpen<FakeConsole>(), nullptr);
}
